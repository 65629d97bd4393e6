#pragma once
// The repeating row level: two rows of six pictures, one of which repeats its first three.
#include <array>
#include <string>
#include <vector>

namespace pebble {

struct RepeatingRowEntry {
    // Pictures 1 to 3 ("game/1-6/item1.png" ...), top row (tag 1) then bottom row (tag 2).
    std::array<std::array<int, 6>, 2> rows;
    int answerRow = 0;  // the tag of the row that repeats
};

const std::vector<RepeatingRowEntry>& repeatingRowTable();

std::string repeatingRowPicture(int item);

// Whether pictures 4 to 6 are pictures 1 to 3 again.
bool rowRepeats(const std::array<int, 6>& row);

}  // namespace pebble
