#pragma once
// The controls every level and every lesson step shares: the home and replay buttons in the
// header and the two arrows at the middle of the sides, with their images, scales and places.
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "game/frame/press_button.h"
#include "runtime/display/display.h"

namespace pebble {

inline constexpr double headerScale = 0.4;
inline constexpr double headerInset = 28;  // centre of a 40-unit button, a little in from the corner
inline constexpr double arrowScale = 0.5;
inline constexpr double arrowInset = 22;  // half the arrow's width: it stands on the edge

// The home button at (x, the header's height); the action gets "home".
PressButton newHomeButton(const Services& services, Group* parent, double x, std::function<void(const std::string& type)> action);
// The replay button at the header's left corner; the action gets "replay".
PressButton newReplayButton(const Services& services, Group* parent, std::function<void(const std::string& type)> action);

enum class ArrowSide { Next, Back };

// The arrow named "next_button" at the right edge or "back_button" (mirrored) at the left, at half
// the content height; a tap runs onTap. Not yet in any group.
std::shared_ptr<Image> newArrow(const Services& services, ArrowSide side, std::function<void()> onTap);

// The boxes of the controls that are made (a missing one is skipped), in their parent's units.
std::vector<Bounds> controlBoxesOf(std::initializer_list<const DisplayObject*> controls);

}  // namespace pebble
