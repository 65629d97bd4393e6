#pragma once
// The bounce of a right answer or a selection: up to a peak scale and back to the base, 100 ms
// each way, no tag.

#include "runtime/core/scope.h"
#include "runtime/display/display.h"

namespace pebble {

inline constexpr double tapBounceStep = 100;

void tapBounce(Scope& scope, const ObjectPtr& obj, double base, double peak);

// A base and a peak scale, as the kinds keep them.
struct BounceScale {
    double base, peak;
    bool operator==(const BounceScale&) const = default;
};

}  // namespace pebble
