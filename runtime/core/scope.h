#pragma once
// Every timer and transition belongs to a scope: a scene, or the app. Ending a scope cancels
// what it still has pending; a tag is cancelled only within the scope that asks.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

#include "runtime/core/loop.h"
#include "runtime/core/tween.h"

namespace pebble {

struct SequenceStep;  // below

struct TimerHandle {
    std::uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
};
struct TweenHandle {
    std::uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
};

class Scope {
public:
    explicit Scope(Loop& loop, std::string name = {});
    ~Scope();
    Scope(const Scope&) = delete;
    Scope& operator=(const Scope&) = delete;

    const std::string& name() const { return name_; }
    Loop& loop() const { return loop_; }

    // A one-shot timer.
    TimerHandle after(double delayMs, std::function<void()> fn);
    // A counted timer (iterations > 0) or an endless one (iterations <= 0); fn gets the count from 1.
    // The k-th run is due at start + k * delay exactly.
    TimerHandle every(double delayMs, int iterations, std::function<void(int count)> fn);
    void cancel(TimerHandle h);
    bool isPending(TimerHandle h) const { return timers_.count(h.id) != 0; }

    TweenHandle to(std::weak_ptr<TweenTarget> target, TweenParams params);
    void cancel(TweenHandle h);
    void cancelTag(const std::string& tag);
    bool isRunning(TweenHandle h) const { return tweens_.count(h.id) != 0; }

    // Transitions one after another, each begun at the very time the one before ends. The
    // sequence ends with the scope, when the running step is cancelled (its tag included) and
    // when a step's target is gone. Returns the first step's handle.
    TweenHandle sequence(std::vector<SequenceStep> steps);

    // Cancels every timer and transition of this scope.
    void cancelAll();

    std::size_t liveTimers() const { return timers_.size(); }
    std::size_t liveTweens() const { return tweens_.size(); }

    // Brings every running transition of this scope to its value at the clock's time.
    void sample(double now);

private:
    struct Timer {
        double start;
        double delay;
        int iterations;  // <= 0: endless
        int count = 0;
        Loop::Id event = 0;
        std::shared_ptr<std::function<void(int)>> fn;
    };
    struct Tween {
        std::weak_ptr<TweenTarget> target;
        TweenParams params;
        double start;  // after the delay
        bool begun = false;
        std::array<double, kPropCount> from{};
        Loop::Id event = 0;
    };
    TweenHandle runStep(std::shared_ptr<std::vector<SequenceStep>> steps, std::size_t i);
    void armTimer(std::uint64_t id);
    void fireTimer(std::uint64_t id);
    void beginTween(std::uint64_t id);
    void endTween(std::uint64_t id);
    static void apply(Tween& t, double progress);

    Loop& loop_;
    std::string name_;
    std::map<std::uint64_t, Timer> timers_;
    std::map<std::uint64_t, Tween> tweens_;
    Loop::Id frameListener_ = 0;
    std::shared_ptr<bool> alive_;
};

// One step of a sequence: a transition of its target, begun the moment the step before ends.
struct SequenceStep {
    std::weak_ptr<TweenTarget> target;
    TweenParams params;  // its own onComplete runs before the next step begins
};

// What the live scopes still have pending, for tests to count. (Each scope samples its own running
// transitions at every frame.)
std::size_t liveScopeTimers();
std::size_t liveScopeTweens();

}  // namespace pebble
