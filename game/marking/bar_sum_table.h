#pragma once
// The bar-sum level: two framed groups, a on the left and b on the right, and a bar of five
// squares to colour a + b of. The sum is stored with the entry.
#include <string>
#include <vector>

namespace pebble {

struct BarSumEntry {
    std::string a, b;     // groupPictures
    double bFactor = 1;   // picture b's extra factor on its 0.6
    int sumTarget = 0;
};

const std::vector<BarSumEntry>& barSumTable();

inline constexpr int barSumSquares = 5;

}  // namespace pebble
