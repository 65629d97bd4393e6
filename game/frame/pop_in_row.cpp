/*
 * Shrinks a whole row at once, then gives each living object its own transition with a staggered
 * delay. The growth starts either directly or from a timer, and both routes go through growRow.
 */
#include "game/frame/pop_in_row.h"

#include <memory>

#include "game/frame/transition_tags.h"

namespace pebble {

namespace {
void growRow(Scope& scope, const std::vector<std::weak_ptr<DisplayObject>>& row, double target) {
    // Each one starts when the one before it ends: their delays are the steps before them.
    double delay = 0;
    for (const auto& w : row) {
        if (auto o = w.lock())
            scope.to(std::weak_ptr<TweenTarget>(o), TweenParams{.xScale = o->xScale < 0 ? -target : target,
                                                                .yScale = o->yScale < 0 ? -target : target,
                                                                .time = popInRowStep,
                                                                .delay = delay,
                                                                .easing = Easing::OutBack,
                                                                .tag = scaleTransition});
        // The delay advances even for an object that is gone, so the others keep their times: 0,
        // 200, 400 ms.
        delay += popInRowStep;
    }
}
}  // namespace

TimerHandle popInRow(Scope& scope, const std::vector<ObjectPtr>& row, double target, double waitMs) {
    std::vector<std::weak_ptr<DisplayObject>> weak;
    for (const auto& o : row) {
        if (o) {
            o->xScale *= 0.001;
            o->yScale *= 0.001;
        }
        // An empty entry is stored too, since it holds a place in the timing.
        weak.push_back(o);
    }
    if (waitMs <= 0) {
        growRow(scope, weak, target);
        return {};
    }
    // The callback uses the scope through this plain pointer, so the scope must outlive the wait.
    Scope* s = &scope;
    return scope.after(waitMs, [s, weak, target] { growRow(*s, weak, target); });
}

}  // namespace pebble
