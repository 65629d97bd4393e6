#pragma once
// The match count levels: a model row shows a count, a faded row is lit to match it. The two
// levels differ in which row stands where, the model's entrance, the sound and the wait.
#include <string>
#include <vector>

#include "game/marking/match_count_rows.h"

namespace pebble {

struct MatchCountEntry {
    std::string model;  // objectPicture of the model row
    SlotMask shown;     // slots 1 to 5 from the left
    int count = 0;      // stored with the entry; equals the shown slots
    std::string faded;  // objectPicture of the faded row
};

struct MatchCountLevel {
    std::string name;
    bool modelAbove = true;      // the model in the upper row, right of the centre
    bool modelPopsIn = true;     // popInRow at once at every build, else shown at once
    bool selectSound = true;     // the faded row's select sound
    double nextPuzzleMs = 1000;  // after a solve
    std::vector<MatchCountEntry> table;
};

inline constexpr double matchRowScale = 0.5;
inline constexpr double matchRowPeak = 0.55;

const std::vector<MatchCountLevel>& matchCountLevels();

// Slots from..to inclusive, for the tables.
SlotMask slots(int from, int to);

}  // namespace pebble
