// The bar-sum level played in process: the bar rises after 800 ms, a + b yellow squares solve it
// (clearing counts too), everything fades, and the next puzzle pops in and rises again.
#include "tests/unit/marking/match_count_harness.h"

using namespace pebble;
using namespace pebble::testing_marking;

namespace {
class BarSumPlay : public MarkingLevel {};
}  // namespace

TEST_F(BarSumPlay, TheBarRisesThenTheSumSolvesAndEverythingFades) {
    enter("game6-5");
    ASSERT_EQ(entry(), 1);  // 1 + 3
    auto squares = named("square");
    ASSERT_EQ(squares.size(), 5u);
    // Wholly below the screen, where no finger reaches.
    for (auto* s : squares) EXPECT_GT(s->contentBounds()->yMin, 320);
    auto* a = one("groupA");
    EXPECT_EQ(a->alpha, 0);
    rt_.loop.advanceBy(1400);
    EXPECT_EQ(a->alpha, 1);
    EXPECT_LT(squares[0]->y, 320);
    auto* frame = one("barFrame");
    EXPECT_DOUBLE_EQ(frame->y, squares[0]->y);
    // A square cleared again counts down: the fourth yellow one, not the fourth tap, solves.
    for (std::size_t i : {0, 1, 1, 2, 3}) tap(squares[i]);
    EXPECT_EQ(count("praise"), 0);
    EXPECT_FALSE(yellow(squares[1]));
    tap(squares[4]);
    EXPECT_EQ(heard.back(), "praise");
    EXPECT_EQ(count("sfx_select"), 6);
    tap(squares[4]);  // fading: nothing changes
    EXPECT_TRUE(yellow(squares[4]));
    rt_.loop.advanceBy(310);
    EXPECT_EQ(frame->alpha, 0);
    EXPECT_EQ(squares[0]->alpha, 0);
    for (auto* f : named("pictureFrame")) EXPECT_EQ(f->alpha, 0);
    rt_.loop.advanceBy(200);
    EXPECT_NE(entry(), 1);
    EXPECT_EQ(frame->alpha, 1);
    EXPECT_GT(frame->y, 320);
    rt_.loop.advanceBy(1400);
    for (auto* f : named("pictureFrame")) EXPECT_EQ(f->alpha, 1);
    EXPECT_EQ(named("square").size(), 5u);
    EXPECT_EQ(named("groupA").size(), 1u);
}

TEST_F(BarSumPlay, LeavingDuringTheWaitBuildsNothing) {
    rt_.scenes.gotoScene("gamemenu");
    rt_.loop.advanceBy(50);
    std::size_t timers = liveScopeTimers(), tweens = liveScopeTweens(), objects = liveDisplayObjects();
    enter("game6-5");
    rt_.loop.advanceBy(1400);
    auto squares = named("square");
    for (std::size_t i = 0; i < 4; ++i) tap(squares[i]);
    ASSERT_EQ(count("praise"), 1);
    static_cast<LevelScene*>(scene())->goHome();
    rt_.loop.advanceBy(3000);
    EXPECT_EQ(liveScopeTimers(), timers);
    EXPECT_EQ(liveScopeTweens(), tweens);
    EXPECT_EQ(liveDisplayObjects(), objects);
}
