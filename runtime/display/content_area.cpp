/*
 * Turns a screen's pixel shape into a logical area by its long-to-short ratio, and fits such an
 * area into a window by the tighter axis.
 */
#include "runtime/display/content_area.h"

#include <algorithm>
#include <cmath>

namespace pebble {

ContentArea contentAreaFor(int pixelsWide, int pixelsHigh) {
    double longSide = std::max(pixelsWide, pixelsHigh);
    double shortSide = std::max(1, std::min(pixelsWide, pixelsHigh));
    double r = longSide / shortSide;
    ContentArea a;
    if (r > 1.3 && r < 1.4) {
        a.width = 480;
        a.height = 360;
        a.centred = true;
        a.tablet = true;
    } else if (r >= 1.5) {
        a.width = 480;
        // A hair of tolerance so that 480 / (16/9) = 270 exactly does not round up to 271.
        a.height = static_cast<int>(std::ceil(480.0 / r - 1e-9));
    } else {
        // The ratios left over fix the height instead: 1280x1024 gives 1.25, so the area is
        // 400x320.
        a.width = static_cast<int>(std::ceil(320.0 * r - 1e-9));
        a.height = 320;
    }
    return a;
}

Letterbox letterbox(const ContentArea& area, int pixelsWide, int pixelsHigh) {
    Letterbox l;
    // The smaller ratio keeps both axes inside: 480x360 in 1920x1080 gives min(4, 3) = 3, with
    // bars of 240 left and right.
    l.scale = std::min(pixelsWide / static_cast<double>(area.width), pixelsHigh / static_cast<double>(area.height));
    l.offsetX = (pixelsWide - area.width * l.scale) / 2;
    l.offsetY = (pixelsHigh - area.height * l.scale) / 2;
    return l;
}

}  // namespace pebble
