#include "game/frame/tap_bounce.h"

namespace pebble {

void tapBounce(Scope& scope, const ObjectPtr& obj, double base, double peak) {
    if (!obj) return;
    double sx = obj->xScale < 0 ? -1 : 1, sy = obj->yScale < 0 ? -1 : 1;
    // The way back starts from the peak itself, once the way up has ended.
    scope.sequence({{obj, TweenParams{.xScale = peak * sx, .yScale = peak * sy, .time = tapBounceStep}},
                    {obj, TweenParams{.xScale = base * sx, .yScale = base * sy, .time = tapBounceStep}}});
}

}  // namespace pebble
