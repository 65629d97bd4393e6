#include "runtime/platform/options.h"

#include <cstdio>
#include <cstdlib>

namespace pebble {

std::string optionsHelp() {
    return "Usage: pebblehop [options]\n"
           "  --help                 print these options and leave\n"
           "  --verbose              also print the game's console lines in the window\n"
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

std::optional<Options> parseOptions(const std::vector<std::string>& args, std::string& error) {
    Options o;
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
            int w = 0, h = 0;
            char x = 0;
            if (std::sscanf(v->c_str(), "%d%c%d", &w, &x, &h) != 3 || (x != 'x' && x != 'X') || w <= 0 ||
                h <= 0 || w > 16384 || h > 16384) {
                error = "--screen wants WxH, for example 960x540";
                return std::nullopt;
            }
            o.screenWidth = w;
            o.screenHeight = h;
        } else if (a == "--data-dir" || a == "--config" || a == "--resources" || a == "--version-name" ||
                   a == "--version-code" || a == "--start-scene") {
            auto v = value(i, a);
            if (!v) return std::nullopt;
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
            if (end == v->c_str() || *end != '\0') {
                error = a + " wants a number";
                return std::nullopt;
            }
            if (a == "--epoch") o.epoch = d;
            else if (a == "--store-available") o.storeAvailable = d != 0;
            else o.musicVolume = static_cast<int>(d);
        } else {
            error = "unknown option " + a;
            return std::nullopt;
        }
    }
    return o;
}

}  // namespace pebble
