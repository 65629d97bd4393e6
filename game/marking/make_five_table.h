#pragma once
// The make-five level: a hand of n fingers, n objects to light and five less n squares to colour.
// Only n is stored.
#include <string>
#include <vector>

namespace pebble {

struct MakeFiveEntry {
    std::string hand;    // handPicture
    int fingerCount = 0;
    std::string object;  // objectPicture, five copies
};

const std::vector<MakeFiveEntry>& makeFiveTable();

inline constexpr int makeFiveSquares = 4;

// Solved when both counts are right at once.
bool checkMakeFive(int litCount, int yellowCount, int fingerCount);

}  // namespace pebble
