#pragma once
// The train's colours: the eight paint pots in their row order, and the patterns the swatches
// ask for. The first pattern is shown once, when the level is made; the other three then come
// round in turn.
#include <array>
#include <optional>
#include <string>

#include "runtime/display/geometry.h"

namespace pebble {

inline constexpr int trainWagons = 4;
// The paint pots and their bounce when one is taken up.
inline constexpr double trainPotScale = 0.4, trainPotPeak = 0.45;
using TrainPattern = std::array<const char*, trainWagons>;  // wagon 1 (next to the engine) to 4

// The pots from left to right.
const std::array<const char*, 8>& trainPots();

const TrainPattern& firstTrainPattern();
// The cycle A, B, C.
const std::array<TrainPattern, 3>& trainPatternCycle();

// The fill of a named colour (all eight serve the train); nothing for a name that is no colour.
std::optional<Color> trainColour(const std::string& name);

}  // namespace pebble
