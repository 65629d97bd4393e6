// Every entry of the repeating row table: exactly one row repeats its first three pictures, and
// it is the stored answer.
#include <gtest/gtest.h>

#include "game/frame/level_table.h"
#include "game/puzzles/repeating_row_table.h"

using namespace pebble;

TEST(RepeatingRowTable, ExactlyTheStoredRowRepeats) {
    const auto& table = repeatingRowTable();
    const LevelInfo* info = findLevel("game1-6");
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info->kind, "repeatingRowGame");
    ASSERT_EQ(table.size(), static_cast<std::size_t>(info->tableSize));
    for (std::size_t e = 0; e < table.size(); ++e) {
        SCOPED_TRACE("entry " + std::to_string(e + 1));
        const auto& entry = table[e];
        for (int tag = 1; tag <= 2; ++tag) {
            for (int item : entry.rows[tag - 1]) EXPECT_FALSE(repeatingRowPicture(item).empty());
            EXPECT_EQ(rowRepeats(entry.rows[tag - 1]), tag == entry.answerRow) << "row " << tag;
        }
    }
}

TEST(RepeatingRowTable, RowsThatAlmostRepeat) {
    EXPECT_TRUE(rowRepeats({1, 2, 3, 1, 2, 3}));
    EXPECT_FALSE(rowRepeats({1, 2, 1, 1, 2, 2}));  // the same start, a different end
    EXPECT_FALSE(rowRepeats({1, 2, 3, 3, 2, 1}));  // mirrored
    EXPECT_EQ(repeatingRowPicture(2), "game/1-6/item2.png");
    EXPECT_EQ(repeatingRowPicture(4), "");
}
