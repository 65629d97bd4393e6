/*
 * Holds the basket step's fixed numbers and pure position rules, which work on plain values and
 * keep no state between calls.
 */
#include "game/lessons/basket_rules.h"

#include <cmath>

namespace pebble {

namespace {
constexpr double tabletRaise = 40;
// x and the height of the centre above the bottom edge.
constexpr std::array<Vec2, fruitCount> slots{{{310, 160}, {340, 140}, {370, 220}, {410, 220}, {410, 165},
                                                {430, 190}, {330, 200}, {370, 175}, {380, 140}}};
}  // namespace

const std::array<FruitKind, 3>& fruitKinds() {
    static const std::array<FruitKind, 3> kinds{{{"education/items/apple1.png", "veg sib"},
                                                 {"education/items/golabi.png", "veg golabi"},
                                                 {"education/items/gilas.png", "veg gilas"}}};
    return kinds;
}

// k counts from 1 and is clamped, so 0 gives the first slot and 12 the ninth. Slot heights are
// measured up from the bottom edge: slot 1 at a content height of 320 lies at y = 320 - 160 = 160,
// or 120 on a tablet.
Vec2 fruitSlot(int k, double contentHeight, bool isIpad) {
    if (k < 1) k = 1;
    if (k > fruitCount) k = fruitCount;
    const Vec2 s = slots[static_cast<std::size_t>(k - 1)];
    return {s.x, contentHeight - s.y - (isIpad ? tabletRaise : 0)};
}

Vec2 basketPlace(double centerX, double contentHeight, bool isIpad) {
    return {centerX, contentHeight - (isIpad ? 90 : 50)};
}

// The edges do not count: a basket at x 200 and 100 wide takes 150 < x < 250.
bool dropsIntoBasket(double x, double y, Vec2 basket, double width, double height) {
    const double hw = std::fabs(width) / 2, hh = std::fabs(height) / 2;
    return x > basket.x - hw && x < basket.x + hw && y > basket.y - hh && y < basket.y + hh;
}

}  // namespace pebble
