/*
 * Moves time forward by repeatedly picking the earliest of the queue's head, the sources and the
 * next frame, and running it with the clock set to its time. Each round looks these up afresh, so
 * callbacks may add or cancel timers as they run. The queue is ordered by due time and then by id,
 * while the index leads from an id to its queue key; the two must change together.
 */
#include "runtime/core/loop.h"

#include <algorithm>
#include <limits>

namespace pebble {

Loop::Loop() { nextFrame_ = kFrameMs; }

Loop::Id Loop::at(double due, std::function<void()> fn) {
    Id id = nextId_++;
    // A past time is raised to now: with the clock at 500, a timer asked for 200 is queued at 500,
    // behind those already waiting there.
    Key k{std::max(due, now_), id};
    queue_.emplace(k, std::move(fn));
    index_.emplace(id, k);
    return id;
}

void Loop::cancel(Id id) {
    auto it = index_.find(id);
    if (it == index_.end()) return;
    queue_.erase(it->second);
    index_.erase(it);
}

std::optional<double> Loop::nextDue() const {
    std::optional<double> due;
    if (!queue_.empty()) due = queue_.begin()->first.due;
    for (EventSource* s : sources_) {
        if (auto d = s->nextDue(); d && (!due || *d < *due)) due = *d;
    }
    return due;
}

void Loop::addSource(EventSource* source) { sources_.push_back(source); }

void Loop::removeSource(EventSource* source) {
    sources_.erase(std::remove(sources_.begin(), sources_.end(), source), sources_.end());
}

Loop::Id Loop::addFrameListener(std::function<void(double)> fn, std::function<bool()> wanted) {
    Id id = nextId_++;
    frameListeners_.push_back(FrameListener{id, std::move(fn), std::move(wanted)});
    return id;
}

void Loop::removeFrameListener(Id id) {
    for (auto& l : frameListeners_) {
        // Removed lazily: a listener may remove itself while running.
        if (l.id == id) {
            l.fn = nullptr;
            l.wanted = nullptr;
        }
    }
}

bool Loop::framesWanted() const {
    return std::any_of(frameListeners_.begin(), frameListeners_.end(),
                       [](const FrameListener& l) { return l.wanted && l.wanted(); });
}

void Loop::advanceTo(double t) {
    if (t < now_) t = now_;
    for (;;) {
        constexpr double inf = std::numeric_limits<double>::infinity();
        double queued = queue_.empty() ? inf : queue_.begin()->first.due;
        double sourced = inf;
        EventSource* source = nullptr;
        for (EventSource* s : sources_) {
            if (auto d = s->nextDue(); d && *d < sourced) {
                sourced = std::max(*d, now_);
                source = s;
            }
        }
        double next = std::min({queued, sourced, nextFrame_});
        if (next > t) break;
        now_ = std::max(now_, next);
        // Ties go to the queue, then to a source, then to the frame, so a frame at 1000 ms sees
        // what a timer due at 1000 ms has done.
        if (queued <= sourced && queued <= nextFrame_) {
            auto it = queue_.begin();
            // Taken out of both maps before the call, so the callback finds its own id no longer
            // scheduled.
            auto fn = std::move(it->second);
            index_.erase(it->first.seq);
            queue_.erase(it);
            if (fn) fn();
        } else if (source && sourced <= nextFrame_) {
            source->runDue(now_);
        } else {
            ++frames_;
            // From the count, not by adding up, so that frame 30 falls on 1000 ms exactly.
            nextFrame_ = static_cast<double>(frames_ + 1) * 1000.0 / 30.0;
            // Listeners added during a frame wait for the next one.
            std::size_t n = frameListeners_.size();
            for (std::size_t i = 0; i < n; ++i) {
                if (frameListeners_[i].fn) {
                    // A copy is called because the listener may remove itself, which empties the
                    // stored function, or add another, which can move the vector's storage.
                    auto fn = frameListeners_[i].fn;
                    fn(now_);
                }
            }
            frameListeners_.erase(std::remove_if(frameListeners_.begin(), frameListeners_.end(),
                                                 [](const FrameListener& l) { return !l.fn; }),
                                  frameListeners_.end());
        }
    }
    now_ = t;
}

}  // namespace pebble
