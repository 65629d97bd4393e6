/*
 * Drives transitions and sequences on a `Loop` whose time moves when a test calls `advanceTo`, so
 * nothing waits on a real clock. The tests start a transition on a `Rect` through a `Scope`, step
 * to chosen moments and read the fields in between. Values underway are those of the last frame
 * and are checked with a margin, while end values and completion times are exact. The easing
 * curves are checked first, on their own.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "runtime/core/scope.h"
#include "runtime/display/display.h"

using namespace pebble;

TEST(Easing, KnownValues) {
    // Progress `p` runs from 0 to 1. InQuart at 0.5 is 0.5 to the fourth, 0.0625; InOutQuad at
    // 0.25 is 2 * 0.25 * 0.25 = 0.125, and at 0.75 its mirror image, 0.875.
    struct Case {
        Easing e;
        double p, want;
    } cases[] = {
        {Easing::Linear, 0.25, 0.25},   {Easing::InQuart, 0.5, 0.0625}, {Easing::InQuad, 0.5, 0.25},
        {Easing::OutQuad, 0.5, 0.75},   {Easing::InOutQuad, 0.25, 0.125}, {Easing::InOutQuad, 0.75, 0.875},
        {Easing::OutBack, 0, 0},        {Easing::OutBack, 1, 1},
    };
    for (auto& c : cases) EXPECT_NEAR(ease(c.e, c.p), c.want, 1e-9) << easingName(c.e) << " at " << c.p;
    // Back-out overshoots past the target before settling.
    double peak = 0;
    for (int i = 0; i <= 100; ++i) peak = std::max(peak, ease(Easing::OutBack, i / 100.0));
    EXPECT_GT(peak, 1.05);
    EXPECT_LT(peak, 1.15);
}

TEST(Transitions, ReachTheirEndAtTheExactTimeAfterTheDelayAndCallOnComplete) {
    Loop loop;
    Scope scope(loop);
    auto obj = std::make_shared<Rect>(10, 10);
    obj->x = 100;
    // No loop time is negative, so -1 would show that the completion never ran.
    double doneAt = -1;
    scope.to(obj, TweenParams{.x = 200.0, .alpha = 0.0, .time = 400, .delay = 100,
                              .onComplete = [&] { doneAt = loop.now(); }});
    loop.advanceTo(100);
    EXPECT_DOUBLE_EQ(obj->x, 100);  // still waiting for its delay
    loop.advanceTo(300);
    // A frame of 33.3 ms is a twelfth of the 400 ms, so being one frame behind costs at most a
    // twelfth of the 100 units.
    EXPECT_NEAR(obj->x, 150, 1.0 * 100 / 12);  // sampled at the last frame, halfway or just before
    loop.advanceTo(500);
    EXPECT_DOUBLE_EQ(obj->x, 200);
    EXPECT_DOUBLE_EQ(obj->alpha, 0);
    EXPECT_DOUBLE_EQ(doneAt, 500);
}

TEST(Transitions, StartFromTheValuesWhenTheirDelayEnds) {
    Loop loop;
    Scope scope(loop);
    auto obj = std::make_shared<Rect>(10, 10);
    scope.to(obj, TweenParams{.xScale = 2.0, .time = 100, .delay = 200});
    loop.advanceTo(50);
    obj->xScale = 0.5;  // moved before the transition began
    loop.advanceTo(250);
    // The last frame was at 233.3 ms, a third of the way through, so the value lies strictly
    // between start and end.
    EXPECT_GT(obj->xScale, 0.5);
    EXPECT_LT(obj->xScale, 2.0);
    loop.advanceTo(300);
    EXPECT_DOUBLE_EQ(obj->xScale, 2);
}

TEST(Transitions, TagsAreCancelledOnlyInTheScopeThatAsks) {
    Loop loop;
    Scope a(loop, "a"), b(loop, "b");
    auto oa = std::make_shared<Rect>(1, 1), ob = std::make_shared<Rect>(1, 1), oc = std::make_shared<Rect>(1, 1);
    bool aDone = false, bDone = false;
    a.to(oa, TweenParams{.x = 10.0, .time = 100, .tag = "scaleTransition", .onComplete = [&] { aDone = true; }});
    a.to(oc, TweenParams{.x = 10.0, .time = 100, .tag = "moveTransition"});
    // The same tag as in scope `a`, to show that a tag is not shared between scopes.
    b.to(ob, TweenParams{.x = 10.0, .time = 100, .tag = "scaleTransition", .onComplete = [&] { bDone = true; }});
    loop.advanceTo(50);
    a.cancelTag("scaleTransition");
    double frozen = oa->x;
    loop.advanceTo(200);
    EXPECT_FALSE(aDone);
    EXPECT_DOUBLE_EQ(oa->x, frozen);  // left where it was
    EXPECT_TRUE(bDone);
    // In the cancelling scope but under another tag, so it runs to its end.
    EXPECT_DOUBLE_EQ(oc->x, 10);
}

TEST(Transitions, AGoneTargetEndsQuietly) {
    Loop loop;
    Scope scope(loop);
    bool done = false;
    {
        // The only owner: a transition does not keep its target alive, so the object is gone at
        // the end of this block.
        auto obj = std::make_shared<Rect>(1, 1);
        scope.to(obj, TweenParams{.x = 10.0, .time = 100, .onComplete = [&] { done = true; }});
    }
    loop.advanceTo(200);
    EXPECT_FALSE(done);
    EXPECT_EQ(scope.liveTweens(), 0u);
}

TEST(Sequences, EachStepBeginsAtTheVeryTimeTheOneBeforeEnds) {
    Loop loop;
    Scope scope(loop);
    auto obj = std::make_shared<Rect>(10, 10);
    std::vector<double> ends;
    auto end = [&] { ends.push_back(loop.now()); };
    // Starts the sequence at a time other than 0, so its steps must count from the moment they
    // begin.
    loop.advanceTo(100);
    scope.sequence({{obj, TweenParams{.rotation = -20.0, .time = 150, .onComplete = end}},
                    {obj, TweenParams{.rotation = 20.0, .time = 250, .onComplete = end}},
                    {obj, TweenParams{.rotation = 0.0, .time = 150, .delay = 50, .onComplete = end}}});
    loop.advanceTo(250);
    // 250 ms lies between the frames at 233.3 and 266.7, so the exact value shows that a step ends
    // at its own time, not at the next frame.
    EXPECT_DOUBLE_EQ(obj->rotation, -20);
    loop.advanceTo(500);
    EXPECT_DOUBLE_EQ(obj->rotation, 20);
    loop.advanceTo(1000);
    EXPECT_DOUBLE_EQ(obj->rotation, 0);
    // A step's own delay counts from the end of the step before.
    EXPECT_EQ(ends, (std::vector<double>{250, 500, 700}));
    EXPECT_EQ(scope.liveTweens(), 0u);
}

TEST(Sequences, EndWithTheScopeTheirRunningStepsTagOrAGoneTarget) {
    Loop loop;
    auto obj = std::make_shared<Rect>(10, 10);
    auto steps = [&](std::weak_ptr<TweenTarget> second) {
        // The third step has no tag and moves `y`, so a `y` still at 0 shows that the whole
        // sequence ended and not just the tagged step.
        return std::vector<SequenceStep>{{obj, TweenParams{.x = 50.0, .time = 100, .tag = "moveTransition"}},
                                         {second, TweenParams{.x = 80.0, .time = 100, .tag = "moveTransition"}},
                                         {obj, TweenParams{.y = 30.0, .time = 100}}};
    };
    {
        Scope scope(loop);
        scope.sequence(steps(obj));
        loop.advanceTo(150);  // in its second step
        // A sequence counts as one transition, however many steps are still to come.
        EXPECT_EQ(scope.liveTweens(), 1u);
    }
    loop.advanceTo(400);
    EXPECT_LT(obj->x, 80);
    EXPECT_DOUBLE_EQ(obj->y, 0);

    Scope scope(loop);
    obj->x = 0;
    scope.sequence(steps(obj));
    // The second sequence began at 400, so this is again 50 ms into its second step.
    loop.advanceTo(550);
    scope.cancelTag("moveTransition");
    loop.advanceTo(900);
    EXPECT_LT(obj->x, 80);
    EXPECT_DOUBLE_EQ(obj->y, 0);  // the third step never began

    auto gone = std::make_shared<Rect>(10, 10);
    obj->x = 0;
    scope.sequence(steps(gone));
    // Goes before the second step begins at 1000. The first step still reaches 50, then the
    // sequence ends there and does not skip to the third.
    gone.reset();
    loop.advanceTo(1300);
    EXPECT_DOUBLE_EQ(obj->x, 50);
    EXPECT_DOUBLE_EQ(obj->y, 0);
    EXPECT_EQ(scope.liveTweens(), 0u);
}
