#pragma once
// A file name given by the game stays inside its folder: relative, not empty, no ".." step.
// Subfolders are allowed ("game/1-5/1.png").
#include <string_view>

namespace pebble {

bool isSafeRelativeName(std::string_view name);

}  // namespace pebble
