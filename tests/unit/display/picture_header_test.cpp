/*
 * Feeds hand-built picture headers to pictureHeaderSize, which finds width and height from the
 * header alone, and to looksLikePicture, which says whether the picture may be shown. The first
 * test sets good, oversized and broken headers against expected answers; the second cuts good ones
 * at every length.
 */
#include "runtime/display/picture_header.h"

#include <gtest/gtest.h>

#include "game/menus/house_ad_board.h"
#include "tests/support/picture_bytes.h"

namespace pebble {
namespace {

using testing::jpegHeader;
using testing::pngHeader;

TEST(PictureHeader, SizesComeFromThePngAndJpegHeadersAndOnlyModestOnesAreShown) {
    // Size and verdict are separate: 4097 by 10 is reported as it is, yet not shown, while 4096 a
    // side still is. A side too large for int is expected as 0x7fffffff, not as a negative number.
    struct Case {
        const char* what;
        std::string bytes;
        int width, height;  // 0: no size
        bool shown;
    } cases[] = {
        {"png", pngHeader(160, 85), 160, 85, true},
        {"png at the limit", pngHeader(4096, 4096), 4096, 4096, true},
        {"png a pixel too wide", pngHeader(4097, 10), 4097, 10, false},
        {"png a pixel too high", pngHeader(10, 4097), 10, 4097, false},
        {"png of 20000 by 20000", pngHeader(20000, 20000), 20000, 20000, false},
        {"png beyond int", pngHeader(0xffffffffu, 1), 0x7fffffff, 1, false},
        {"png of zero width", pngHeader(0, 10), 0, 0, false},
        {"png cut in its header", pngHeader(160, 85).substr(0, 20), 0, 0, false},
        {"png whose first chunk is not IHDR", std::string("\x89PNG\r\n\x1a\n", 8) + std::string(4, '\0') + "IDAT" +
                                                  std::string(8, '\x10'), 0, 0, false},
        {"jpeg", jpegHeader(640, 480), 640, 480, true},
        {"jpeg of 20000 by 300", jpegHeader(20000, 300), 20000, 300, false},
        {"jpeg cut before its frame", jpegHeader(640, 480).substr(0, 22), 0, 0, false},
        {"jpeg with its data before any frame", std::string("\xff\xd8\xff\xda\x00\x02", 6), 0, 0, false},
        {"magic bytes only", std::string("\x89PNG\r\n\x1a\n...", 11), 0, 0, false},
        {"jpeg magic only", std::string("\xff\xd8\xff\xe0", 4), 0, 0, false},
        {"empty", "", 0, 0, false},
        {"a page of text", "<html>not found</html>", 0, 0, false},
        {"gif", "GIF89a\x10\x00\x10\x00", 0, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto size = pictureHeaderSize(c.bytes);
        if (c.width == 0) {
            EXPECT_FALSE(size);
        } else {
            // Must stop the test here, as the lines below look inside the optional.
            ASSERT_TRUE(size);
            EXPECT_EQ(size->width, c.width);
            EXPECT_EQ(size->height, c.height);
        }
        EXPECT_EQ(looksLikePicture(c.bytes), c.shown);
    }
}

// Any bytes at all give an answer, never a read past the end.
TEST(PictureHeader, EveryCutOfAHeaderIsSafe) {
    for (const std::string& whole : {pngHeader(300, 200), jpegHeader(300, 200)}) {
        // Lengths run from nothing to the whole header; the results are not looked at, as a cut
        // may fall after the last byte needed.
        for (std::size_t n = 0; n <= whole.size(); ++n) pictureHeaderSize(std::string_view(whole).substr(0, n));
        EXPECT_TRUE(pictureHeaderSize(whole));
    }
}

}  // namespace
}  // namespace pebble
