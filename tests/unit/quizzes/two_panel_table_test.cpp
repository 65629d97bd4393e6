// Every entry of the nine two-panel tables against its level's rules, so that no stored answer can
// contradict its pictures and no panel offers two right boxes or none.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <set>
#include <string>

#include "game/frame/level_scenes.h"
#include "game/frame/level_table.h"
#include "game/frame/picture_sets.h"
#include "game/quizzes/two_panel_levels.h"

using namespace pebble;

namespace {

// The counts the item pictures stand for, one per picture in every entry that shows it.
const std::map<std::string, int> itemCounts = {
    {"game/4-4/item1.png", 4},  {"game/4-4/item2.png", 3},  {"game/4-4/item3.png", 4},  {"game/4-4/item4.png", 4},
    {"game/4-4/item5.png", 5},  {"game/4-4/item11.png", 4}, {"game/4-4/item22.png", 3}, {"game/4-4/item33.png", 4},
    {"game/4-4/item44.png", 5}, {"game/4-4/item55.png", 4}, {"game/5-6/1.png", 4},      {"game/5-6/2.png", 4},
    {"game/5-6/3.png", 6},      {"game/5-6/4.png", 4},      {"game/5-6/5.png", 3},      {"game/5-6/6.png", 5},
};

// What one level's table must satisfy. The fields are filled by position in rules, so their order
// here must match the rows there.
struct Rule {
    std::string level;
    std::size_t entries;
    TwoPanelPictures pictures;
    // With an offset of 2, as in game3-1, a group of 3 is answered with 5.
    int offset;                         // added to a picture's count to give the answer
    // Index 0 is panel 1 and index 1 is panel 2; game6-2 has different counts for each.
    std::vector<std::set<int>> counts;  // what each panel's pictures may count (sum for two hands)
    int boxMin, boxMax;
    // A negative number switches off both this check and the one on equalAnswer. The item levels
    // use -1 and are held to exactly one entry with 4 in both panels.
    int equalEntries;                   // entries whose two answers are the same
    int equalAnswer;                    // their answer (0: any)
    // A factor of 1 is accepted everywhere and so is not listed; an empty set allows nothing else.
    std::set<double> extras;            // the extra factors an entry may give
    // Read only for the item levels, and empty for the rest.
    std::vector<std::string> itemSet;   // the item pictures of the level, each shown at least once
};

// These must stand above rules, which copies them: globals in one source file are initialised from
// top to bottom.
const std::set<int> oneToFive{1, 2, 3, 4, 5}, twoToFive{2, 3, 4, 5}, oneToThree{1, 2, 3};

// The names come in by value, so the full paths are written into the function's own copy.
std::vector<std::string> items(const std::string& folder, std::vector<std::string> names) {
    for (auto& n : names) n = folder + n + ".png";
    return names;
}

// One row for each level, in any order, since levels are found by name. The number of rows must
// equal the number of levels.
const std::vector<Rule> rules = {
    {"game1-7", 7, TwoPanelPictures::Hand, 0, {oneToFive, oneToFive}, 1, 5, 0, 0, {}, {}},
    {"game3-6", 8, TwoPanelPictures::Hand, 0, {oneToFive, oneToFive}, 1, 5, 1, 2, {}, {}},
    {"game4-1", 8, TwoPanelPictures::TwoHands, 0, {twoToFive, twoToFive}, 1, 6, 1, 3, {}, {}},
    {"game2-4", 8, TwoPanelPictures::Group, 0, {oneToFive, oneToFive}, 1, 5, 1, 0, {0.85, 0.9}, {}},
    {"game3-1", 8, TwoPanelPictures::Group, 2, {oneToThree, oneToThree}, 1, 5, 3, 0, {0.85}, {}},
    {"game6-2", 4, TwoPanelPictures::Group, 0, {{2, 3, 4}, {1, 3, 5}}, 1, 5, 0, 0, {}, {}},
    {"game4-4", 6, TwoPanelPictures::Item, 0, {{3, 4, 5}, {3, 4, 5}}, 1, 5, -1, 4, {},
     items("game/4-4/", {"item1", "item2", "item3", "item4", "item5"})},
    {"game4-6", 6, TwoPanelPictures::Item, 0, {{3, 4, 5}, {3, 4, 5}}, 2, 5, -1, 4, {},
     items("game/4-4/", {"item11", "item22", "item33", "item44", "item55"})},
    {"game5-6", 6, TwoPanelPictures::Item, 0, {{3, 4, 5, 6}, {3, 4, 5, 6}}, 1, 6, -1, 4, {0.85, 0.9},
     items("game/5-6/", {"1", "2", "3", "4", "5", "6"})},
};

// Item pictures take their count from the list above and the others from pictureCount. An unlisted
// item gives -100, which no rule's set of counts contains, so the entry fails instead of passing
// as zero objects.
int countOf(const TwoPanelPicture& p, TwoPanelPictures kind) {
    if (kind == TwoPanelPictures::Item) {
        auto it = itemCounts.find(p.path);
        return it == itemCounts.end() ? -100 : it->second;
    }
    return pictureCount(p.path);
}

// Reads one path per line and skips empty lines. If the inventory cannot be opened the set stays
// empty, and every picture is then reported as no resource.
std::set<std::string> resources() {
    std::set<std::string> out;
    std::ifstream in(std::string(PEBBLE_SOURCE_DIR) + "/assets/inventory.txt");
    for (std::string line; std::getline(in, line);)
        if (!line.empty()) out.insert(line);
    return out;
}

}  // namespace

// Works from the pictures to the answer and on to the boxes: the counts of a panel's pictures are
// summed, the offset gives the answer, and the answer must be on exactly one of the panel's three
// boxes. What spans panels or entries is tallied on the way and checked after each entry or level.
TEST(TwoPanelTable, EveryEntryOfEveryLevelKeepsItsLevelsRules) {
    const auto files = resources();
    // Together with the lookup of each row below, this shows up a level added without a rule.
    ASSERT_EQ(twoPanelLevels().size(), rules.size());
    for (const Rule& r : rules) {
        SCOPED_TRACE(r.level);
        const TwoPanelLevel* l = findRow(twoPanelLevels(), r.level);
        ASSERT_NE(l, nullptr);
        const LevelInfo* info = findLevel(r.level);
        ASSERT_NE(info, nullptr);
        // The general level table repeats the kind and the number of entries, so both must be kept
        // in step with this level's own table.
        EXPECT_EQ(info->kind, "twoPanelPickGame");
        ASSERT_EQ(l->table.size(), r.entries);
        EXPECT_EQ(static_cast<std::size_t>(info->tableSize), r.entries);

        int equal = 0, bothFour = 0;
        std::set<std::string> shown;
        for (std::size_t e = 0; e < l->table.size(); ++e) {
            SCOPED_TRACE("entry " + std::to_string(e + 1));
            const TwoPanelEntry& entry = l->table[e];
            for (int p = 0; p < 2; ++p) {
                const auto& pics = entry.pictures[p];
                // Stops the test on a wrong number of pictures, because the first picture of each
                // panel is read by index further down.
                ASSERT_EQ(pics.size(), r.pictures == TwoPanelPictures::TwoHands ? 2u : 1u) << "panel " << p + 1;
                int sum = 0;
                for (const auto& pic : pics) {
                    EXPECT_TRUE(files.count(pic.path)) << pic.path << " is no resource";
                    bool hand = pic.path.rfind("game/1-4/hand", 0) == 0, group = pic.path.rfind("game/1-5/", 0) == 0;
                    if (r.pictures == TwoPanelPictures::Group) {
                        EXPECT_TRUE(group) << pic.path;
                    }
                    if (r.pictures == TwoPanelPictures::Hand || r.pictures == TwoPanelPictures::TwoHands) {
                        EXPECT_TRUE(hand) << pic.path;
                    }
                    // The factor is looked up exactly, without a tolerance, so it must be the very
                    // value listed in the rule.
                    if (pic.extra != 1) {
                        EXPECT_TRUE(r.extras.count(pic.extra)) << pic.path << " x" << pic.extra;
                    }
                    sum += countOf(pic, r.pictures);
                    shown.insert(pic.path);
                }
                // For two hands the sum is what is limited, not each hand: game4-1 allows 2 to 5
                // for both together.
                EXPECT_TRUE(r.counts[p].count(sum)) << "panel " << p + 1 << " shows " << sum;
                EXPECT_EQ(entry.panelAnswer[p], sum + r.offset) << "panel " << p + 1;
                // Three different numbers in range, exactly one of them the panel's answer.
                std::set<int> values;
                int right = 0;
                for (int b = 0; b < 3; ++b) {
                    // The six boxes lie in one array, panel 1 at 0 to 2 and panel 2 at 3 to 5; the
                    // last box of panel 2 is 1 * 3 + 2 = 5.
                    int v = entry.boxes[p * 3 + b];
                    EXPECT_GE(v, r.boxMin);
                    EXPECT_LE(v, r.boxMax);
                    values.insert(v);
                    if (v == entry.panelAnswer[p]) ++right;
                }
                // Equal numbers merge in the set, so size 3 means three different ones.
                EXPECT_EQ(values.size(), 3u) << "panel " << p + 1;
                EXPECT_EQ(right, 1) << "panel " << p + 1;
            }
            // Even when both answers are equal the panels must show different pictures. Two-hand
            // entries are exempt, as a panel there is a pair and one hand may recur.
            if (r.pictures != TwoPanelPictures::TwoHands) {
                EXPECT_NE(entry.pictures[0][0].path, entry.pictures[1][0].path);
            }
            if (entry.panelAnswer[0] == entry.panelAnswer[1]) {
                ++equal;
                // Applies only where the rule names an answer and a number of entries, as with 2
                // in game3-6 and 3 in game4-1. With equalAnswer 0 the entries are counted but may
                // have any answer.
                if (r.equalAnswer > 0 && r.equalEntries >= 0) {
                    EXPECT_EQ(entry.panelAnswer[0], r.equalAnswer);
                }
            }
            if (entry.panelAnswer[0] == 4 && entry.panelAnswer[1] == 4) ++bothFour;
        }
        if (r.equalEntries >= 0) {
            EXPECT_EQ(equal, r.equalEntries);
        }
        if (r.pictures == TwoPanelPictures::Item) {
            // Other equal pairs, such as 3 and 3, are not limited for item levels.
            EXPECT_EQ(bothFour, 1);
            for (const auto& path : r.itemSet) EXPECT_TRUE(shown.count(path)) << path << " is never shown";
            // The reverse of the check before it: no picture outside the level's set may appear,
            // so the two lists must match completely.
            for (const auto& path : shown) {
                EXPECT_NE(std::find(r.itemSet.begin(), r.itemSet.end(), path), r.itemSet.end()) << path;
            }
        }
    }
}

TEST(TwoPanelTable, LevelsWithOffersOfTheirOwn) {
    // game4-1 offers a 6 once, in panel 1, as a wrong choice.
    int sixes = 0;
    // Counts the sixes over all entries, so a second one fails even in panel 1. An index below 3
    // means panel 1.
    for (const auto& e : findRow(twoPanelLevels(), "game4-1")->table) {
        for (int b = 0; b < 6; ++b) {
            if (e.boxes[b] != 6) continue;
            ++sixes;
            EXPECT_LT(b, 3);
            EXPECT_NE(e.panelAnswer[0], 6);
        }
    }
    EXPECT_EQ(sixes, 1);

    // game3-6's equal entry shows two fingers in its two different drawings.
    for (const auto& e : findRow(twoPanelLevels(), "game3-6")->table) {
        // Only the entry with equal answers matters here; the rules above allow this level exactly
        // one.
        if (e.panelAnswer[0] != e.panelAnswer[1]) continue;
        // As a set, it does not matter which panel shows which of the two drawings.
        std::set<std::string> drawings{e.pictures[0][0].path, e.pictures[1][0].path};
        EXPECT_EQ(drawings, (std::set<std::string>{handPicture(2), handPicture(2, true)}));
    }

    // game4-6's panel 1 always offers 3, 4 and 5.
    for (const auto& e : findRow(twoPanelLevels(), "game4-6")->table) {
        // Compared as sets, so the three numbers may stand in any order.
        EXPECT_EQ((std::set<int>{e.boxes[0], e.boxes[1], e.boxes[2]}), (std::set<int>{3, 4, 5}));
    }

    // game5-6: "3.png" shows at 0.85 wherever it is shown; "2.png" at 0.9 in its first entry only.
    std::vector<double> three, two;
    // Walks entries, then panels, then pictures, so the factors are gathered in the order of the
    // table. The vectors compared below therefore fix both how often a picture is shown and which
    // showing has which factor.
    for (const auto& e : findRow(twoPanelLevels(), "game5-6")->table)
        for (const auto& side : e.pictures)
            for (const auto& p : side) {
                if (p.path == "game/5-6/3.png") three.push_back(p.extra);
                if (p.path == "game/5-6/2.png") two.push_back(p.extra);
            }
    EXPECT_EQ(three, (std::vector<double>{0.85, 0.85}));
    EXPECT_EQ(two, (std::vector<double>{0.9, 1}));
}

// Pins the settings that differ between levels and are not part of any entry, so a change to one
// level's look or timing has to be made here as well.
TEST(TwoPanelTable, EachLevelsLookAndTimes) {
    struct Case {
        std::string level;
        double scale, fade, delay;
        BoxLabel labels;
        bool frames, grows, aboveCentre;
    } cases[] = {
        {"game1-7", 0.65, 250, 250, BoxLabel::Text, false, false, false},
        {"game3-6", 0.65, 300, 500, BoxLabel::Text, false, false, false},
        {"game4-1", 0.65, 300, 500, BoxLabel::Text, false, false, false},
        {"game2-4", 0.55, 250, 500, BoxLabel::Text, true, false, false},
        {"game3-1", 0.55, 250, 500, BoxLabel::Text, true, false, false},
        {"game6-2", 0.55, 0, 500, BoxLabel::Digit, true, true, false},
        {"game4-4", 0.6, 300, 500, BoxLabel::Text, false, false, true},
        {"game4-6", 0.55, 300, 500, BoxLabel::Digit, false, false, true},
        {"game5-6", 0.6, 250, 500, BoxLabel::Text, false, false, true},
    };
    // Levels are looked up by name, so the order of the cases need not follow the order of
    // twoPanelLevels().
    for (const auto& c : cases) {
        SCOPED_TRACE(c.level);
        const TwoPanelLevel* l = findRow(twoPanelLevels(), c.level);
        ASSERT_NE(l, nullptr);
        EXPECT_DOUBLE_EQ(l->pictureScale, c.scale);
        // The 0 for game6-2 belongs to the one level whose pictures grow and rise on entering.
        EXPECT_DOUBLE_EQ(l->fadeMs, c.fade);
        EXPECT_DOUBLE_EQ(l->nextDelayMs, c.delay);
        EXPECT_EQ(l->labels, c.labels);
        // Only whether there are frames is compared here; which frame goes left or right is
        // checked after the loop.
        EXPECT_EQ(l->frames.has_value(), c.frames);
        EXPECT_EQ(l->entrance == TwoPanelEntrance::GrowAndRise, c.grows);
        // Only the sign is fixed: a level may change how far above the centre its pictures rest,
        // but not whether they do.
        EXPECT_EQ(l->restAboveCentre > 0, c.aboveCentre);
    }
    // Frame b holds the left picture in game2-4 and game3-1, frame a in game6-2.
    EXPECT_EQ(*findRow(twoPanelLevels(), "game2-4")->frames, (std::array<char, 2>{'b', 'a'}));
    EXPECT_EQ(*findRow(twoPanelLevels(), "game3-1")->frames, (std::array<char, 2>{'b', 'a'}));
    EXPECT_EQ(*findRow(twoPanelLevels(), "game6-2")->frames, (std::array<char, 2>{'a', 'b'}));
}
