#pragma once
// The one event loop: a clock in milliseconds, an ordered queue of things due, and frames at
// 30 a second. Headless, the clock is virtual and moves only when asked; in the window it follows
// real time. Whatever is due at t runs with the clock reading t, so chained waits never drift.
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <unordered_map>
#include <vector>

namespace pebble {

// Something outside the queue that has work due at known times (headless audio, for one).
class EventSource {
public:
    virtual ~EventSource() = default;
    virtual std::optional<double> nextDue() const = 0;
    virtual void runDue(double now) = 0;
};

class Loop {
public:
    using Id = std::uint64_t;
    static constexpr double kFrameMs = 1000.0 / 30.0;

    Loop();

    double now() const { return now_; }
    std::uint64_t frameCount() const { return frames_; }

    // Runs fn once when the clock reaches `due` (at once, in order, if due is already past).
    Id at(double due, std::function<void()> fn);
    void cancel(Id id);
    bool isScheduled(Id id) const { return index_.count(id) != 0; }
    std::size_t scheduledCount() const { return queue_.size(); }

    // When the next timer or source is due (frames aside); nothing when nothing is waiting.
    std::optional<double> nextDue() const;
    // When the next frame falls (frames sample transitions, so only running ones need it).
    double nextFrameTime() const { return nextFrame_; }
    // Whether a frame listener has work for the next frame (a scope with a transition pending):
    // the window sleeps through frames that none of them wants.
    bool framesWanted() const;

    void addSource(EventSource* source);
    void removeSource(EventSource* source);

    // Called once per frame, after everything due at that time. `wanted` tells whether the
    // listener has work for the next frame; without it the listener never asks for one.
    Id addFrameListener(std::function<void(double now)> fn, std::function<bool()> wanted = {});
    void removeFrameListener(Id id);

    // Runs everything due up to and including t, frames included, and leaves the clock at t.
    void advanceTo(double t);
    void advanceBy(double ms) { advanceTo(now_ + ms); }
    // Runs what is due now without moving the clock (after a touch, for instance).
    void runDueNow() { advanceTo(now_); }

    bool stopRequested() const { return stop_; }
    void requestStop() { stop_ = true; }

private:
    struct Key {
        double due;
        Id seq;
        bool operator<(const Key& o) const { return due < o.due || (due == o.due && seq < o.seq); }
    };
    double now_ = 0;
    double nextFrame_ = 0;
    std::uint64_t frames_ = 0;
    Id nextId_ = 1;
    bool stop_ = false;
    std::map<Key, std::function<void()>> queue_;
    std::unordered_map<Id, Key> index_;
    std::vector<EventSource*> sources_;
    struct FrameListener {
        Id id;
        std::function<void(double)> fn;  // empty once removed
        std::function<bool()> wanted;
    };
    std::vector<FrameListener> frameListeners_;
};

}  // namespace pebble
