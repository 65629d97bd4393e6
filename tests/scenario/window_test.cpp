// The game in a real window under a private Xvfb server: the console stays quiet unless asked, and
// --help answers without a display.
#include <gtest/gtest.h>

#include "tests/support/driver_client.h"
#include "tests/support/window_process.h"

namespace pebble::test {
namespace {

TEST(Window, HelpListsTheOptionsAndExitsWithZero) {
    GameProcess p({"--help"});
    EXPECT_EQ(p.waitExit(10000), 0);
    for (const char* option : {"--verbose", "--fullscreen", "--renderer", "--screen", "--data-dir", "--headless"})
        EXPECT_NE(p.out().find(option), std::string::npos) << option;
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

}  // namespace
}  // namespace pebble::test
