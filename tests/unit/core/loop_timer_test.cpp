#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "runtime/core/loop.h"
#include "runtime/core/scope.h"
#include "runtime/display/display.h"

using namespace pebble;

TEST(Timers, RunWithTheClockAtTheirDueTimeAndChainsDoNotDrift) {
    Loop loop;
    Scope scope(loop);
    std::vector<double> seen;
    // A chain of 300 ms waits, each started from inside the previous one.
    std::function<void()> step = [&] {
        seen.push_back(loop.now());
        if (seen.size() < 100) scope.after(300, step);
    };
    scope.after(300, step);
    loop.advanceTo(40'000);
    ASSERT_EQ(seen.size(), 100u);
    for (size_t i = 0; i < seen.size(); ++i) EXPECT_DOUBLE_EQ(seen[i], 300.0 * (i + 1));
}

TEST(Timers, CountedEndlessAndCancelled) {
    Loop loop;
    Scope scope(loop);
    std::vector<std::pair<int, double>> counted;
    scope.every(250, 3, [&](int n) { counted.emplace_back(n, loop.now()); });
    int endless = 0;
    auto forever = scope.every(100, 0, [&](int) { ++endless; });
    int cancelled = 0;
    auto gone = scope.after(50, [&] { ++cancelled; });
    scope.cancel(gone);
    scope.cancel(gone);  // twice is harmless
    loop.advanceTo(1000);
    EXPECT_EQ(counted, (std::vector<std::pair<int, double>>{{1, 250}, {2, 500}, {3, 750}}));
    EXPECT_EQ(endless, 10);
    EXPECT_EQ(cancelled, 0);
    scope.cancel(forever);
    loop.advanceTo(2000);
    EXPECT_EQ(endless, 10);
    EXPECT_EQ(scope.liveTimers(), 0u);
}

TEST(Timers, SameDueTimeRunInOrderOfCreationAndATimerMayCancelItsNeighbour) {
    Loop loop;
    Scope scope(loop);
    std::vector<int> order;
    TimerHandle second;
    scope.after(100, [&] {
        order.push_back(1);
        scope.cancel(second);
    });
    second = scope.after(100, [&] { order.push_back(2); });
    scope.after(100, [&] { order.push_back(3); });
    loop.advanceTo(100);
    EXPECT_EQ(order, (std::vector<int>{1, 3}));
}

TEST(Timers, EndingAScopeCancelsOnlyItsOwn) {
    Loop loop;
    Scope app(loop, "app");
    int appRuns = 0, sceneRuns = 0;
    app.after(100, [&] { ++appRuns; });
    {
        Scope scene(loop, "scene");
        scene.after(100, [&] { ++sceneRuns; });
        scene.every(10, 0, [&](int) { ++sceneRuns; });
    }
    loop.advanceTo(500);
    EXPECT_EQ(appRuns, 1);
    EXPECT_EQ(sceneRuns, 0);
    EXPECT_EQ(loop.scheduledCount(), 0u);
}

TEST(Timers, AHandleOnAScopeGoesEmptyWhenTheScopeEnds) {
    Loop loop;
    ScopeRef ref;
    EXPECT_FALSE(ref);
    int ran = 0;
    {
        auto scope = std::make_unique<Scope>(loop);
        ref = scope->ref();
        ASSERT_EQ(ref.get(), scope.get());
        ref.get()->after(10, [&] { ++ran; });
    }
    // Whoever kept the handle finds nothing to cancel on, rather than freed memory.
    EXPECT_FALSE(ref);
    EXPECT_EQ(ref.get(), nullptr);
    loop.advanceTo(100);
    EXPECT_EQ(ran, 0);
}

TEST(Timers, AChildScopeEndsAloneOrWithItsParent) {
    Loop loop;
    auto scene = std::make_unique<Scope>(loop, "scene");
    std::vector<std::string> ran;
    auto dropped = scene->child();
    auto kept = scene->child();
    dropped->after(10, [&] { ran.push_back("dropped"); });
    kept->after(10, [&] { ran.push_back("kept"); });
    scene->after(10, [&] { ran.push_back("scene"); });
    dropped.reset();  // ends only the child
    loop.advanceTo(10);
    EXPECT_EQ(ran, (std::vector<std::string>{"kept", "scene"}));

    // The parent's handles, tags and cancelAll reach into its children.
    auto obj = std::make_shared<Rect>(10, 10);
    TimerHandle h = kept->after(10, [&] { ran.push_back("cancelled by handle"); });
    EXPECT_TRUE(scene->isPending(h));
    scene->cancel(h);
    EXPECT_FALSE(kept->isPending(h));
    TweenHandle tagged = kept->to(obj, TweenParams{.x = 50.0, .time = 100, .tag = "slide"});
    TweenHandle other = kept->to(obj, TweenParams{.alpha = 0.0, .time = 100});
    EXPECT_TRUE(scene->isRunning(tagged));
    scene->cancelTag("slide");
    EXPECT_FALSE(kept->isRunning(tagged));
    EXPECT_TRUE(kept->isRunning(other));
    scene->cancelAll();
    EXPECT_EQ(kept->liveTweens(), 0u);

    // A child left behind by its ended parent is cancelled and stands alone.
    kept->after(10, [&] { ran.push_back("cancelled with the parent"); });
    scene.reset();
    kept->after(10, [&] { ran.push_back("after the parent"); });
    loop.advanceTo(100);
    EXPECT_EQ(ran, (std::vector<std::string>{"kept", "scene", "after the parent"}));
    kept.reset();
    EXPECT_EQ(loop.scheduledCount(), 0u);
}

TEST(Loop, FramesComeThirtyASecond) {
    Loop loop;
    std::vector<double> frames;
    loop.addFrameListener([&](double t) { frames.push_back(t); });
    loop.advanceTo(1000);
    ASSERT_EQ(frames.size(), 30u);
    EXPECT_NEAR(frames.front(), 1000.0 / 30, 1e-9);
    EXPECT_NEAR(frames.back(), 1000.0, 1e-6);
}

// The window sleeps through frames nobody wants: frames are wanted while a transition is pending
// in some scope (also one still waiting for its delay), and no longer once it ended or its scope
// did; a timer alone wants none.
TEST(Loop, FramesAreWantedOnlyWhileATransitionIsPending) {
    Loop loop;
    auto obj = std::make_shared<Rect>(10, 10);
    auto scope = std::make_unique<Scope>(loop);
    scope->after(500, [] {});
    EXPECT_FALSE(loop.framesWanted());
    scope->to(obj, TweenParams{.x = 100.0, .time = 200, .delay = 100});
    EXPECT_TRUE(loop.framesWanted());
    loop.advanceTo(300);
    EXPECT_FALSE(loop.framesWanted());
    auto child = scope->child();
    child->to(obj, TweenParams{.x = 0.0, .time = 200});
    EXPECT_TRUE(loop.framesWanted());
    scope.reset();  // ends the child's transition with it
    EXPECT_FALSE(loop.framesWanted());
}
