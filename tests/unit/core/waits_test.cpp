// The two ways to wait on something that runs in steps or is shared: a sequence's handle, which
// stops whichever step runs, and a wait slot, which holds one wait at a time for several owners.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "runtime/core/scope.h"
#include "runtime/display/display.h"

using namespace pebble;

namespace {
// Three steps of 100 ms: x to 10, then to 20, then y to 5.
std::vector<SequenceStep> threeSteps(const std::shared_ptr<Rect>& obj) {
    return {{obj, TweenParams{.x = 10.0, .time = 100}},
            {obj, TweenParams{.x = 20.0, .time = 100}},
            {obj, TweenParams{.y = 5.0, .time = 100}}};
}
}  // namespace

TEST(SequenceHandle, CancellingItStopsWhicheverStepRunsAndNothingAfterIt) {
    struct Case {
        double cancelAt;
        double wantX, wantY;  // where the object stays
    };
    // At 150 the second step runs, at 250 the third; the first is cut at its start.
    for (const Case& c : {Case{0, 0, 0}, Case{150, -1, 0}, Case{250, 20, -1}}) {
        SCOPED_TRACE(c.cancelAt);
        Loop loop;
        Scope scope(loop);
        auto obj = std::make_shared<Rect>(10, 10);
        SequenceHandle h = scope.sequence(threeSteps(obj));
        const SequenceHandle copy = h;  // follows the same sequence
        loop.advanceTo(c.cancelAt);
        EXPECT_TRUE(scope.isRunning(copy));
        scope.cancel(copy);
        EXPECT_FALSE(scope.isRunning(h));
        EXPECT_EQ(scope.liveTweens(), 0u);
        const double x = obj->x, y = obj->y;
        loop.advanceTo(1000);
        EXPECT_DOUBLE_EQ(obj->x, x);
        EXPECT_DOUBLE_EQ(obj->y, y);
        if (c.wantX >= 0) {
            EXPECT_DOUBLE_EQ(obj->x, c.wantX);
        }
        if (c.wantY >= 0) {
            EXPECT_DOUBLE_EQ(obj->y, c.wantY);
        }
    }
}

TEST(SequenceHandle, AFinishedOrEmptySequenceIsHarmlessToCancel) {
    Loop loop;
    Scope scope(loop);
    auto obj = std::make_shared<Rect>(10, 10);
    SequenceHandle h = scope.sequence(threeSteps(obj));
    loop.advanceTo(300);
    EXPECT_DOUBLE_EQ(obj->y, 5);
    EXPECT_FALSE(scope.isRunning(h));
    // A transition begun after it is not the sequence's: cancelling the sequence leaves it.
    TweenHandle other = scope.to(obj, TweenParams{.x = 0.0, .time = 100});
    scope.cancel(h);
    EXPECT_TRUE(scope.isRunning(other));
    SequenceHandle none = scope.sequence({});
    EXPECT_FALSE(none);
    scope.cancel(none);
    EXPECT_TRUE(scope.isRunning(other));
}

TEST(WaitSlot, StartingAgainCancelsTheWaitBeforeAndTheSlotEmptiesAsItsWaitRuns) {
    Loop loop;
    Scope scope(loop);
    WaitSlot slot;
    std::vector<int> ran;
    TimerHandle first = slot.start(scope, 100, [&] { ran.push_back(1); });
    loop.advanceTo(50);
    TimerHandle second = slot.start(scope, 100, [&] {
        EXPECT_FALSE(slot.pending());  // empty before its own function runs
        ran.push_back(2);
    });
    EXPECT_FALSE(scope.isPending(first));
    EXPECT_TRUE(slot.holds(second));
    EXPECT_FALSE(slot.holds(first));
    loop.advanceTo(149);
    EXPECT_TRUE(ran.empty());
    loop.advanceTo(150);
    EXPECT_EQ(ran, std::vector<int>{2});
    EXPECT_FALSE(slot.holds(second));
    EXPECT_EQ(scope.liveTimers(), 0u);
}

TEST(WaitSlot, AnOwnerCancelsOnlyWhileTheSlotHoldsItsWait) {
    Loop loop;
    Scope app(loop);
    WaitSlot slot;
    int heardA = 0, heardB = 0;
    // Owner A's wait, then owner B's in its place: A cancelling its own leaves B's alone.
    TimerHandle a = slot.start(app, 100, [&] { ++heardA; });
    TimerHandle b = slot.start(app, 100, [&] { ++heardB; });
    slot.cancel(a);
    EXPECT_TRUE(slot.pending());
    // An owner that never started one (an empty handle) cancels nothing either.
    slot.cancel(TimerHandle{});
    EXPECT_TRUE(slot.pending());
    slot.cancel(b);
    EXPECT_FALSE(slot.pending());
    loop.advanceTo(500);
    EXPECT_EQ(heardA + heardB, 0);
    // After its wait ran, its owner's late cancel touches a newer one no more than before.
    TimerHandle c = slot.start(app, 100, [&] { ++heardA; });
    loop.advanceTo(600);
    TimerHandle d = slot.start(app, 100, [&] { ++heardB; });
    slot.cancel(c);
    loop.advanceTo(700);
    EXPECT_EQ(heardA, 1);
    EXPECT_EQ(heardB, 1);
    EXPECT_FALSE(slot.holds(d));
}

TEST(WaitSlot, RepeatsUntilCancelledAndOutlivesOrDiesWithItsScopeSafely) {
    Loop loop;
    std::vector<int> counts;
    {
        Scope scope(loop);
        WaitSlot slot;
        slot.startEvery(scope, 100, 0, [&](int n) { counts.push_back(n); });
        loop.advanceTo(250);
        slot.cancel();
        loop.advanceTo(600);
        EXPECT_EQ(counts, (std::vector<int>{1, 2}));
        // A counted one empties the slot at its last run.
        slot.startEvery(scope, 100, 2, [&](int n) { counts.push_back(10 + n); });
        loop.advanceTo(800);
        EXPECT_EQ(counts, (std::vector<int>{1, 2, 11, 12}));
        EXPECT_FALSE(slot.pending());
        // The slot going takes its wait with it.
        {
            WaitSlot gone;
            gone.start(scope, 100, [&] { counts.push_back(99); });
        }
        loop.advanceTo(1000);
        EXPECT_EQ(scope.liveTimers(), 0u);
    }
    // A slot whose scope has ended holds nothing and cancels harmlessly.
    WaitSlot slot;
    {
        Scope scope(loop);
        slot.start(scope, 100, [&] { counts.push_back(99); });
    }
    EXPECT_FALSE(slot.pending());
    slot.cancel();
    loop.advanceTo(2000);
    EXPECT_EQ(counts, (std::vector<int>{1, 2, 11, 12}));
}
