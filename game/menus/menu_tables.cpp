/*
 * Holds the menus' fixed tables and the arithmetic that turns a place or home number into a
 * position, a delay or a picture path. Level questions are answered from the level table, so homes
 * and their levels are not listed twice.
 */
#include "game/menus/menu_tables.h"

#include <algorithm>

#include "game/frame/level_table.h"

namespace pebble {

const std::array<BottomButton, 4> bottomButtons{{
    {"help", "main/button/question.png", "main/button/question2.png", 1},
    {"comment", "main/button/comment.png", "main/button/comment2.png", 2},
    {"share", "main/button/share.png", "main/button/share2.png", 3},
    {"apps", "main/button/apps.png", "main/button/apps2.png", 5},
}};

double bottomButtonDelay(int place) { return 1500 + 100.0 * place; }

// Places 1 to 3 count from the left edge, the rest back from the right, so the gap between the
// groups takes up any extra width. At width 480, place 2 lies at 72, place 5 at 408 and place 6 at
// 454.
double bottomButtonX(int place, double width) {
    constexpr double step = 46, inset = 26;
    if (place <= 3) return inset + step * (place - 1);
    return width - inset - step * (musicButtonPlace - place);
}

const std::array<Home, 6> homes{{
    {1, "main/mainmenu/khune1.png", "main/mainmenu/khune1 abr.png", 10},
    {2, "main/mainmenu/khune2.png", "main/mainmenu/khune2 abr.png", 22},
    {3, "main/mainmenu/khune3.png", "main/mainmenu/khune3 abr.png", 14},
    {4, "main/mainmenu/khune4.png", "main/mainmenu/khune4 abr.png", 26},
    {5, "main/mainmenu/khune5.png", "main/mainmenu/khune5 abr.png", 12},
    {6, "main/mainmenu/khune6.png", "main/mainmenu/khune6 abr.png", 20},
}};

HouseRow houseRow(double left, double right, double pictureWidth) {
    constexpr double step = 72, overlap = 0.1;
    const double room = right - left, width = pictureWidth * houseScale;
    // The tightest row takes one full width and five steps of 0.9 width. A picture 200 wide gives
    // 74 and needs 407: room 424 keeps the scale and closes the step to 70, while room 203.5
    // halves the scale, for a width of 37 and a step of 33.3.
    const double k = std::min(1.0, room / (5 * (1 - overlap) * width + width));
    const double w = width * k;
    return {houseScale * k, left + w / 2, std::min(step * k, (room - w) / 5)};
}

std::string firstLevel(int home) {
    for (const LevelInfo& l : levelTable())
        if (l.home == home && l.first) return l.name;
    return {};
}

bool isLastLevel(const std::string& scene) {
    // A scene that is no level gives null here and counts as not last.
    const LevelInfo* l = findLevel(scene);
    return l && l->last;
}

double houseGrowStart(int home) { return 500 + 200 + 200.0 * home; }

std::string balloonImage(int n) { return "main/mainmenu/" + std::to_string(n) + ".png"; }

const std::array<OverlayButton, 3> afterEduButtons{{
    {"retry", "main/mainmenu/retry.png", "main/mainmenu/retry2.png", -72},
    {"home", "main/mainmenu/home1.png", "main/mainmenu/home2.png", 0},
    {"next", "main/mainmenu/next.png", "main/mainmenu/next2.png", 72},
}};

const std::array<OverlayButton, 3> exitButtons{{
    {"no", "main/mainmenu/no.png", "main/mainmenu/no2.png", -72},
    {"yes", "main/mainmenu/yes.png", "main/mainmenu/yes2.png", 0},
    {"comment", "main/mainmenu/star.png", "main/mainmenu/star2.png", 72},
}};

}  // namespace pebble
