/*
 * Holds the train puzzle's colour names as function-local statics, each built on first call and
 * then returned by reference, so callers share one copy.
 */
#include "game/puzzles/train_coloring_table.h"

#include "game/puzzles/fill_blanks_colors.h"

namespace pebble {

const std::array<const char*, 8>& trainPots() {
    static const std::array<const char*, 8> pots = {"red", "blue", "yellow", "pink", "green", "brown", "black", "orange"};
    return pots;
}

const TrainPattern& firstTrainPattern() {
    static const TrainPattern first = {"black", "yellow", "blue", "green"};
    return first;
}

const std::array<TrainPattern, 3>& trainPatternCycle() {
    // Each pattern names four different colours, and each of them is also a pot in trainPots.
    static const std::array<TrainPattern, 3> cycle = {{
        {"pink", "blue", "red", "orange"},
        {"green", "red", "brown", "yellow"},
        {"orange", "black", "pink", "blue"},
    }};
    return cycle;
}

std::optional<Color> trainColour(const std::string& name) { return namedColor(name); }

}  // namespace pebble
