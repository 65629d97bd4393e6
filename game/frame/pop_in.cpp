/*
 * Two ways of growing an object to its scale, both ending in an overshooting transition tagged
 * scaleTransition. popIn hides the object, waits on a timer and shrinks it only when the timer
 * fires; popInMenu shrinks it immediately and leaves the delay to the transition.
 */
#include "game/frame/pop_in.h"

#include <algorithm>

#include "game/frame/transition_tags.h"

namespace pebble {

namespace {
double signOf(double v) { return v < 0 ? -1 : 1; }
}  // namespace

TimerHandle popIn(Scope& scope, const ObjectPtr& obj, double delayMs, const PopInRule& rule,
                  std::optional<double> target) {
    if (!obj) return {};
    if (rule.onlyIfVisible && obj->alpha != 1) return {};
    double to = target.value_or(rule.target);
    double wait = rule.fixedDelay ? 500 : std::max(0.0, delayMs);
    obj->alpha = 0;
    // The wait doesn't keep the object alive; if it is gone by then, the callback does nothing.
    // The scope is held by plain pointer and must still exist when the timer fires.
    std::weak_ptr<DisplayObject> weak = obj;
    Scope* s = &scope;
    return scope.after(wait, [weak, s, to] {
        auto o = weak.lock();
        if (!o) return;
        o->alpha = 1;
        // Shrinking to a thousandth instead of zero keeps the sign for signOf: -0.35 becomes
        // -0.00035 and grows back to -0.35.
        o->xScale *= 0.001;
        o->yScale *= 0.001;
        s->to(std::weak_ptr<TweenTarget>(o), TweenParams{.xScale = to * signOf(o->xScale),
                                                         .yScale = to * signOf(o->yScale),
                                                         .time = popInTime,
                                                         .easing = Easing::OutBack,
                                                         .tag = scaleTransition});
    });
}

TweenHandle popInMenu(Scope& scope, const ObjectPtr& obj, double delayMs, std::optional<double> target,
                      double durationMs) {
    if (!obj) return {};
    // The end scales are read before the shrink below; afterwards the default would be the tiny
    // scale.
    double toX = target ? *target * signOf(obj->xScale) : obj->xScale;
    double toY = target ? *target * signOf(obj->yScale) : obj->yScale;
    obj->xScale *= 0.001;
    obj->yScale *= 0.001;
    return scope.to(std::weak_ptr<TweenTarget>(obj), TweenParams{.xScale = toX,
                                                                 .yScale = toY,
                                                                 .time = durationMs,
                                                                 .delay = std::max(0.0, delayMs),
                                                                 .easing = Easing::OutBack,
                                                                 .tag = scaleTransition});
}

}  // namespace pebble
