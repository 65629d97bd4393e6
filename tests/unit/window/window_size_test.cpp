// A window asked larger than the display is shrunk to fit it, by one factor on both sides.
#include <gtest/gtest.h>

#include "backend/sdl/window_app.h"

namespace pebble {
namespace {

TEST(WindowSize, ALargerWindowFitsTheDisplayKeepingItsShape) {
    struct Case {
        int w, h, roomW, roomH, fitW, fitH;
    } cases[] = {
        {960, 540, 1920, 1080, 960, 540},       // fits: as asked
        {1024, 768, 1280, 720, 960, 720},       // a 4:3 window on a 720-high display
        {1920, 1080, 1366, 768, 1365, 768},     // 16:9 on a laptop: the width rounded down
        {16384, 16384, 1920, 1080, 1080, 1080}, // the largest the command line takes
        {3000, 500, 1280, 1024, 1280, 213},     // limited by the width
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h));
        auto [w, h] = fitWindowSize(c.w, c.h, c.roomW, c.roomH);
        EXPECT_EQ(w, c.fitW);
        EXPECT_EQ(h, c.fitH);
        EXPECT_LE(w, c.roomW);
        EXPECT_LE(h, c.roomH);
    }
}

}  // namespace
}  // namespace pebble
