#pragma once
// The command line, shared by the window and the headless driver.
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace pebble {

struct Options {
    bool headless = false;
    bool simulator = false;       // development simulator: no bridge at all
    bool fullscreen = false;
    int screenWidth = 960;        // pixels, landscape
    int screenHeight = 540;
    std::string dataDir;          // empty: XDG folders
    std::string configFile;       // empty: user's config folder, else shipped defaults
    std::string resourcesDir;     // empty: "resources" next to the binary
    std::optional<double> epoch;  // wall clock (Unix seconds) at virtual time 0
    std::string versionName;      // empty: from the build
    std::string versionCode;      // empty: from the build
    bool storeAvailable = true;   // what the headless bridge answers
    int musicVolume = 15;
    std::string startScene = "mainmenu";
    bool testScenes = false;      // registers the runtime's own test scenes (tests only)
    bool verbose = false;         // the game's console lines also go to the terminal in the window
    std::string renderer;         // "software", "gpu", or empty: whichever costs least here
    bool help = false;            // print the options and leave
};

// Limits of the values: a side of the screen in pixels, the clock (the end of the year 9999), and
// the music volume the bridge answers (its scale runs to 100; below 10 counts as too quiet).
inline constexpr int kMaxScreenSide = 16384;
inline constexpr long long kMaxEpochSeconds = 253402300799;
inline constexpr int kMaxMusicVolume = 100;

// "WxH" with both sides from 1 to kMaxScreenSide and nothing after them.
std::optional<std::pair<int, int>> parseScreenSize(const std::string& text);

// The options, one a line, as `--help` prints them.
std::string optionsHelp();

// Parses argv; on a bad option fills `error` and returns nullopt.
std::optional<Options> parseOptions(const std::vector<std::string>& args, std::string& error);

}  // namespace pebble
