#pragma once
// The rules of the basket step that need no screen: the fruit kinds, the fruits' slots, where the
// basket stands and when a released fruit drops into it.
#include <array>
#include <string>

#include "runtime/display/geometry.h"

namespace pebble {

struct FruitKind {
    std::string picture;  // resource path
    std::string clip;     // in "sounds/duble/edu/3/", without ".ogg"
};
const std::array<FruitKind, 3>& fruitKinds();

inline constexpr int fruitCount = 9;
inline constexpr double fruitScale = 0.3;
inline constexpr double fruitGrabScale = 0.34;
inline constexpr double basketScale = 0.5;

// The slot of fruit k (1 to 9) on a visible area of the given height.
Vec2 fruitSlot(int k, double contentHeight, bool isIpad);
// The basket's centre.
Vec2 basketPlace(double centerX, double contentHeight, bool isIpad);
// Whether a fruit centred at (x, y) lies strictly inside the box of a basket centred at `basket`
// with the given size on screen.
bool dropsIntoBasket(double x, double y, Vec2 basket, double width, double height);

}  // namespace pebble
