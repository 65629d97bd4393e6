#pragma once
// The pattern choice level: a strip shows a unit of three colours twice, and three options offer
// three colours each; one option is the unit once more.
#include <array>
#include <string>
#include <vector>

#include "runtime/display/display.h"

namespace pebble {

struct PatternChoiceEntry {
    std::array<std::string, 6> strip;                    // cells 1 to 6, colour names
    std::array<std::array<std::string, 3>, 3> options;   // left, middle, right
    int rightOption = 0;                                 // 1 to 3
};

const std::vector<PatternChoiceEntry>& patternChoiceTable();

// The strip's and the options' frames, and the bounce of a right option.
inline constexpr double patternFrameScale = 0.36, patternOptionPeak = 0.4;

// The fill of a named piece colour; white for a name that is none of them.
Color namedColour(const std::string& name);
bool isNamedColour(const std::string& name);

}  // namespace pebble
