#include "backend/desktop/settings_file.h"

#include <sys/stat.h>

#include <cerrno>
#include <sstream>

#include "backend/desktop/file_io.h"
#include "runtime/core/trace.h"

namespace pebble {

std::string userSettingsPath(const EnvLookup& env) {
    return xdgFolder(env, "XDG_CONFIG_HOME", ".config") + "/pebblehop/settings.json";
}

Settings loadSettings(const Options& options, const EnvLookup& env) {
    const bool given = !options.configFile.empty();
    const std::string path = given ? options.configFile : userSettingsPath(env);
    std::string error;
    auto text = readWholeFile(path, &error, kMaxSettingsFileBytes);
    if (!text) {
        // A missing user file is the normal case; a missing --config file is worth a line, and so
        // is anything that stands there and is refused (a FIFO, a device, a folder, a huge file).
        // The file itself is never moved or changed: it is the user's.
        struct stat st {};
        const bool missing = ::stat(path.c_str(), &st) != 0 && errno == ENOENT;
        if (given || !missing) consoleLine("Settings file not read, defaults used: " + error);
        return defaultSettings();
    }
    std::string problems;
    Settings s = parseSettings(*text, &problems);
    if (!problems.empty()) {
        std::istringstream lines(problems);
        for (std::string line; std::getline(lines, line);) consoleLine(line);
    }
    return s;
}

}  // namespace pebble
