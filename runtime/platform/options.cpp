/*
 * Turns the command line into an Options value in one pass from left to right. The first bad
 * argument ends the pass: parseOptions() returns nullopt and leaves a message for the user in
 * error. Options with a value take the next argument through one helper, and their text is checked
 * before it is stored. When an option is repeated, the last one wins.
 */
#include "runtime/platform/options.h"

#include <cctype>
#include <cmath>
#include <cstdlib>

namespace pebble {

std::string optionsHelp() {
    return "Usage: pebblehop [options]\n"
           "  --help                 print these options and leave\n"
           "  --verbose              also print the game's console lines in the terminal\n"
           "  --fullscreen           fill the display (the content area follows its shape)\n"
           "  --screen WxH           window size in pixels, landscape (default 960x540)\n"
           "  --renderer software|gpu  force the drawing path (default: gpu only where there is one)\n"
           "  --simulator            development simulator: no native bridge at all\n"
           "  --data-dir DIR         keep documents, caches and temporary files under DIR\n"
           "  --config FILE          the settings file\n"
           "  --resources DIR        the resource folder (default: next to the program)\n"
           "  --version-name V       the version name the bridge reports\n"
           "  --version-code C       the version code the bridge reports\n"
           "  --store-available 0|1  what the bridge answers for the store check (default 1)\n"
           "  --music-volume N       what the bridge answers for the music volume (default 15)\n"
           "  --epoch SECONDS        wall-clock time at start, Unix seconds (headless)\n"
           "  --headless             no window: the JSON-lines driver on standard input and output\n"
           "  --start-scene NAME     the first scene (default mainmenu)\n"
           "  --test-scenes          add the runtime's own test scenes (tests only)\n";
}

// Reads both numbers with one helper that moves a shared position forward, so each check starts
// where the last number stopped. For "960x540" the position is 3 after the width, 4 after the x
// and 7, the end of the text, after the height.
std::optional<std::pair<int, int>> parseScreenSize(const std::string& text) {
    // Digits, an x, digits, and nothing else: "960x540junk" and "960x540x3" are no sizes.
    auto number = [&](std::size_t& at) -> std::optional<int> {
        std::size_t start = at;
        long long n = 0;
        while (at < text.size() && std::isdigit(static_cast<unsigned char>(text[at]))) {
            n = n * 10 + (text[at] - '0');
            // Tested after each digit, so a very long run of digits is refused before n can
            // overflow.
            if (n > kMaxScreenSide) return std::nullopt;
            ++at;
        }
        // Refuses a missing number, as in "x540", and a zero side.
        if (at == start || n <= 0) return std::nullopt;
        return static_cast<int>(n);
    };
    std::size_t at = 0;
    auto w = number(at);
    if (!w || at >= text.size() || (text[at] != 'x' && text[at] != 'X')) return std::nullopt;
    ++at;
    auto h = number(at);
    // The height must end the text; anything left over makes the whole size invalid.
    if (!h || at != text.size()) return std::nullopt;
    return std::make_pair(*w, *h);
}

// On success error is left untouched, so the caller must go by the returned optional and not by
// the message.
std::optional<Options> parseOptions(const std::vector<std::string>& args, std::string& error) {
    Options o;
    // Moves the caller's index onto the value, so the loop does not read it again as an option.
    // The next argument is taken whatever it looks like: "--config --verbose" names a settings
    // file "--verbose" and does not turn verbose on.
    auto value = [&](size_t& i, const std::string& name) -> std::optional<std::string> {
        if (i + 1 >= args.size()) {
            error = name + " needs a value";
            return std::nullopt;
        }
        return args[++i];
    };
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        if (a == "--help" || a == "-h") {
            // Only sets the flag; parsing goes on, so a bad option after --help still fails.
            o.help = true;
        } else if (a == "--verbose") {
            o.verbose = true;
        } else if (a == "--renderer") {
            auto v = value(i, a);
            if (!v) return std::nullopt;
            if (*v != "software" && *v != "gpu") {
                error = "--renderer wants software or gpu";
                return std::nullopt;
            }
            o.renderer = *v;
        } else if (a == "--headless") {
            o.headless = true;
        } else if (a == "--simulator") {
            o.simulator = true;
        } else if (a == "--test-scenes") {
            o.testScenes = true;
        } else if (a == "--fullscreen") {
            o.fullscreen = true;
        } else if (a == "--screen") {
            auto v = value(i, a);
            if (!v) return std::nullopt;
            // Both sides are stored only once the whole text has parsed, so a size is never half
            // taken.
            auto size = parseScreenSize(*v);
            if (!size) {
                error = "--screen wants WxH, for example 960x540";
                return std::nullopt;
            }
            o.screenWidth = size->first;
            o.screenHeight = size->second;
        } else if (a == "--data-dir" || a == "--config" || a == "--resources" || a == "--version-name" ||
                   a == "--version-code" || a == "--start-scene") {
            auto v = value(i, a);
            // The helper has already set the error here.
            if (!v) return std::nullopt;
            // An empty path would quietly mean the default: the user's own folders.
            if (v->empty() && (a == "--data-dir" || a == "--config" || a == "--resources")) {
                error = a + " wants a path, not an empty one";
                return std::nullopt;
            }
            if (a == "--data-dir") o.dataDir = *v;
            else if (a == "--config") o.configFile = *v;
            else if (a == "--resources") o.resourcesDir = *v;
            else if (a == "--version-name") o.versionName = *v;
            else if (a == "--version-code") o.versionCode = *v;
            else o.startScene = *v;
        } else if (a == "--epoch" || a == "--store-available" || a == "--music-volume") {
            auto v = value(i, a);
            if (!v) return std::nullopt;
            char* end = nullptr;
            double d = std::strtod(v->c_str(), &end);
            // The first test catches text with no number at its start, the empty one included; the
            // second catches anything left behind it, as in "15x".
            if (end == v->c_str() || *end != '\0') {
                error = a + " wants a number";
                return std::nullopt;
            }
            // Each is turned into whole seconds, a switch or a whole volume: only finite values in
            // range can be (nan, inf and 1e300 cannot).
            if (a == "--epoch") {
                // The isfinite test is needed for nan, which is neither below 0 nor above the
                // limit and would pass both comparisons.
                if (!std::isfinite(d) || d < 0 || d > kMaxEpochSeconds) {
                    error = "--epoch wants Unix seconds from 0 to " + std::to_string(kMaxEpochSeconds);
                    return std::nullopt;
                }
                o.epoch = d;
            } else if (a == "--store-available") {
                // Refuses nan too, as it differs from both numbers; "0.5" fails, while "1.0" is
                // accepted.
                if (d != 0 && d != 1) {
                    error = "--store-available wants 0 or 1";
                    return std::nullopt;
                }
                o.storeAvailable = d != 0;
            } else {
                if (!std::isfinite(d) || d < 0 || d > kMaxMusicVolume) {
                    error = "--music-volume wants a number from 0 to " + std::to_string(kMaxMusicVolume);
                    return std::nullopt;
                }
                // The cast drops the fraction, so 7.9 becomes 7; the range check above must come
                // first, because converting a double that does not fit an int is undefined.
                o.musicVolume = static_cast<int>(d);
            }
        } else {
            // Plain words end up here as well, since no positional arguments are taken.
            error = "unknown option " + a;
            return std::nullopt;
        }
    }
    return o;
}

}  // namespace pebble
