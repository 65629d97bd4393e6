/*
 * Runs timers and transitions on the shared loop, each as an entry in its scope's map with one
 * loop event at a time. A transition passes from to through beginTween at its start, sample on the
 * frames between, and endTween at its end, while a repeating timer arms itself again at each
 * firing. Handles come from one counter for all scopes, so a cancel or query that finds no entry
 * here can search the children by id. WaitSlot keeps one timer of a scope and empties itself
 * before that timer's last callback.
 */
#include "runtime/core/scope.h"

#include <vector>

namespace pebble {
namespace {
std::uint64_t nextHandle = 1;
std::set<const Scope*>& scopes() {
    static std::set<const Scope*> s;
    return s;
}
}  // namespace

std::size_t liveScopeTimers() {
    std::size_t n = 0;
    for (auto* s : scopes()) n += s->liveTimers();
    return n;
}
std::size_t liveScopeTweens() {
    std::size_t n = 0;
    for (auto* s : scopes()) n += s->liveTweens();
    return n;
}

Scope::Scope(Loop& loop, std::string name) : loop_(loop), name_(std::move(name)), self_(std::make_shared<Scope* const>(this)) {
    scopes().insert(this);
    // Frames are wanted as long as a transition is listed, even one still waiting out its delay.
    frameListener_ = loop_.addFrameListener([this](double now) { sample(now); }, [this] { return !tweens_.empty(); });
}

Scope::~Scope() {
    self_.reset();
    cancelAll();
    // Children outliving this scope stay cancelled and stand alone.
    for (auto* c : children_) c->parent_ = nullptr;
    if (parent_) parent_->children_.erase(this);
    loop_.removeFrameListener(frameListener_);
    scopes().erase(this);
}

std::unique_ptr<Scope> Scope::child(std::string name) {
    // The caller owns the child; this scope keeps a bare pointer, which the child's destructor
    // takes out again.
    auto c = std::make_unique<Scope>(loop_, name.empty() ? name_ : std::move(name));
    c->parent_ = this;
    children_.insert(c.get());
    return c;
}

bool Scope::isPending(TimerHandle h) const {
    if (timers_.count(h.id)) return true;
    for (auto* c : children_)
        if (c->isPending(h)) return true;
    return false;
}

bool Scope::isRunning(TweenHandle h) const {
    if (tweens_.count(h.id)) return true;
    for (auto* c : children_)
        if (c->isRunning(h)) return true;
    return false;
}

TimerHandle Scope::after(double delayMs, std::function<void()> fn) {
    auto f = std::make_shared<std::function<void(int)>>([fn = std::move(fn)](int) { if (fn) fn(); });
    std::uint64_t id = nextHandle++;
    timers_.emplace(id, Timer{loop_.now(), delayMs < 0 ? 0 : delayMs, 1, 0, 0, std::move(f)});
    armTimer(id);
    return TimerHandle{id};
}

TimerHandle Scope::every(double delayMs, int iterations, std::function<void(int)> fn) {
    // A repeating timer with no delay would never let the clock move; it runs once a frame instead.
    if (delayMs <= 0) delayMs = Loop::kFrameMs;
    std::uint64_t id = nextHandle++;
    auto f = std::make_shared<std::function<void(int)>>(std::move(fn));
    timers_.emplace(id, Timer{loop_.now(), delayMs, iterations, 0, 0, std::move(f)});
    armTimer(id);
    return TimerHandle{id};
}

void Scope::armTimer(std::uint64_t id) {
    auto& t = timers_.at(id);
    // Counted from the start and not from the last firing, so rounding or lateness does not add
    // up: start 1000 and delay 250 give 1250, 1500 and 1750.
    double due = t.start + t.delay * (t.count + 1);
    t.event = loop_.at(due, [this, id] { fireTimer(id); });
}

void Scope::fireTimer(std::uint64_t id) {
    auto it = timers_.find(id);
    if (it == timers_.end()) return;
    Timer& t = it->second;
    t.event = 0;
    ++t.count;
    int count = t.count;
    auto fn = t.fn;  // keeps the callback alive while it runs, even if it cancels itself
    // With zero or negative iterations no firing is the last, and the timer repeats until
    // cancelled.
    bool last = t.iterations > 0 && t.count >= t.iterations;
    // Erasing or arming comes before the callback, so a callback that cancels its own timer also
    // takes back the next firing. Afterwards the entry may be gone, which is why count and fn were
    // copied out.
    if (last) {
        timers_.erase(it);
    } else {
        armTimer(id);
    }
    if (*fn) (*fn)(count);
}

void Scope::cancel(TimerHandle h) {
    auto it = timers_.find(h.id);
    if (it == timers_.end()) {
        for (auto* c : children_) c->cancel(h);
        return;
    }
    loop_.cancel(it->second.event);
    timers_.erase(it);
}

TweenHandle Scope::to(std::weak_ptr<TweenTarget> target, TweenParams params) {
    std::uint64_t id = nextHandle++;
    double start = loop_.now() + (params.delay > 0 ? params.delay : 0);
    if (params.time < 0) params.time = 0;
    auto& t = tweens_.emplace(id, Tween{std::move(target), std::move(params), start}).first->second;
    // Even without a delay the start goes through the loop, so the caller has its handle before
    // anything happens.
    t.event = loop_.at(start, [this, id] { beginTween(id); });
    return TweenHandle{id};
}

void Scope::beginTween(std::uint64_t id) {
    auto it = tweens_.find(id);
    if (it == tweens_.end()) return;
    Tween& t = it->second;
    auto target = t.target.lock();
    if (!target) {
        tweens_.erase(it);
        return;
    }
    // Read when the delay is over, so the transition sets out from wherever the target stands by
    // then, not from where it stood when to was called.
    for (int i = 0; i < kPropCount; ++i) t.from[i] = target->prop(static_cast<Prop>(i));
    t.begun = true;
    t.event = loop_.at(t.start + t.params.time, [this, id] { endTween(id); });
}

void Scope::apply(Tween& t, double progress) {
    auto target = t.target.lock();
    if (!target) return;
    double e = ease(t.params.easing, progress);
    auto goals = t.params.targets();
    for (int i = 0; i < kPropCount; ++i) {
        if (!goals[i]) continue;
        // From 100 to 200, e 0.25 gives 125, and an overshooting e of 1.088 gives 208.8.
        target->setProp(static_cast<Prop>(i), t.from[i] + (*goals[i] - t.from[i]) * e);
    }
}

void Scope::endTween(std::uint64_t id) {
    auto it = tweens_.find(id);
    if (it == tweens_.end()) return;
    // Taken off the map first, so the completion sees this transition as ended and may start or
    // cancel others.
    Tween t = std::move(it->second);
    tweens_.erase(it);
    apply(t, 1.0);
    // A target that is gone gets no completion, so a sequence waiting on this step goes no
    // further.
    if (t.params.onComplete && !t.target.expired()) t.params.onComplete();
}

SequenceHandle Scope::sequence(std::vector<SequenceStep> steps) {
    if (steps.empty()) return {};
    SequenceHandle h;
    h.running_ = std::make_shared<TweenHandle>();
    runStep(std::make_shared<std::vector<SequenceStep>>(std::move(steps)), 0, h.running_);
    return h;
}

// Each step starts when the one before it ends. Its handle overwrites the shared one, so the
// SequenceHandle given out at the beginning follows the current step. The last step keeps its own
// completion unwrapped.
void Scope::runStep(std::shared_ptr<std::vector<SequenceStep>> steps, std::size_t i,
                    std::shared_ptr<TweenHandle> running) {
    const SequenceStep& step = (*steps)[i];
    TweenParams params = step.params;
    if (i + 1 < steps->size()) {
        // Called only by this scope's own transition ending, so the scope is alive.
        params.onComplete = [this, steps, i, running, own = std::move(params.onComplete)] {
            if (own) own();
            runStep(steps, i + 1, running);
        };
    }
    *running = to(step.target, std::move(params));
}

void Scope::cancel(const SequenceHandle& h) { cancel(h.step()); }

bool Scope::isRunning(const SequenceHandle& h) const { return isRunning(h.step()); }

void Scope::sample(double now) {
    for (auto& [id, t] : tweens_) {
        // Until beginTween has filled in the starting values there is nothing to move from.
        if (!t.begun) continue;
        // Start 200, time 400 and now 300 give 0.25; a time of 0 counts as finished and avoids the
        // division.
        double p = t.params.time <= 0 ? 1.0 : (now - t.start) / t.params.time;
        if (p > 1) p = 1;
        apply(t, p);
    }
}

void Scope::cancel(TweenHandle h) {
    auto it = tweens_.find(h.id);
    if (it == tweens_.end()) {
        for (auto* c : children_) c->cancel(h);
        return;
    }
    loop_.cancel(it->second.event);
    tweens_.erase(it);
}

void Scope::cancelTag(const std::string& tag) {
    // Ids are gathered first because cancel erases from the map being walked.
    std::vector<std::uint64_t> ids;
    for (auto& [id, t] : tweens_) {
        if (t.params.tag == tag) ids.push_back(id);
    }
    for (auto id : ids) cancel(TweenHandle{id});
    for (auto* c : children_) c->cancelTag(tag);
}

// Nothing cancelled here runs its completion, and targets stay at the values last applied.
void Scope::cancelAll() {
    for (auto& [id, t] : timers_) loop_.cancel(t.event);
    timers_.clear();
    for (auto& [id, t] : tweens_) loop_.cancel(t.event);
    tweens_.clear();
    for (auto* c : children_) c->cancelAll();
}

TimerHandle WaitSlot::start(Scope& scope, double delayMs, std::function<void()> fn) {
    cancel();
    std::weak_ptr<Held> slot = held_;
    held_->scope = scope.ref();
    held_->timer = scope.after(delayMs, [slot, fn = std::move(fn)] {
        // Emptied before fn runs, so fn can start a new wait in this slot without having it wiped
        // afterwards.
        if (auto h = slot.lock()) *h = {};
        if (fn) fn();
    });
    return held_->timer;
}

TimerHandle WaitSlot::startEvery(Scope& scope, double delayMs, int iterations, std::function<void(int)> fn) {
    cancel();
    std::weak_ptr<Held> slot = held_;
    held_->scope = scope.ref();
    held_->timer = scope.every(delayMs, iterations, [slot, iterations, fn = std::move(fn)](int count) {
        // Until the last firing, and throughout an endless series, the slot keeps the handle so
        // that the timer can still be cancelled.
        if (iterations > 0 && count >= iterations)
            if (auto h = slot.lock()) *h = {};
        if (fn) fn(count);
    });
    return held_->timer;
}

void WaitSlot::cancel() {
    if (Scope* s = held_->scope.get()) s->cancel(held_->timer);
    *held_ = {};
}

void WaitSlot::cancel(TimerHandle mine) {
    if (holds(mine)) cancel();
}

// Asks the scope as well, since its cancelAll can drop the timer without telling the slot.
bool WaitSlot::pending() const {
    Scope* s = held_->scope.get();
    return s && s->isPending(held_->timer);
}

}  // namespace pebble
