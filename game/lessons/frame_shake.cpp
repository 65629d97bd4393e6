/*
 * Shakes a frame sideways by chaining tweens, each started by the completion of the one before,
 * with running_ holding the current one.
 */
#include "game/lessons/frame_shake.h"

#include <array>

namespace pebble {

namespace {
struct Leg {
    double dx, time;
};
// Offsets are from rest, not from the previous leg: a restX of 240 gives 220, then 260, then 240.
constexpr std::array<Leg, 3> legs{{{-20, 50}, {20, 100}, {0, 50}}};
}  // namespace

void FrameShake::start(Scope& scope, const ObjectPtr& frame, double restX) {
    if (!frame) return;
    scope.cancel(running_);
    leg(scope, frame, restX, 0);
}

void FrameShake::leg(Scope& scope, std::weak_ptr<TweenTarget> frame, double restX, std::size_t i) {
    if (i >= legs.size()) return;
    Scope* s = &scope;
    running_ = scope.to(frame, TweenParams{.x = restX + legs[i].dx,
                                           .time = legs[i].time,
                                           .onComplete = [this, s, frame, restX, i] { leg(*s, frame, restX, i + 1); }});
}

}  // namespace pebble
