// The make-five level played in process: both counts right at once solve it, in any order and
// after any overshoot; the hand is a dot for its first 800 ms and takes no taps.
#include "tests/unit/marking/match_count_harness.h"

using namespace pebble;
using namespace pebble::testing_marking;

namespace {
class MakeFivePlay : public MarkingLevel {};
}  // namespace

TEST_F(MakeFivePlay, EntryOneOvershootAndUndoSolvesOnTheTogglingTap) {
    enter("game6-3");
    ASSERT_EQ(entry(), 1);  // three fingers: three lit and two yellow
    auto* hand = one("hand");
    ASSERT_NE(hand, nullptr);
    EXPECT_LT(hand->xScale, 0.01);
    auto faded = named("faded");
    auto squares = named("square");
    ASSERT_EQ(faded.size(), 5u);
    ASSERT_EQ(squares.size(), 4u);
    tap(hand);
    EXPECT_TRUE(heard.empty());
    // Four objects, then the squares: overshoot, no solve.
    for (int i = 0; i < 4; ++i) tap(faded[static_cast<std::size_t>(i)]);
    tap(squares[0]);
    tap(squares[3]);
    EXPECT_TRUE(yellow(squares[3]));
    EXPECT_EQ(count("praise"), 0);
    EXPECT_EQ(count("sfx_select"), 6);
    // Solved before the hand has grown, by unlighting one.
    tap(faded[1]);
    EXPECT_EQ(heard.back(), "praise");
    EXPECT_EQ(count("sfx_select"), 7);
    EXPECT_LT(hand->xScale, 0.01);
    // Closed: nothing toggles.
    tap(squares[1]);
    tap(faded[4]);
    EXPECT_FALSE(yellow(squares[1]));
    EXPECT_FALSE(lit(faded[4]));
    EXPECT_EQ(count("praise"), 1);
    rt_.loop.advanceBy(490);
    EXPECT_EQ(entry(), 1);
    EXPECT_TRUE(yellow(named("square")[0]));  // the solved puzzle stays as it was
    rt_.loop.advanceBy(20);
    EXPECT_NE(entry(), 1);
    EXPECT_EQ(named("square").size(), 4u);
    for (auto* s : named("square")) EXPECT_FALSE(yellow(s));
    EXPECT_EQ(named("faded").size(), 5u);
}

TEST_F(MakeFivePlay, TheHandGrowsAfterItsWait) {
    enter("game6-3");
    auto* hand = one("hand");
    rt_.loop.advanceBy(790);
    EXPECT_LT(hand->xScale, 0.01);
    rt_.loop.advanceBy(220);
    EXPECT_NEAR(hand->xScale, 0.5, 1e-9);
}
