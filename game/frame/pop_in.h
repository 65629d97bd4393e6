#pragma once
// Growing an object into place with a small overshoot. The level form hides the object and
// waits on a timer of the level's own; the menu and lesson form keeps it visible and lets the
// transition carry the delay. Both take any scope, so menus and lessons use them too.
#include <optional>
#include <string>

#include "game/frame/level_table.h"
#include "runtime/core/scope.h"
#include "runtime/display/display.h"

namespace pebble {

inline constexpr double popInTime = 500;

// Level form, with the level's rule (its row in the level table). Returns the wait (`tmr_jellyScale`), or no handle when the object was left alone.
TimerHandle popIn(Scope& scope, const ObjectPtr& obj, double delayMs, const PopInRule& rule,
                  std::optional<double> target = std::nullopt);

// Menu and lesson form: shrunk at once, grown after the delay to the target (by default the scale
// it had) over the duration.
TweenHandle popInMenu(Scope& scope, const ObjectPtr& obj, double delayMs = 0,
                      std::optional<double> target = std::nullopt, double durationMs = popInTime);

}  // namespace pebble
