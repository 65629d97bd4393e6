#pragma once
// The colours a piece, a blank or a wagon is named by, and the fill each name is drawn with.
#include <optional>
#include <string>

#include "runtime/display/geometry.h"

namespace pebble {

// "red", "green", "blue", "yellow", "pink", "black", "brown", "orange"; nullopt for any other name.
std::optional<Color> namedColor(const std::string& name);

}  // namespace pebble
