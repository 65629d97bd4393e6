#pragma once
// The block bar: a frame picture with a row of white squares set into its cells; a tap turns a
// square yellow and back. Each level that has one keeps its own squares and its own count.
#include <memory>
#include <string>
#include <vector>

#include "game/shell/feedback.h"
#include "runtime/display/display.h"

namespace pebble {

inline constexpr double barFrameScale = 0.4;
inline constexpr double barSquareSize = 50;
inline constexpr double barSquareSpacing = 53;
inline constexpr Color squareOn{1, 1, 0};
inline constexpr Color squareOff{1, 1, 1};

// A square of the bar and whether it is yellow; its fields show the same (status "on" or "off"),
// read from the one flag, which the square keeps as long as it is shown (a faded puzzle's too).
struct BarSquare {
    std::shared_ptr<Rect> rect;
    std::shared_ptr<bool> yellow = std::make_shared<bool>(false);
};

// The squares, all "off" and white, tag "1", fields name "square" and no 1 to n, centred on x
// at y. Not yet in any group.
std::vector<BarSquare> newBarSquares(int count, double x, double y);

// Turns the square over: returns +1 when it became yellow, -1 when white again.
int toggleSquare(Feedback& feedback, BarSquare& square);

}  // namespace pebble
