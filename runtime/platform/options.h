#pragma once
// The command line, shared by the window and the headless driver.
#include <optional>
#include <string>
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

// The options, one a line, as `--help` prints them.
std::string optionsHelp();

// Parses argv; on a bad option fills `error` and returns nullopt.
std::optional<Options> parseOptions(const std::vector<std::string>& args, std::string& error);

}  // namespace pebble
