#pragma once
// Cutting a text short so that it fits a height: what does not fit is left out and an ellipsis
// ends what stays. For texts whose length is not ours to choose (they come from a server).
#include <string>

#include "runtime/display/display.h"

namespace pebble {

// Sets `t` to the longest start of `full` (whole characters) that, followed by "…", is at most
// `maxHeight` high; to `full` itself when that fits. At least the ellipsis stays.
void fitTextHeight(Text& t, const std::string& full, double maxHeight);

// The height of one line in the text's style.
double lineHeight(const Text& t);

}  // namespace pebble
