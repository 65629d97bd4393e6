#pragma once
// The puzzles of the one-panel number pick: a group of d things over five numbered boxes, the
// right box being the one that makes five with the group.
#include <array>
#include <string>
#include <vector>

namespace pebble {

struct OnePanelEntry {
    int d = 0;        // things in the group
    int drawing = 1;  // which drawing of the group (1 to 5)
    std::array<int, 5> numbers{};  // the numbers of slots 1 to 5, left to right
    int answer = 0;   // 5 - d
};

const std::vector<OnePanelEntry>& onePanelTable();

inline constexpr double onePanelBoxScale = 0.4;
inline constexpr double onePanelDigitScale = 0.3;
inline constexpr double onePanelPictureScale = 0.6;
inline constexpr double onePanelPopInWait = 500;
inline constexpr double onePanelBounceBase = 0.4, onePanelBouncePeak = 0.45;

}  // namespace pebble
