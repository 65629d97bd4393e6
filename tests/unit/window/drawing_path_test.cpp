// Which way the window draws: forced by --renderer, else the GPU only where a render node exists.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "backend/sdl/drawing_path.h"
#include "tests/unit/platform/temp_dir.h"

namespace pebble {
namespace {

TEST(DrawingPath, ForcedOrChosenByTheRenderNode) {
    struct Case {
        const char* forced;
        bool node;
        DrawingPath path;
    } cases[] = {
        {"", false, DrawingPath::Software}, {"", true, DrawingPath::Gpu},
        {"software", true, DrawingPath::Software}, {"gpu", false, DrawingPath::Gpu},
    };
    for (const Case& c : cases) EXPECT_EQ(chooseDrawingPath(c.forced, c.node), c.path) << c.forced << c.node;
}

TEST(DrawingPath, ARenderNodeIsFoundByItsNameOnly) {
    testing::TempDir dir;
    EXPECT_FALSE(hasRenderNode(dir / "missing"));
    std::ofstream(dir / "card0").put('x');
    EXPECT_FALSE(hasRenderNode(dir.path()));  // a display card alone is no render node
    std::ofstream(dir / "renderD128").put('x');
    EXPECT_TRUE(hasRenderNode(dir.path()));
}

}  // namespace
}  // namespace pebble
