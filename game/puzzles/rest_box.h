#pragma once
// The box a picture covers at its place of rest, whatever its entrance has done with it so far:
// what a kind hands the frame to fit its cluster into the room between the controls.
#include <cmath>

#include "runtime/display/display.h"

namespace pebble {

inline Bounds restBox(const DisplayObject& o, double x, double y, double scale) {
    const double w = o.width() * std::abs(scale) / 2, h = o.height() * std::abs(scale) / 2;
    return {x - w, y - h, x + w, y + h};
}

}  // namespace pebble
