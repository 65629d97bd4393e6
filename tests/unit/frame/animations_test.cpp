// The shared entrances and feedback on the virtual clock: popIn in both forms, popInRow,
// shakeObject, tapBounce and the scales the kinds bounce to.
#include <gtest/gtest.h>

#include "game/frame/level_scenes.h"
#include "game/frame/pop_in.h"
#include "game/frame/pop_in_row.h"
#include "game/frame/shake_object.h"
#include "game/frame/tap_bounce.h"
#include "game/marking/count_left_game.h"
#include "game/marking/count_pair_table.h"
#include "game/marking/match_count_table.h"
#include "game/marking/tally_table_table.h"
#include "game/puzzles/latin_grid_table.h"
#include "game/puzzles/pattern_choice_table.h"
#include "game/puzzles/train_coloring_table.h"
#include "game/quizzes/hand_card.h"
#include "game/quizzes/one_panel_table.h"
#include "game/quizzes/two_panel_levels.h"

using namespace pebble;

namespace {
std::shared_ptr<Rect> box(double scale = 1) {
    auto r = std::make_shared<Rect>(20, 20);
    r->xScale = r->yScale = scale;
    return r;
}
}  // namespace

// Waiting and growing are separate phases. With a delay of 300 the object turns opaque at 300 ms
// and has reached 0.35 by 800, which leaves 500 ms for the growth. The end scale comes from the
// rule, not from the object, which began at 0.6.
TEST(PopIn, LevelFormHidesAtOnceThenGrowsToItsTargetAfterTheDelay) {
    Loop loop;
    Scope scope(loop);
    auto o = box(0.6);
    auto wait = popIn(scope, o, 300, PopInRule{});
    EXPECT_TRUE(wait);
    EXPECT_EQ(o->alpha, 0);
    // The checks at 299 and 300 ms pin the edge of the delay: a wait one millisecond too short or
    // too long fails one of them.
    loop.advanceTo(299);
    EXPECT_EQ(o->alpha, 0);
    loop.advanceTo(300);
    EXPECT_EQ(o->alpha, 1);
    EXPECT_NEAR(o->xScale, 0.0006, 1e-9);  // a thousandth of its scale
    loop.advanceTo(800);
    EXPECT_DOUBLE_EQ(o->xScale, 0.35);
    EXPECT_DOUBLE_EQ(o->yScale, 0.35);
}

TEST(PopIn, RulesOfTheChartAndTallyLevelsAndTheVisibilityGuard) {
    struct Case {
        const char* level;
        double target;
        bool fixed, guard;
    } cases[] = {{"game1-3", 0.35, false, false}, {"game1-2", 0.8, true, false}, {"game4-2", 0.8, true, false},
                 {"game5-1", 0.8, true, false},   {"game1-4", 0.35, false, true}, {"game2-3", 0.35, false, true},
                 {"game3-5", 0.35, false, true},  {"game5-2", 0.35, false, true}, {"game6-2", 0.35, false, true}};
    for (const auto& c : cases) {
        PopInRule r = findLevel(c.level)->popIn;
        EXPECT_EQ(r.target, c.target) << c.level;
        EXPECT_EQ(r.fixedDelay, c.fixed) << c.level;
        EXPECT_EQ(r.onlyIfVisible, c.guard) << c.level;
    }
    Loop loop;
    Scope scope(loop);
    // A fixed beat: 500 ms whatever the caller asks.
    auto chart = box();
    // Asked for 2000 ms, the chart is opaque by 500 and at 0.8 by 1000. The rule replaces the
    // wait; the growth still fits in the 500 ms after it.
    popIn(scope, chart, 2000, findLevel("game4-2")->popIn);
    loop.advanceTo(500);
    EXPECT_EQ(chart->alpha, 1);
    loop.advanceTo(1000);
    EXPECT_DOUBLE_EQ(chart->xScale, 0.8);
    // The guard leaves an object that is not fully visible alone.
    auto faded = box(0.5);
    faded->alpha = 0.5;
    // The clock stands at 1000 here and runs on to 2000, ample for an entrance without delay.
    // Alpha and scale both staying at 0.5 show that nothing was started, which the false result
    // also tells the caller.
    EXPECT_FALSE(popIn(scope, faded, 0, findLevel("game6-2")->popIn));
    loop.advanceTo(2000);
    EXPECT_EQ(faded->alpha, 0.5);
    EXPECT_EQ(faded->xScale, 0.5);
}

// Hiding happens in the call, shrinking at the end of the wait. Cancelling 100 ms into a wait of
// 400 leaves the first done and the second undone, so alpha stays 0 while the scale is still 0.5.
// Code that cancels and keeps the object has to show it again itself.
TEST(PopIn, AWaitCancelledWithItsScopeNeverTouchesTheObject) {
    Loop loop;
    auto o = box(0.5);
    {
        Scope scope(loop);
        popIn(scope, o, 400, PopInRule{});
        loop.advanceTo(100);
        scope.cancelAll();
    }
    loop.advanceTo(2000);
    EXPECT_EQ(o->alpha, 0);
    EXPECT_EQ(o->xScale, 0.5);
}

TEST(PopIn, MenuFormStaysVisibleAndGrowsBackToItsOwnScale) {
    Loop loop;
    Scope scope(loop);
    auto o = box(0.3);
    // This form shrinks in the call, to 0.3 / 1000 = 0.0003, and leaves alpha at 1. Given no
    // target it returns to the scale found on entry, here by 200 + 500 = 700 ms.
    popInMenu(scope, o, 200);
    EXPECT_EQ(o->alpha, 1);
    EXPECT_NEAR(o->xScale, 0.0003, 1e-9);
    loop.advanceTo(700);
    EXPECT_DOUBLE_EQ(o->xScale, 0.3);
    auto t = box(1);
    // Started at 700 with no delay, target 0.4 and 1000 ms of growth, so it ends at 1700. The
    // bound at 1500 is 0.48, which leaves room for the scale to run past its target by less than a
    // fifth.
    popInMenu(scope, t, 0, 0.4, 1000);
    loop.advanceTo(1500);
    EXPECT_LT(t->xScale, 0.4 * 1.2);
    loop.advanceTo(1700);
    EXPECT_DOUBLE_EQ(t->xScale, 0.4);
}

TEST(PopInRow, GrowsOneAfterAnotherAfterItsWait) {
    Loop loop;
    Scope scope(loop);
    std::vector<ObjectPtr> row;
    for (int i = 0; i < 5; ++i) row.push_back(box(1));
    row[2]->visible = false;  // takes its turn all the same
    // All pieces shrink in the call, then take slots of 200 ms from 800 on: the first is done at
    // 1000, the fifth at 1800. Skipping the invisible third would finish the fifth at 1600 and
    // fail the check at 1799.
    EXPECT_TRUE(popInRow(scope, row, 0.4, 800));
    for (auto& o : row) EXPECT_NEAR(o->xScale, 0.001, 1e-12);
    loop.advanceTo(800 + 200);
    EXPECT_DOUBLE_EQ(row[0]->xScale, 0.4);
    EXPECT_NEAR(row[1]->xScale, 0.001, 1e-12);
    loop.advanceTo(800 + 5 * 200 - 1);
    EXPECT_NE(row[4]->xScale, 0.4);
    loop.advanceTo(800 + 5 * 200);
    for (auto& o : row) EXPECT_DOUBLE_EQ(o->xScale, 0.4);
    // No wait: the first one starts at once and no timer is kept.
    auto single = box(1);
    EXPECT_FALSE(popInRow(scope, {single}, 0.5));
    loop.advanceBy(200);
    EXPECT_DOUBLE_EQ(single->xScale, 0.5);
}

TEST(ShakeObject, BothFormsEndAtTheRestingXAlsoWhenShakesOverlap) {
    Loop loop;
    Scope scope(loop);
    auto o = box();
    o->x = 100;
    // The third argument is the resting x, passed in because o->x is off its place while a shake
    // runs.
    shakeObject(scope, o, 100);
    loop.advanceTo(50);
    EXPECT_DOUBLE_EQ(o->x, 104);
    loop.advanceTo(150);
    EXPECT_DOUBLE_EQ(o->x, 96);
    // A second wrong tap while the first shake runs: measured from the resting place, not from here.
    shakeObject(scope, o, 100);
    // o->x was 96 when the second shake started, so a shake that took its centre from there would
    // settle at 96.
    loop.advanceTo(200);
    loop.advanceTo(1000);
    EXPECT_DOUBLE_EQ(o->x, 100);
    scope.cancelTag("moveTransition");

    auto lesson = box();
    lesson->x = 200;
    // The lesson form swings the other way and wider: 20 left after 50 ms, 20 right after 150,
    // home after 200, counted from its start at 1000.
    shakeObject(scope, lesson, 200, ShakeForm::Lesson);
    loop.advanceTo(1050);
    EXPECT_DOUBLE_EQ(lesson->x, 180);
    scope.cancelTag("moveTransition");  // the lesson shake has no tag: it runs on
    loop.advanceTo(1150);
    EXPECT_DOUBLE_EQ(lesson->x, 220);
    loop.advanceTo(1200);
    EXPECT_DOUBLE_EQ(lesson->x, 200);
}

TEST(TapBounce, UpToThePeakAndBackToTheBase) {
    Loop loop;
    Scope scope(loop);
    auto o = box(0.4);
    // The second tap falls at the peak of the first bounce, when the scale is 0.45. Passing the
    // base explicitly keeps that momentary value from becoming the resting scale.
    tapBounce(scope, o, 0.4, 0.45);
    loop.advanceTo(100);
    EXPECT_DOUBLE_EQ(o->xScale, 0.45);
    tapBounce(scope, o, 0.4, 0.45);  // a second tap overlaps and still settles at the base
    loop.advanceTo(400);
    EXPECT_DOUBLE_EQ(o->xScale, 0.4);
    EXPECT_DOUBLE_EQ(o->yScale, 0.4);
}

TEST(TapBounce, TableOfBasesAndPeaks) {
    // Each kind keeps its own: as constants where every level of it bounces alike, else in its
    // table's rows.
    const CountPairLevel& cards = *findRow(countPairLevels(), "game1-5");
    auto palette = [](const char* level) { return findRow(latinGridTables(), level)->paletteBounce; };
    struct Case {
        const char* what;
        BounceScale got;
        double base, peak;
    } cases[] = {
        {"number boxes of the nine two-panel levels", {twoPanelBoxScale, twoPanelBoxPeak}, 0.4, 0.45},
        {"number boxes of game5-2", {onePanelBounceBase, onePanelBouncePeak}, 0.4, 0.45},
        {"number boxes of game6-1", {countLeftBoxScale, countLeftBoxPeak}, 0.4, 0.45},
        {"palette colours of game1-1", {trainPotScale, trainPotPeak}, 0.4, 0.45},
        {"palette pieces of game3-7", palette("game3-7"), 0.4, 0.45},
        {"hand cards of game1-4 to game5-4", {handCardScale, handCardPeak}, 0.45, 0.5},
        {"pictures marked in game1-3 and game2-1", {matchRowScale, matchRowPeak}, 0.5, 0.55},
        {"pictures lit in game6-1 and game6-3", {toggleRowScale, toggleRowPeak}, 0.6, 0.65},
        {"cards of game1-5", {cards.cardScale, cards.cardPeak}, 0.35, 0.4},
        {"number boxes of game5-1", {tallyBoxScale, tallyBoxPeak}, 0.35, 0.4},
        {"pictures on the cards of game1-5", {cards.pictureScale, cards.picturePeak}, 0.3, 0.35},
        {"palette pieces of game3-2", palette("game3-2"), 0.3, 0.35},
        {"options of game5-3", {patternFrameScale, patternOptionPeak}, 0.36, 0.4},
        {"palette pieces of game5-7", palette("game5-7"), 0.3, 0.4},
    };
    // Base and peak are compared together and exactly. The step between them is 0.05 in most rows
    // but 0.04 for game5-3 and 0.1 for game5-7, so a peak cannot be worked out from its base.
    for (const auto& c : cases) EXPECT_EQ(c.got, (BounceScale{c.base, c.peak})) << c.what;
}
