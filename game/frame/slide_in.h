#pragma once
// Objects put outside an edge of the screen and moved to their places together after a wait.
#include <functional>
#include <vector>

#include "game/shell/services.h"
#include "runtime/core/scope.h"
#include "runtime/display/display.h"

namespace pebble {

enum class SlideEdge { Top, Bottom, Right };

// The group names the tag and the wait handle (`tmr_frameTransition`, `tmr_handTransition`,
// `tmr_moveTransition`).
enum class SlideGroup { Frame, Hand, Move };
const char* slideTag(SlideGroup g);

struct SlideItem {
    ObjectPtr obj;
    double restX = 0, restY = 0;
    SlideEdge from = SlideEdge::Top;
};

inline constexpr double slideInTime = 500;

// Returns the group's wait. onMove runs when the objects start moving (answers take taps from then).
TimerHandle slideIn(const Services& services, Scope& scope, const std::vector<SlideItem>& items, SlideGroup group,
                    std::function<void()> onMove = {});

}  // namespace pebble
