// Every entry of the one-panel number pick against its rules: the group's count, its drawing,
// the four orders of the numbers and the answer that makes five.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "game/frame/picture_sets.h"
#include "game/quizzes/one_panel_table.h"

using namespace pebble;

TEST(OnePanelTable, EveryEntryMakesFiveWithItsGroupOnExactlyOneBox) {
    const auto& table = onePanelTable();
    ASSERT_EQ(table.size(), 8u);
    const std::array<std::array<int, 5>, 4> orders = {{
        {1, 2, 4, 3, 5}, {4, 3, 1, 2, 5}, {2, 5, 3, 1, 4}, {1, 2, 3, 4, 5}}};
    const int drawing[] = {2, 2, 2, 2, 3, 4, 5, 5};
    std::set<int> firstHalf, secondHalf;
    for (std::size_t e = 0; e < table.size(); ++e) {
        SCOPED_TRACE("entry " + std::to_string(e + 1));
        const OnePanelEntry& entry = table[e];
        EXPECT_EQ(entry.drawing, drawing[e]);
        std::string path = groupPicture(entry.d, entry.drawing);
        ASSERT_FALSE(path.empty());
        EXPECT_EQ(pictureCount(path), entry.d);
        EXPECT_EQ(entry.answer, 5 - entry.d);
        EXPECT_EQ(entry.numbers, orders[e % 4]);
        EXPECT_EQ(std::count(entry.numbers.begin(), entry.numbers.end(), entry.answer), 1);
        EXPECT_NE(entry.answer, 5);
        (e < 4 ? firstHalf : secondHalf).insert(entry.d);
    }
    EXPECT_EQ(firstHalf, (std::set<int>{1, 2, 3, 4}));
    EXPECT_EQ(secondHalf, (std::set<int>{1, 2, 3, 4}));
}
