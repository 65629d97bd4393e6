#pragma once
// What the menus and overlays show, as data: the main menu's bottom buttons, the lesson
// balloons, the homes of the game menu and the overlays' buttons.
#include <array>
#include <string>

namespace pebble {

struct BottomButton {
    const char* name;  // the action: "help", "comment", "share", "apps"
    const char* up;
    const char* down;
    int place;         // in the row along the bottom edge; 1 to 3 at the left, 5 and 6 at the right
};
// In the order they are made: help, comment, share, (music,) apps.
extern const std::array<BottomButton, 4> bottomButtons;
inline constexpr int musicButtonPlace = 6;
inline constexpr double bottomButtonScale = 0.37;
// The pop-in of a bottom button waits 1500 ms plus 100 ms for each place.
double bottomButtonDelay(int place);
// The button's centre in x on a content area `width` wide.
double bottomButtonX(int place, double width);

struct Home {
    int number;
    const char* house;
    const char* cloud;
    double cloudRise;  // how far the cloud floats above its house's top, so they differ a little
};
extern const std::array<Home, 6> homes;
inline constexpr double houseScale = 0.37;
// The row of houses in the room [left, right] of a screen, for a house picture `pictureWidth`
// wide: at their scale the houses stand 72 units apart, closing up to a tenth of a house's width
// overlapping where the room is narrower; where even that does not fit (a 5:4 screen) the whole
// row is drawn smaller. The first house's left edge lies on `left`.
struct HouseRow {
    double scale, firstX, step;
};
HouseRow houseRow(double left, double right, double pictureWidth);
// The first level of home n, as the level table has it (empty for a home it does not hold).
std::string firstLevel(int home);
// The levels that end a home (their rows say `last`); the game menu does not remember them as
// the last one played.
bool isLastLevel(const std::string& scene);
// House n starts to grow this long after the game menu was created.
double houseGrowStart(int home);

inline constexpr double balloonScale = 0.35;
std::string balloonImage(int n);

struct OverlayButton {
    const char* type;
    const char* up;
    const char* down;
    double dx;  // from the centre of the screen
};
extern const std::array<OverlayButton, 3> afterEduButtons;  // retry, home, next
extern const std::array<OverlayButton, 3> exitButtons;      // no, yes, star

}  // namespace pebble
