#pragma once
// The logical content area, chosen once from the screen's shape, and how it sits in a window.
namespace pebble {

struct ContentArea {
    int width = 480;
    int height = 320;
    bool centred = false;  // the tablet case: centred in both directions
    bool tablet = false;   // `isIpad`

    // The centre, where scenes place what stands in the middle (`centerX`, `centerY`).
    double centerX() const { return width / 2.0; }
    double centerY() const { return height / 2.0; }
};

// From the screen's size in pixels (either orientation; the game is held in landscape).
ContentArea contentAreaFor(int pixelsWide, int pixelsHigh);

// Uniform scale and offset that letterbox the content area into a window of the given size.
struct Letterbox {
    double scale = 1;
    double offsetX = 0, offsetY = 0;  // pixels of the bar on the left and at the top
};
Letterbox letterbox(const ContentArea& area, int pixelsWide, int pixelsHigh);

}  // namespace pebble
