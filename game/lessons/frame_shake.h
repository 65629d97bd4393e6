#pragma once
// The wrong pick's shake of a quiz frame: 20 units left of rest, 20 right, back, over 50, 100 and
// 50 ms. A new shake of the frame replaces the one still running, so the frame always ends at rest.
#include "runtime/core/scope.h"
#include "runtime/display/display.h"

namespace pebble {

class FrameShake {
public:
    void start(Scope& scope, const ObjectPtr& frame, double restX);

private:
    void leg(Scope& scope, std::weak_ptr<TweenTarget> frame, double restX, std::size_t i);
    TweenHandle running_;
};

}  // namespace pebble
