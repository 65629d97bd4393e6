#pragma once
// Every timer and transition belongs to a scope: a scene, or the app. Ending a scope cancels
// what it still has pending; a tag is cancelled only within the scope that asks. A scope may hold
// child scopes for parts of it that end on their own (a level's current puzzle): whatever the
// scope cancels or ends reaches its children too, while dropping a child ends only the child.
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
class SequenceHandle;  // below

struct TimerHandle {
    std::uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
};
struct TweenHandle {
    std::uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
};

class Scope;

// A handle on a scope kept by something that may outlive it (a board, a callback of another
// scope): it reads as empty once the scope has ended, never as a dangling pointer.
class ScopeRef {
public:
    ScopeRef() = default;
    Scope* get() const {
        auto p = self_.lock();
        return p ? *p : nullptr;
    }
    explicit operator bool() const { return get() != nullptr; }
    void reset() { self_.reset(); }

private:
    friend class Scope;
    explicit ScopeRef(std::weak_ptr<Scope* const> self) : self_(std::move(self)) {}
    std::weak_ptr<Scope* const> self_;
};

class Scope {
public:
    explicit Scope(Loop& loop, std::string name = {});
    ~Scope();
    Scope(const Scope&) = delete;
    Scope& operator=(const Scope&) = delete;

    const std::string& name() const { return name_; }
    Loop& loop() const { return loop_; }
    ScopeRef ref() const { return ScopeRef(self_); }

    // A new child of this scope, ended when the returned pointer goes (or with this scope).
    std::unique_ptr<Scope> child(std::string name = {});

    // A one-shot timer.
    TimerHandle after(double delayMs, std::function<void()> fn);
    // A counted timer (iterations > 0) or an endless one (iterations <= 0); fn gets the count from 1.
    // The k-th run is due at start + k * delay exactly.
    TimerHandle every(double delayMs, int iterations, std::function<void(int count)> fn);
    // Handles and tags reach into the children as well.
    void cancel(TimerHandle h);
    bool isPending(TimerHandle h) const;

    TweenHandle to(std::weak_ptr<TweenTarget> target, TweenParams params);
    void cancel(TweenHandle h);
    void cancelTag(const std::string& tag);
    bool isRunning(TweenHandle h) const;

    // Transitions one after another, each begun at the very time the one before ends. The
    // sequence ends with the scope, when it or its running step is cancelled (its tag included)
    // and when a step's target is gone. The handle follows the step that runs.
    SequenceHandle sequence(std::vector<SequenceStep> steps);
    // Stops whichever step of the sequence runs now; the steps after it never begin.
    void cancel(const SequenceHandle& h);
    bool isRunning(const SequenceHandle& h) const;

    // Cancels every timer and transition of this scope and of its children.
    void cancelAll();

    // This scope's own, children apart.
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
    void runStep(std::shared_ptr<std::vector<SequenceStep>> steps, std::size_t i,
                 std::shared_ptr<TweenHandle> running);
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
    std::shared_ptr<Scope* const> self_;  // what every ScopeRef of this scope watches
    Scope* parent_ = nullptr;
    std::set<Scope*> children_;
};

// One step of a sequence: a transition of its target, begun the moment the step before ends.
struct SequenceStep {
    std::weak_ptr<TweenTarget> target;
    TweenParams params;  // its own onComplete runs before the next step begins
};

// A sequence as a whole. Copies follow the same sequence; an empty handle stands for none.
class SequenceHandle {
public:
    // The step that runs now (or the last one that ran).
    TweenHandle step() const { return running_ ? *running_ : TweenHandle{}; }
    explicit operator bool() const { return running_ != nullptr; }

private:
    friend class Scope;
    std::shared_ptr<TweenHandle> running_;
};

// A wait that several owners share, one at a time: starting it again cancels the wait before, so
// that two never run one over the other. An owner that keeps the handle `start` gave may cancel
// it only while the slot still holds that wait, so it leaves alone a wait another owner started
// since. The slot empties itself as its wait runs (before the wait's own function) and cancels
// what it holds when it goes.
class WaitSlot {
public:
    WaitSlot() = default;
    ~WaitSlot() { cancel(); }
    WaitSlot(const WaitSlot&) = delete;
    WaitSlot& operator=(const WaitSlot&) = delete;

    // A one-shot wait in `scope`, in place of the one the slot held.
    TimerHandle start(Scope& scope, double delayMs, std::function<void()> fn);
    // A repeating one (see Scope::every); the slot holds it until it is cancelled or its last run.
    TimerHandle startEvery(Scope& scope, double delayMs, int iterations, std::function<void(int count)> fn);
    // Cancels whatever wait the slot holds.
    void cancel();
    // Cancels `mine` only while the slot still holds it.
    void cancel(TimerHandle mine);
    bool holds(TimerHandle h) const { return h && held_->timer.id == h.id; }
    bool pending() const;

private:
    struct Held {
        ScopeRef scope;
        TimerHandle timer;
    };
    // Shared with the running wait, which must not reach a slot that has gone.
    std::shared_ptr<Held> held_ = std::make_shared<Held>();
};

// What the live scopes still have pending, for tests to count. (Each scope samples its own running
// transitions at every frame.)
std::size_t liveScopeTimers();
std::size_t liveScopeTweens();

}  // namespace pebble
