#pragma once
// The puzzles of the tally table: the seven things of the picture, the picture heading each of
// the four columns, and the count each column expects.
#include <array>
#include <vector>

#include "game/marking/picture_chart_picture.h"

namespace pebble {

inline constexpr std::size_t tallyColumns = 4;
// The number boxes under the table and their bounce when selected.
inline constexpr double tallyBoxScale = 0.35, tallyBoxPeak = 0.4;

struct TallyTableEntry {
    std::vector<ChartObjects> objects;
    std::array<std::string, tallyColumns> headers;
    std::array<int, tallyColumns> counts;
    double lastHeaderFactor = 1;  // the fourth header's size against the others
};

const std::vector<TallyTableEntry>& tallyTable();

}  // namespace pebble
