/*
 * Lists the puzzles and names their pictures. In each entry exactly one row repeats, and answerRow
 * must give its tag, since the game compares taps with that number alone.
 */
#include "game/puzzles/repeating_row_table.h"

namespace pebble {

const std::vector<RepeatingRowEntry>& repeatingRowTable() {
    static const std::vector<RepeatingRowEntry> table = {
        {{{{1, 2, 3, 1, 2, 3}, {2, 3, 1, 3, 2, 1}}}, 1},
        {{{{1, 2, 1, 1, 2, 2}, {1, 2, 1, 1, 2, 1}}}, 2},
        {{{{3, 1, 2, 2, 1, 3}, {1, 2, 2, 1, 2, 2}}}, 2},
        {{{{1, 2, 3, 1, 2, 3}, {3, 3, 2, 3, 2, 1}}}, 1},
        {{{{1, 2, 3, 2, 1, 1}, {2, 3, 1, 2, 3, 1}}}, 2},
    };
    return table;
}

std::string repeatingRowPicture(int item) {
    // Numbers outside 1 to 3 give an empty path.
    if (item < 1 || item > 3) return {};
    return "game/1-6/item" + std::to_string(item) + ".png";
}

// For 1 2 1 1 2 2 the third pair is 1 against 2, so the row does not repeat.
bool rowRepeats(const std::array<int, 6>& row) {
    for (int i = 0; i < 3; ++i)
        if (row[i] != row[i + 3]) return false;
    return true;
}

}  // namespace pebble
