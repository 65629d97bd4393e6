#pragma once
// The framed picture a child counts by kind: one frame made once per level, and for every puzzle
// a new group of that frame and six or seven objects scattered inside it. Hidden objects keep
// their place but are neither seen nor counted.
#include <memory>
#include <string>
#include <vector>

#include "runtime/display/display.h"

namespace pebble {

// How many of one picture a puzzle's chart picture holds.
struct ChartObjects {
    std::string name;  // "item22": the picture "game/1-2/item22.png"
    int shown = 0;
    int hidden = 0;    // drawn at alpha 0
    int mirrored = 0;  // of the shown ones, drawn mirrored left to right
};

inline constexpr const char* chartFramePicture = "game/1-2/frame1.png";
inline constexpr double chartFrameScale = 0.5;
inline constexpr double chartPictureScale = 0.8;
inline constexpr Color chartFrameBlue{0, 198.0 / 255, 1};
inline constexpr Color chartFrameDarkBlue{15.0 / 255, 130.0 / 255, 163.0 / 255};
inline constexpr Color chartFrameGreen{29.0 / 255, 184.0 / 255, 32.0 / 255};

std::string chartItemPicture(const std::string& name);

// The frame, tinted blue, in the parent.
std::shared_ptr<Image> newChartFrame(Media& media, Group* parent);

// One object's place and size inside the frame (units of the group, before its own scale).
struct ChartPlace {
    double x, y, scale;
};
// The places of n objects (6 or 7; others fall back to a plain row so nothing is lost).
std::vector<ChartPlace> chartPlaces(std::size_t n);

struct ChartPicture {
    std::shared_ptr<Group> group;
    std::vector<std::shared_ptr<Image>> objects;
};

// A new group at the picture's scale at (x, y) in the parent; the frame moves into it, under the
// objects. Objects carry name "chartObject", `kind` and `shown`.
ChartPicture buildChartPicture(Media& media, Group* parent, const std::shared_ptr<Image>& frame,
                               const std::vector<ChartObjects>& objects, double x, double y);

// How many of this picture the objects show.
int shownCount(const std::vector<ChartObjects>& objects, const std::string& name);

}  // namespace pebble
