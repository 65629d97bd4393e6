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

const TrainPattern& trainPatternCycle(int entry) {
    static const std::array<TrainPattern, trainCycleLength> cycle = {{
        {"pink", "blue", "red", "orange"},
        {"green", "red", "brown", "yellow"},
        {"orange", "black", "pink", "blue"},
    }};
    if (entry < 1 || entry > trainCycleLength) entry = 1;
    return cycle[static_cast<std::size_t>(entry - 1)];
}

std::optional<Color> trainColour(const std::string& name) { return namedColor(name); }

}  // namespace pebble
