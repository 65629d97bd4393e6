// The shared entrances and feedback on the virtual clock: popIn in both forms, popInRow,
// shakeObject, tapBounce and its table of scales.
#include <gtest/gtest.h>

#include "game/frame/pop_in.h"
#include "game/frame/pop_in_row.h"
#include "game/frame/shake_object.h"
#include "game/frame/tap_bounce.h"

using namespace pebble;

namespace {
std::shared_ptr<Rect> box(double scale = 1) {
    auto r = std::make_shared<Rect>(20, 20);
    r->xScale = r->yScale = scale;
    return r;
}
}  // namespace

TEST(PopIn, LevelFormHidesAtOnceThenGrowsToItsTargetAfterTheDelay) {
    Loop loop;
    Scope scope(loop);
    auto o = box(0.6);
    auto wait = popIn(scope, o, 300, PopInRule{});
    EXPECT_TRUE(wait);
    EXPECT_EQ(o->alpha, 0);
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
        PopInRule r = popInRuleFor(c.level);
        EXPECT_EQ(r.target, c.target) << c.level;
        EXPECT_EQ(r.fixedDelay, c.fixed) << c.level;
        EXPECT_EQ(r.onlyIfVisible, c.guard) << c.level;
    }
    Loop loop;
    Scope scope(loop);
    // A fixed beat: 500 ms whatever the caller asks.
    auto chart = box();
    popIn(scope, chart, 2000, popInRuleFor("game4-2"));
    loop.advanceTo(500);
    EXPECT_EQ(chart->alpha, 1);
    loop.advanceTo(1000);
    EXPECT_DOUBLE_EQ(chart->xScale, 0.8);
    // The guard leaves an object that is not fully visible alone.
    auto faded = box(0.5);
    faded->alpha = 0.5;
    EXPECT_FALSE(popIn(scope, faded, 0, popInRuleFor("game6-2")));
    loop.advanceTo(2000);
    EXPECT_EQ(faded->alpha, 0.5);
    EXPECT_EQ(faded->xScale, 0.5);
}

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
    popInMenu(scope, o, 200);
    EXPECT_EQ(o->alpha, 1);
    EXPECT_NEAR(o->xScale, 0.0003, 1e-9);
    loop.advanceTo(700);
    EXPECT_DOUBLE_EQ(o->xScale, 0.3);
    auto t = box(1);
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
    shakeObject(scope, o, 100);
    loop.advanceTo(50);
    EXPECT_DOUBLE_EQ(o->x, 104);
    loop.advanceTo(150);
    EXPECT_DOUBLE_EQ(o->x, 96);
    // A second wrong tap while the first shake runs: measured from the resting place, not from here.
    shakeObject(scope, o, 100);
    loop.advanceTo(200);
    loop.advanceTo(1000);
    EXPECT_DOUBLE_EQ(o->x, 100);
    scope.cancelTag("moveTransition");

    auto lesson = box();
    lesson->x = 200;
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
    tapBounce(scope, o, 0.4, 0.45);
    loop.advanceTo(100);
    EXPECT_DOUBLE_EQ(o->xScale, 0.45);
    tapBounce(scope, o, 0.4, 0.45);  // a second tap overlaps and still settles at the base
    loop.advanceTo(400);
    EXPECT_DOUBLE_EQ(o->xScale, 0.4);
    EXPECT_DOUBLE_EQ(o->yScale, 0.4);
}

TEST(TapBounce, TableOfBasesAndPeaks) {
    using T = BounceTarget;
    struct Case {
        const char* level;
        T target;
        double base, peak;
    } cases[] = {
        {"game1-7", T::NumberBox, 0.4, 0.45},     {"game6-2", T::NumberBox, 0.4, 0.45},
        {"game5-2", T::NumberBox, 0.4, 0.45},     {"game6-1", T::NumberBox, 0.4, 0.45},
        {"game1-1", T::PaletteColour, 0.4, 0.45}, {"game3-7", T::PalettePiece, 0.4, 0.45},
        {"game1-4", T::HandCard, 0.45, 0.5},      {"game5-4", T::HandCard, 0.45, 0.5},
        {"game1-3", T::MarkedPicture, 0.5, 0.55}, {"game2-1", T::MarkedPicture, 0.5, 0.55},
        {"game6-1", T::LitPicture, 0.6, 0.65},    {"game6-3", T::LitPicture, 0.6, 0.65},
        {"game1-5", T::Card, 0.35, 0.4},          {"game5-1", T::NumberBox, 0.35, 0.4},
        {"game1-5", T::CardPicture, 0.3, 0.35},   {"game3-2", T::PalettePiece, 0.3, 0.35},
        {"game5-3", T::Option, 0.36, 0.4},        {"game5-7", T::PalettePiece, 0.3, 0.4},
    };
    for (const auto& c : cases) {
        auto s = bounceScale(c.level, c.target);
        ASSERT_TRUE(s) << c.level;
        EXPECT_EQ(*s, (BounceScale{c.base, c.peak})) << c.level;
    }
    int boxLevels = 0;
    for (int h = 1; h <= 6; ++h)
        for (int k = 1; k <= 7; ++k)
            if (auto s = bounceScale("game" + std::to_string(h) + "-" + std::to_string(k), T::NumberBox))
                boxLevels += *s == BounceScale{0.4, 0.45};
    EXPECT_EQ(boxLevels, 11);  // nine two-panel levels, game5-2 and game6-1
    EXPECT_FALSE(bounceScale("game1-3", T::NumberBox));
}
