#pragma once
// A row of objects shrunk at once and grown back one after another, each in 200 ms.
#include <vector>

#include "runtime/core/scope.h"
#include "runtime/display/display.h"

namespace pebble {

inline constexpr double popInRowStep = 200;

// waitMs 0 starts growing at once and returns no handle; otherwise the wait is `tmr_jellyScale`.
// Hidden objects take their turn like the others.
TimerHandle popInRow(Scope& scope, const std::vector<ObjectPtr>& row, double target = 0.8, double waitMs = 0);

}  // namespace pebble
