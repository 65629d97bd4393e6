#pragma once
// The three pattern-row levels: a unit of three pieces shown twice, to be placed a third time
// from the palette. Each level's entries and how its board answers.
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "runtime/display/geometry.h"

namespace pebble {

struct PatternPiece {
    std::string type;   // "t", "s" or "c"; in the leaf level "t" a leaf and "s" an apple
    std::string color;  // a named colour
    bool operator==(const PatternPiece&) const = default;
};

struct PatternRowEntry {
    std::array<PatternPiece, 3> unit;   // cells 1-3, again in 4-6, expected in 7-9
    std::vector<PatternPiece> palette;  // slots from the left
};

struct PatternRowLevel {
    std::string name;
    std::vector<PatternRowEntry> entries;
    double cellScale = 0.3;
    bool selectSound = true;
    bool resetAll = true;  // a select or a placement sets every piece back; otherwise only the placed one
    bool praise = true, warning = true, rightBlankMarks = true;
    bool leaves = false;   // the leaf and apple pictures in place of the shapes
};

const std::vector<PatternRowLevel>& patternRowLevels();

// The picture of a piece in a level, and its tint (none where the picture carries the colour).
// An empty path for a piece the level has no picture for.
std::string patternPicture(const PatternRowLevel& level, const PatternPiece& piece);
std::optional<Color> patternTint(const PatternRowLevel& level, const PatternPiece& piece);

}  // namespace pebble
