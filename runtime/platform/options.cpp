#include "runtime/platform/options.h"

#include <cstdlib>

namespace pebble {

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
        if (a == "--headless") {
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
