#pragma once
// Easing curves for transitions: each maps progress 0..1 to 0..1 (back-out overshoots).
#include <string>

namespace pebble {

enum class Easing { Linear, OutBack, InQuart, OutQuart, InQuad, OutQuad, InOutQuad, InOutSine };

double ease(Easing e, double p);
const char* easingName(Easing e);

}  // namespace pebble
