// The match count levels played in process: what a tap lights and sounds, when the puzzle is
// solved, and that nothing more happens until the next build.
#include "tests/unit/marking/match_count_harness.h"

using namespace pebble;
using namespace pebble::testing_marking;

namespace {
class MatchCountPlay : public MarkingLevel {};
}  // namespace

TEST_F(MatchCountPlay, Game13FirstTapSolvesEntryOneWithSelectThenPraise) {
    enter("game1-3");
    ASSERT_EQ(entry(), 1);
    auto model = named("model");
    ASSERT_EQ(model.size(), 5u);
    // Only slot 5 is shown, and it is still a dot while the row grows.
    for (std::size_t i = 0; i < 4; ++i) EXPECT_EQ(model[i]->alpha, 0) << i;
    EXPECT_EQ(model[4]->alpha, 1);
    EXPECT_LT(model[4]->xScale, 0.01);
    auto faded = named("faded");
    ASSERT_EQ(faded.size(), 5u);
    // The faded row takes taps while the model pops in.
    tap(faded[2]);
    EXPECT_EQ(heard, (std::vector<std::string>{"sfx_select", "praise"}));
    EXPECT_TRUE(lit(faded[2]));
    EXPECT_EQ(faded[2]->alpha, 1);
    // After the solve nothing lights any more.
    tap(faded[0]);
    EXPECT_FALSE(lit(faded[0]));
    EXPECT_EQ(heard.size(), 2u);
    rt_.loop.advanceBy(990);
    EXPECT_EQ(entry(), 1);
    rt_.loop.advanceBy(20);
    EXPECT_NE(entry(), 1);
    EXPECT_EQ(named("faded").size(), 5u);
    EXPECT_EQ(named("model").size(), 5u);
}

TEST_F(MatchCountPlay, Game13ALitObjectIgnoresASecondTapAndTheCountMustBeReached) {
    enter("game1-3");
    auto faded = named("faded");
    tap(faded[0]);
    heard.clear();
    // Solve entry 1, then play whatever comes next.
    rt_.loop.advanceBy(1010);
    int e = entry();
    ASSERT_NE(e, 1);
    int n = 0;
    for (auto* m : named("model")) n += m->field("shown").get<bool>() ? 1 : 0;
    faded = named("faded");
    for (auto* f : faded) EXPECT_EQ(f->alpha, 0.4);
    tap(faded[0]);
    tap(faded[0]);  // already lit: no sound, no change
    EXPECT_EQ(count("sfx_select"), 1);
    for (int k = 1; k < n; ++k) {
        EXPECT_EQ(count("praise"), 0);
        tap(faded[static_cast<std::size_t>(k)]);
    }
    EXPECT_EQ(count("sfx_select"), n);
    EXPECT_EQ(count("praise"), 1);
    EXPECT_EQ(heard.back(), "praise");
}

TEST_F(MatchCountPlay, Game21IsSilentAndBuildsAfterHalfASecond) {
    enter("game2-1");
    ASSERT_EQ(entry(), 1);
    auto model = named("model");
    // No entrance: the model stands at its scale from the start.
    EXPECT_DOUBLE_EQ(model[4]->xScale, 0.5);
    auto faded = named("faded");
    // The faded row is the upper one, the model the lower.
    EXPECT_LT(faded[0]->y, model[0]->y);
    EXPECT_GT(faded[0]->x, model[0]->x);
    tap(faded[4]);
    EXPECT_EQ(heard, (std::vector<std::string>{"praise"}));
    rt_.loop.advanceBy(490);
    EXPECT_EQ(entry(), 1);
    rt_.loop.advanceBy(20);
    EXPECT_NE(entry(), 1);
}

TEST_F(MatchCountPlay, HomeDuringTheWaitBuildsNothingAndLeavesNothing) {
    rt_.scenes.gotoScene("gamemenu");
    rt_.loop.advanceBy(50);
    std::size_t timers = liveScopeTimers(), tweens = liveScopeTweens(), objects = liveDisplayObjects();
    enter("game1-3");
    tap(named("faded")[0]);
    static_cast<LevelScene*>(scene())->goHome();
    rt_.loop.advanceBy(2000);
    EXPECT_EQ(rt_.scenes.find("game1-3"), nullptr);
    EXPECT_EQ(liveScopeTimers(), timers);
    EXPECT_EQ(liveScopeTweens(), tweens);
    EXPECT_EQ(liveDisplayObjects(), objects);
}
