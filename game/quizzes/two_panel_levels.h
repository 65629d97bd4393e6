#pragma once
// The nine two-panel levels: what each shows over its panels, how it labels its boxes, its
// entrance, fade and delay, and its puzzle table. The answers are stored with every entry, never
// worked out at play time.
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "game/frame/picture_sets.h"

namespace pebble {

// One picture of a panel and the extra factor its entry gives it (1: none).
struct TwoPanelPicture {
    std::string path;
    double extra = 1;
};

struct TwoPanelEntry {
    // Panel 1 (left) and panel 2 (right): one picture each, or two hands side by side.
    std::array<std::vector<TwoPanelPicture>, 2> pictures;
    std::array<int, 2> panelAnswer{};
    // Boxes 1 to 6, left to right: 1 to 3 are panel 1's, 4 to 6 panel 2's.
    std::array<int, 6> boxes{};
};

enum class TwoPanelPictures {
    Hand,      // one handPicture a panel, answered with its fingers
    TwoHands,  // two handPictures a panel, answered with the sum of their fingers
    Group,     // one groupPicture a panel in a pictureFrame
    Item,      // one picture that stands for a fixed count of its own
};

enum class TwoPanelEntrance {
    SlideDown,    // pictures (and frames) slide down from above; labels and boxes pop in
    GrowAndRise,  // pictures and frames grow in place; boxes and digits rise from below
};

struct TwoPanelLevel {
    std::string name;
    TwoPanelPictures pictures = TwoPanelPictures::Hand;
    double pictureScale = 0.65;
    double restAboveCentre = 0;  // how far above the vertical centre the pictures rest
    BoxLabel labels = BoxLabel::Text;
    TwoPanelEntrance entrance = TwoPanelEntrance::SlideDown;
    std::optional<std::array<char, 2>> frames;  // the pictureFrame behind panel 1 and panel 2
    double fadeMs = 300;                        // 0: the solved board stays as it is
    double nextDelayMs = 500;                   // from the solving tap
    std::vector<TwoPanelEntry> table;
};

const std::vector<TwoPanelLevel>& twoPanelLevels();

inline constexpr double twoPanelBoxScale = 0.4, twoPanelBoxPeak = 0.45;  // a right box bounces to the peak
inline constexpr double twoPanelFrameScale = 0.7;
inline constexpr double twoPanelDigitScale = 0.3;

}  // namespace pebble
