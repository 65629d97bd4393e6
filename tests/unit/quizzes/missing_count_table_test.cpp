// Every entry of the missing-count level against its rules: the rows, where the shown places
// stand, the answer 5 - k and the cards it offers.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>

#include "game/frame/picture_sets.h"
#include "game/quizzes/missing_count_table.h"

using namespace pebble;

// Counts the shown places as k and derives the rest from it: the answer, the run of places and the
// card that must be right. Two shown places in the first six entries give answer 3 and places 4
// and 5, which are indexes 3 and 4.
TEST(MissingCountTable, EveryEntryCountsTheEmptyPlacesOnExactlyOneCard) {
    const auto& table = missingCountTable();
    ASSERT_EQ(table.size(), 8u);
    std::map<int, int> entriesWithK;
    for (std::size_t e = 0; e < table.size(); ++e) {
        SCOPED_TRACE("entry " + std::to_string(e + 1));
        const MissingCountEntry& entry = table[e];
        EXPECT_FALSE(objectPicture(entry.upper).empty()) << entry.upper;
        EXPECT_FALSE(objectPicture(entry.lower).empty()) << entry.lower;
        EXPECT_NE(entry.upper, entry.lower);

        int k = static_cast<int>(std::count(entry.shown.begin(), entry.shown.end(), true));
        EXPECT_GE(k, 1);
        EXPECT_LE(k, 4);
        ++entriesWithK[k];
        EXPECT_EQ(entry.answer, 5 - k);
        // One unbroken run: the rightmost k places, or the middle in the last two entries.
        std::array<bool, 5> want{};
        // Whole-number division centres the run in the last two entries: k = 3 starts at index 1,
        // k = 1 at index 2.
        int from = e < 6 ? 5 - k : (5 - k) / 2;
        for (int p = from; p < from + k; ++p) want[static_cast<std::size_t>(p)] = true;
        EXPECT_EQ(entry.shown, want);

        std::vector<int> counts;
        for (const auto& c : entry.cards) {
            EXPECT_EQ(c.drawing.rfind("game/1-4/hand", 0), 0u) << c.drawing;
            EXPECT_EQ(c.count, pictureCount(c.drawing)) << c.drawing;
            counts.push_back(c.count);
        }
        // The first six entries fix the order of the cards as well, because counts is compared
        // unsorted.
        if (e < 5) {
            EXPECT_EQ(counts, (std::vector<int>{2, 1, 3, 4}));
        } else if (e == 5) {
            EXPECT_EQ(counts, (std::vector<int>{1, 2, 3, 4}));
        }
        if (e >= 6) {
            // Sorting first leaves the order of the cards free in the last two entries.
            std::sort(counts.begin(), counts.end());
            EXPECT_EQ(counts, (std::vector<int>{2, 3, 3, 4}));
            std::set<std::string> threes;
            for (const auto& c : entry.cards)
                if (c.count == 3) threes.insert(c.drawing);
            EXPECT_EQ(threes.size(), 2u) << "three in its two drawings";
        }
        // In the last two entries 3 is offered twice, so this also limits their answer to 2 or 4.
        EXPECT_EQ(std::count(counts.begin(), counts.end(), entry.answer), 1);
    }
    // The tallies add up to the eight entries.
    EXPECT_EQ(entriesWithK, (std::map<int, int>{{1, 2}, {2, 1}, {3, 3}, {4, 2}}));
}
