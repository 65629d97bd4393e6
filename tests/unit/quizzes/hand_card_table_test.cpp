// Every entry of the five hand-card levels against the rules of its level, so that no entry can
// contradict its pictures: the cards' counts follow their drawings, the answer follows the
// quantity shown, and exactly one card is right (two in the one entry that offers both drawings).
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>

#include "game/frame/level_scenes.h"
#include "game/frame/picture_sets.h"
#include "game/quizzes/hand_card_levels.h"

using namespace pebble;

namespace {

// One row per level: its name is the key for findRow, entries is the exact table size, and the
// last field pins how often a level repeats a count among its cards.
struct LevelRules {
    std::string name;
    std::size_t entries;
    // An entry is counted once here when its four cards show fewer than four different counts.
    int entriesWithARepeatedCount;
};

// The first test walks these rows and not handCardLevels(), so a level is covered by it only once
// it has a row here.
const std::vector<LevelRules> rules = {
    {"game1-4", 8, 4}, {"game2-5", 10, 3}, {"game2-6", 8, 1}, {"game3-3", 8, 5}, {"game4-5", 10, 4},
};

// rfind with position 0 can match only at the start, so it acts as a prefix test. The count must
// be positive too, so a path in the right folder without a count is refused.
bool isHandPicture(const std::string& path) { return path.rfind("game/1-4/hand", 0) == 0 && pictureCount(path) > 0; }

bool isGroupPicture(const std::string& path) { return path.rfind("game/1-5/", 0) == 0 && pictureCount(path) > 0; }

// ASSERT_NE cannot be used in a function that returns a value, so a missing name is recorded with
// EXPECT_NE. The name must be one the table holds, because the reference is taken from the row
// found.
const HandCardLevel& level(const std::string& name) {
    const HandCardLevel* l = findRow(handCardLevels(), name);
    EXPECT_NE(l, nullptr) << name;
    return *l;
}

}  // namespace

// Groups each entry's cards by count into sets of drawings and reads both rules from the sizes.
// Cards of 2, 1, 3 and 3 in two drawings of three give three keys and 1 + 1 + 2 = 4 drawings:
// valid, and a repeated count. The same drawing of three twice would give only 3 drawings and
// fail.
TEST(HandCardTable, CardsAgreeWithTheirDrawingsAndExactlyOneIsRight) {
    for (const auto& r : rules) {
        const HandCardLevel& l = level(r.name);
        ASSERT_EQ(l.table.size(), r.entries) << r.name;
        int repeated = 0;
        for (std::size_t e = 0; e < l.table.size(); ++e) {
            SCOPED_TRACE(r.name + " entry " + std::to_string(e + 1));
            const HandCardEntry& entry = l.table[e];
            EXPECT_GE(entry.answer, 1);
            EXPECT_LE(entry.answer, 5);
            std::map<int, std::set<std::string>> drawingsOf;
            int right = 0;
            for (const auto& c : entry.cards) {
                // Checked before the count is compared, so that a wrong path is reported as such
                // and ends the test.
                ASSERT_TRUE(isHandPicture(c.drawing)) << c.drawing;
                EXPECT_EQ(c.count, pictureCount(c.drawing)) << c.drawing;
                drawingsOf[c.count].insert(c.drawing);
                right += c.count == entry.answer ? 1 : 0;
            }
            // A count shown twice is shown in its two different drawings.
            std::size_t distinct = 0;
            // The sets have dropped equal paths, so the sum reaches four only when no drawing is
            // offered twice.
            for (auto& [count, drawings] : drawingsOf) distinct += drawings.size();
            EXPECT_EQ(distinct, 4u) << "a drawing offered twice";
            // Fewer keys than cards means that at least two cards share a count.
            if (drawingsOf.size() < 4) ++repeated;
            // e starts at 0, so this is the third entry of game3-3.
            bool twoRight = r.name == "game3-3" && e == 2;
            EXPECT_EQ(right, twoRight ? 2 : 1);
        }
        EXPECT_EQ(repeated, r.entriesWithARepeatedCount) << r.name;
    }
}

// All levels open with the same four cards. The paths are compared as vectors, so their order
// counts as well.
TEST(HandCardTable, EntryOneOffersTwoOneThreeAndFourFingers) {
    const std::vector<std::string> want = {"game/1-4/hand22.png", "game/1-4/hand1.png", "game/1-4/hand33.png",
                                           "game/1-4/hand44.png"};
    for (const auto& l : handCardLevels()) {
        std::vector<std::string> got;
        for (const auto& c : l.table.front().cards) got.push_back(c.drawing);
        EXPECT_EQ(got, want) << l.name;
    }
}

// The pictures go round four item files while the answer is the number of slots shown, so the
// picture's own number says nothing about the answer.
TEST(HandCardTable, TheRowOfFiveSlotsShowsItsCountOfObjects) {
    const HandCardLevel& l = level("game1-4");
    const std::map<std::string, double> factor = {{"game/1-4/item1.png", 1},
                                                  {"game/1-4/item2.png", 1},
                                                  {"game/1-4/item3.png", 0.8},
                                                  {"game/1-4/item4.png", 0.6}};
    // A multiset keeps repeated answers but forgets their order, so the entries may be rearranged
    // without breaking the check below.
    std::multiset<int> counts;
    for (std::size_t e = 0; e < l.table.size(); ++e) {
        const HandCardEntry& entry = l.table[e];
        ASSERT_EQ(entry.pictures.size(), 1u);
        // Eight entries run through items 1, 2, 3, 4 twice: e = 5 gives 5 % 4 + 1 = 2, item2.
        std::string want = "game/1-4/item" + std::to_string(e % 4 + 1) + ".png";
        EXPECT_EQ(entry.pictures[0].path, want);
        EXPECT_DOUBLE_EQ(entry.pictures[0].extra, factor.at(want));
        EXPECT_EQ(entry.shownSlots, entry.answer);
        // Ties the number stored in the entry to the slots really listed for it, three and five
        // included, whose exact slots are not spelled out below.
        EXPECT_EQ(shownSlotsFor(entry.shownSlots).size(), static_cast<std::size_t>(entry.answer));
        counts.insert(entry.answer);
    }
    EXPECT_EQ(counts, (std::multiset<int>{1, 1, 2, 3, 3, 4, 5, 5}));
    // Four shows the outer slots around an empty middle; one the middle alone.
    EXPECT_EQ(shownSlotsFor(4), (std::vector<int>{1, 2, 4, 5}));
    // Slots are numbered from 1, so 3 is the middle of the five.
    EXPECT_EQ(shownSlotsFor(1), (std::vector<int>{3}));
    EXPECT_EQ(shownSlotsFor(2), (std::vector<int>{2, 4}));
    EXPECT_TRUE(shownSlotsFor(0).empty());
}

// The first level is checked picture by picture and its groups below five are collected; the
// second must then show the same groups in the same order, answered with one more. Groups of five
// are left out because their answer would be 6, above the limit of 5 that every entry keeps.
TEST(HandCardTable, OneGroupIsAnsweredWithItsCountAndTheNextLevelWithOneMore) {
    const HandCardLevel& five = level("game2-5");
    const std::map<std::string, double> factor = {{"game/1-5/1.png", 0.9},
                                                  {"game/1-5/33.png", 0.9},
                                                  {"game/1-5/44.png", 0.9},
                                                  {"game/1-5/1111.png", 0.85}};
    std::map<int, std::set<std::string>> drawings;
    std::vector<QuantityPicture> withoutFives;
    for (const auto& entry : five.table) {
        ASSERT_EQ(entry.pictures.size(), 1u);
        const QuantityPicture& p = entry.pictures[0];
        ASSERT_TRUE(isGroupPicture(p.path)) << p.path;
        EXPECT_EQ(entry.answer, pictureCount(p.path)) << p.path;
        // A picture not listed in factor must be shown at exactly 1.
        EXPECT_DOUBLE_EQ(p.extra, factor.count(p.path) ? factor.at(p.path) : 1.0) << p.path;
        drawings[pictureCount(p.path)].insert(p.path);
        if (pictureCount(p.path) != 5) withoutFives.push_back(p);
    }
    // Two drawings for each of five counts make ten, the size of the table, so each drawing
    // appears once. A count never shown yields an empty set here and fails with size 0.
    for (int d = 1; d <= 5; ++d) EXPECT_EQ(drawings[d].size(), 2u) << "two drawings of " << d;
    // Every path listed in factor must really have been shown, so a mistyped one cannot go
    // unnoticed.
    for (const auto& [path, f] : factor) EXPECT_TRUE(drawings[pictureCount(path)].count(path)) << path;

    const HandCardLevel& six = level("game2-6");
    // Ten entries less the two groups of five leave eight. The sizes must agree before the loop
    // indexes both lists with e.
    ASSERT_EQ(six.table.size(), withoutFives.size());
    for (std::size_t e = 0; e < six.table.size(); ++e) {
        SCOPED_TRACE("game2-6 entry " + std::to_string(e + 1));
        const HandCardEntry& entry = six.table[e];
        ASSERT_EQ(entry.pictures.size(), 1u);
        EXPECT_EQ(entry.pictures[0].path, withoutFives[e].path);
        EXPECT_DOUBLE_EQ(entry.pictures[0].extra, withoutFives[e].extra);
        int d = pictureCount(entry.pictures[0].path);
        EXPECT_EQ(entry.answer, d + 1);
        // The count without the one more is offered as a wrong choice: a group of 3 is answered
        // with 4, and a card of 3 is there too.
        EXPECT_TRUE(std::any_of(entry.cards.begin(), entry.cards.end(), [d](const HandCardFace& c) { return c.count == d; }))
            << "a card of the group's own count";
    }
}

// Each group counts 1 to 3, and the sum is the answer. Two groups of three cannot occur, since
// answers stop at 5.
TEST(HandCardTable, TwoGroupsAreAnsweredWithTheirSum) {
    const HandCardLevel& l = level("game3-3");
    for (std::size_t e = 0; e < l.table.size(); ++e) {
        SCOPED_TRACE("game3-3 entry " + std::to_string(e + 1));
        const HandCardEntry& entry = l.table[e];
        ASSERT_EQ(entry.pictures.size(), 2u);
        int sum = 0;
        for (const auto& p : entry.pictures) {
            ASSERT_TRUE(isGroupPicture(p.path)) << p.path;
            int d = pictureCount(p.path);
            EXPECT_GE(d, 1);
            EXPECT_LE(d, 3);
            EXPECT_DOUBLE_EQ(p.extra, d == 1 ? 0.85 : 1.0) << p.path;
            sum += d;
        }
        EXPECT_EQ(entry.answer, sum);
    }
    // Its two right cards are the two drawings of the one count.
    std::set<std::string> right;
    // The set would merge equal drawings, so size 2 proves two right cards with different
    // pictures.
    for (const auto& c : l.table[2].cards)
        if (c.count == l.table[2].answer) right.insert(c.drawing);
    EXPECT_EQ(right.size(), 2u);
}

// The expected counts are written out because the digits in these names are not the count: item11
// is answered with 4. The ten entries go through the five pictures twice in the same order.
TEST(HandCardTable, AnItemPictureIsAnsweredWithTheCountItShows) {
    const HandCardLevel& l = level("game4-5");
    const std::vector<std::string> order = {"item11", "item22", "item33", "item44", "item55"};
    const std::map<std::string, int> shows = {{"item11", 4}, {"item22", 3}, {"item33", 4}, {"item44", 5}, {"item55", 4}};
    for (std::size_t e = 0; e < l.table.size(); ++e) {
        const HandCardEntry& entry = l.table[e];
        ASSERT_EQ(entry.pictures.size(), 1u);
        const std::string& name = order[e % 5];
        EXPECT_EQ(entry.pictures[0].path, "game/4-4/" + name + ".png");
        EXPECT_EQ(entry.answer, shows.at(name));
        // The || binds tighter than the conditional, so both names get 0.8 and the others 1.
        EXPECT_DOUBLE_EQ(entry.pictures[0].extra, name == "item44" || name == "item55" ? 0.8 : 1.0);
    }
}
