// The game in a real window under a private Xvfb server: fullscreen takes the display's own size,
// the console stays quiet unless asked, and --help answers without a display.
#include <gtest/gtest.h>

#include <optional>
#include <regex>
#include <string>

#include "tests/support/driver_client.h"
#include "tests/support/window_process.h"

namespace pebble::test {
namespace {

// The window's size and content area, from the line the game prints once its window is open.
struct OpenedWindow {
    int w = 0, h = 0;
    std::string area;
};
std::optional<OpenedWindow> openedWindow(const std::string& err) {
    std::smatch m;
    if (!std::regex_search(err, m, std::regex(R"(window (\d+)x(\d+) pixels, content area (\d+x\d+))")))
        return std::nullopt;
    return OpenedWindow{std::stoi(m[1]), std::stoi(m[2]), m[3].str()};
}

TEST(Window, HelpListsTheOptionsAndExitsWithZero) {
    GameProcess p({"--help"});
    EXPECT_EQ(p.waitExit(10000), 0);
    for (const char* option : {"--verbose", "--fullscreen", "--renderer", "--screen", "--data-dir", "--headless"})
        EXPECT_NE(p.out().find(option), std::string::npos) << option;
}

TEST(Window, FullscreenTakesTheDisplaysSizeAndFillsItByItsShape) {
    struct Case {
        int w, h;
        const char* area;
    } cases[] = {
        {1280, 1024, "400x320"},  // 5:4 fills like a 5:4 device, no bars
        {1920, 1080, "480x270"},
        {1024, 768, "480x360"},
    };
    for (const Case& c : cases) {
        Xvfb x(c.w, c.h);
        if (!x.ok()) GTEST_SKIP() << "Xvfb does not start here";
        TempDir data;
        GameProcess p({"--fullscreen", "--verbose", "--simulator", "--data-dir", data.path}, x.display());
        ASSERT_TRUE(p.waitFor("content area", 20000)) << p.err();
        std::optional<OpenedWindow> opened = openedWindow(p.err());
        ASSERT_TRUE(opened) << p.err();
        EXPECT_EQ(opened->w, c.w) << p.err();
        EXPECT_EQ(opened->h, c.h) << p.err();
        EXPECT_EQ(opened->area, c.area) << c.w << "x" << c.h;
    }
}

TEST(Window, TheGamesConsoleLinesReachTheTerminalOnlyWhenVerbose) {
    Xvfb x(1280, 800);
    if (!x.ok()) GTEST_SKIP() << "Xvfb does not start here";
    for (bool verbose : {false, true}) {
        TempDir data;
        std::vector<std::string> args{"--simulator", "--data-dir", data.path};
        if (verbose) args.push_back("--verbose");
        GameProcess p(args, x.display());
        ASSERT_TRUE(p.waitFor("first frame at", 20000)) << p.err();
        if (verbose) EXPECT_TRUE(p.waitFor("File found: readme.txt", 5000)) << p.err();
        else EXPECT_EQ(p.err().find("File found"), std::string::npos) << p.err();
    }
}

// A window asked larger than the display is shrunk to fit it by one factor, and the content area
// is the one of the size asked for.
TEST(Window, AWindowLargerThanTheDisplayFitsItKeepingItsShape) {
    struct Case {
        const char* screen;
        int w, h;
        const char* area;
    } cases[] = {
        {"1024x768", 960, 720, "480x360"},
        {"16384x16384", 720, 720, "320x320"},
        {"800x600", 800, 600, "480x360"},  // fits: as asked
    };
    Xvfb x(1280, 720);
    if (!x.ok()) GTEST_SKIP() << "Xvfb does not start here";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.screen);
        TempDir data;
        GameProcess p({"--screen", c.screen, "--verbose", "--simulator", "--data-dir", data.path}, x.display());
        ASSERT_TRUE(p.waitFor("content area", 20000)) << p.err();
        std::optional<OpenedWindow> opened = openedWindow(p.err());
        ASSERT_TRUE(opened) << p.err();
        EXPECT_EQ(opened->w, c.w) << p.err();
        EXPECT_EQ(opened->h, c.h) << p.err();
        EXPECT_EQ(opened->area, c.area);
    }
}

// With no sound device the game plays silently and says so, verbose or not.
TEST(Window, NoSoundDeviceIsToldWithoutVerbose) {
    Xvfb x(1280, 800);
    if (!x.ok()) GTEST_SKIP() << "Xvfb does not start here";
    TempDir data;
    GameProcess p({"--simulator", "--data-dir", data.path}, x.display(), {"SDL_AUDIODRIVER=no-such-driver"});
    ASSERT_TRUE(p.waitFor("first frame at", 20000)) << p.err();
    EXPECT_NE(p.err().find("audio: no sound device"), std::string::npos) << p.err();
    EXPECT_EQ(p.err().find("File found"), std::string::npos) << p.err();
}

}  // namespace
}  // namespace pebble::test
