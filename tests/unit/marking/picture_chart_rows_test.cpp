// The chart's judge: only how many cells of a row are lit counts, and the chart is solved at the
// first toggle after which every row holds exactly its target.
#include <gtest/gtest.h>

#include "game/marking/picture_chart_rows.h"

using namespace pebble;

TEST(ChartRows, SolvedOnlyWhenEveryRowHoldsItsTarget) {
    ChartRows rows({3, 0, 1}, 4);
    EXPECT_FALSE(rows.solved());
    rows.toggle(0, 3);
    rows.toggle(0, 0);
    rows.toggle(2, 2);
    EXPECT_FALSE(rows.solved());
    rows.toggle(1, 1);  // a lit cell in the row of target 0
    rows.toggle(0, 1);
    EXPECT_FALSE(rows.solved());
    EXPECT_FALSE(rows.toggle(1, 1));  // unlit again: now solved
    EXPECT_TRUE(rows.solved());
    EXPECT_EQ(rows.count(0), 3);
}

TEST(ChartRows, OverfilledRowSolvesOnTheUnlightingTap) {
    ChartRows rows({2, 4}, 4);
    for (std::size_t c = 0; c < 4; ++c) rows.toggle(1, c);
    for (std::size_t c = 0; c < 4; ++c) rows.toggle(0, c);
    EXPECT_EQ(rows.count(0), 4);
    rows.toggle(0, 0);
    EXPECT_FALSE(rows.solved());
    rows.toggle(0, 2);
    EXPECT_TRUE(rows.solved());
}

TEST(ChartRows, SameCellTwiceLeavesTheCountAndOutsideTapsChangeNothing) {
    ChartRows rows({1}, 4);
    EXPECT_TRUE(rows.toggle(0, 2));
    EXPECT_FALSE(rows.toggle(0, 2));
    EXPECT_EQ(rows.count(0), 0);
    EXPECT_FALSE(rows.toggle(1, 0));
    EXPECT_FALSE(rows.toggle(0, 4));
    EXPECT_EQ(rows.count(0), 0);
    EXPECT_FALSE(rows.solved());
    EXPECT_FALSE(ChartRows().solved());  // an empty chart is never solved
}
