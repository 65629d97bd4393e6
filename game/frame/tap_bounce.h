#pragma once
// The bounce of a right answer or a selection: up to a peak scale and back to the base, 100 ms
// each way, no tag.
#include <optional>
#include <string>

#include "runtime/core/scope.h"
#include "runtime/display/display.h"

namespace pebble {

inline constexpr double tapBounceStep = 100;

void tapBounce(Scope& scope, const ObjectPtr& obj, double base, double peak);

// What bounces in a level, for the table of base and peak scales.
enum class BounceTarget {
    NumberBox,
    PaletteColour,
    PalettePiece,
    HandCard,
    MarkedPicture,  // the pictures the child marks
    LitPicture,     // the pictures the child lights
    Card,
    CardPicture,    // the picture on a card
    Option,
};

struct BounceScale {
    double base, peak;
    bool operator==(const BounceScale&) const = default;
};

// The base and peak of a target in a level; nullopt where the level shows no such bounce.
std::optional<BounceScale> bounceScale(const std::string& levelName, BounceTarget target);

}  // namespace pebble
