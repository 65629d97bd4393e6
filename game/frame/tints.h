#pragma once
// The colours that tell right from wrong and one panel from the other; a tint multiplies the
// picture's own colours and stays until it is cleared.
#include "runtime/display/display.h"

namespace pebble {

inline constexpr Color rightTint{0, 1, 0};
inline constexpr Color wrongTint{1, 0, 0};
inline constexpr Color numberBoxBlue{0, 168.0 / 255, 236.0 / 255};
inline constexpr Color numberBoxPink{237.0 / 255, 108.0 / 255, 158.0 / 255};
inline constexpr Color noTint{1, 1, 1};  // the picture's own colours

inline void setTint(DisplayObject& obj, const Color& c) { obj.fill = c; }
// Back to white: what every object but a number box shows when its tint is cleared.
inline void clearTint(DisplayObject& obj) { obj.fill = noTint; }
// A number box goes back to its resting colour instead.
inline void clearBoxTint(DisplayObject& box, const Color& resting) { box.fill = resting; }

}  // namespace pebble
