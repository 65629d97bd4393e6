#pragma once
// The puzzles of the missing-count level: a full row of five of one object over a row of five
// places for another, k of them filled; the answer is the number of empty places, 5 - k.
#include <array>
#include <string>
#include <vector>

#include "game/quizzes/hand_card.h"

namespace pebble {

struct MissingCountEntry {
    std::string upper;               // objectPicture names ("item1", ...)
    std::string lower;
    std::array<bool, 5> shown{};     // places 1 to 5 of the lower row, left to right
    int answer = 0;                  // 5 - k
    HandCardRow cards;
};

const std::vector<MissingCountEntry>& missingCountTable();

inline constexpr double missingRowScale = 0.4;
inline constexpr double missingRowWait = 800;  // tmr_jellyScale of each row

}  // namespace pebble
