/*
 * Checks how a screen size becomes a content area in units, and how that area is scaled and
 * centred in a window.
 */
#include <gtest/gtest.h>

#include "runtime/display/content_area.h"

using namespace pebble;

TEST(ContentArea, FollowsTheScreensShape) {
    struct Case {
        int w, h;
        int cw, ch;
        bool tablet;
    } cases[] = {
        {1024, 768, 480, 360, true},   // 4:3
        {768, 1024, 480, 360, true},   // the same held the other way
        {960, 640, 480, 320, false},   // 3:2
        {1920, 1080, 480, 270, false}, // 16:9
        {1280, 800, 480, 300, false},  // 16:10
        {1280, 1024, 400, 320, false}, // 5:4
        {1300, 1000, 416, 320, false}, // r = 1.3 exactly is not a tablet
        {1400, 1000, 448, 320, false}, // nor is r = 1.4
        {2340, 1080, 480, 222, false}, // a tall phone
    };
    // From a ratio of 1.5 up the width stays 480, so 2340x1080 gives 480 / 2.167, rounded to 222.
    for (auto& c : cases) {
        ContentArea a = contentAreaFor(c.w, c.h);
        EXPECT_EQ(a.width, c.cw) << c.w << "x" << c.h;
        EXPECT_EQ(a.height, c.ch) << c.w << "x" << c.h;
        EXPECT_EQ(a.tablet, c.tablet) << c.w << "x" << c.h;
    }
}

TEST(ContentArea, LetterboxesUniformly) {
    // The smaller ratio wins, 1.875 against 2.083, so the area is 900 wide and 50 is left each
    // side.
    Letterbox l = letterbox(ContentArea{480, 320}, 1000, 600);
    EXPECT_DOUBLE_EQ(l.scale, 600.0 / 320);
    EXPECT_DOUBLE_EQ(l.offsetX, (1000 - 480 * l.scale) / 2);
    EXPECT_DOUBLE_EQ(l.offsetY, 0);
}
