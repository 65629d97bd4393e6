#pragma once
// The count that floats up from the basket: white digits that drift up and to the left while they
// fade, and go after their life. It stands above every scene and outlives the step that made it,
// so it always goes away by itself.
#include <memory>
#include <string>

#include "game/shell/services.h"
#include "runtime/display/display.h"

namespace pebble {

inline constexpr double countLabelDrift = 2000;
inline constexpr double countLabelFade = 250;

std::shared_ptr<Text> newDialog(const Services& services, const std::string& text, double lifeMs, double x, double y);

}  // namespace pebble
