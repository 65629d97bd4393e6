/*
 * Settles name and code separately, each from the options or else the build, where an undefined
 * macro counts as "0".
 */
#include "game/bridge/build_version.h"

#ifndef PEBBLE_VERSION_NAME
#define PEBBLE_VERSION_NAME "0"
#endif
#ifndef PEBBLE_VERSION_CODE
#define PEBBLE_VERSION_CODE "0"
#endif

namespace pebble {

std::string buildVersionName() { return PEBBLE_VERSION_NAME; }
std::string buildVersionCode() { return PEBBLE_VERSION_CODE; }

// An empty option means not given: versionName "2.1" with no versionCode answers "2.1" and the
// build's code.
AppVersion::AppVersion(const Options& options)
    : name(options.versionName.empty() ? buildVersionName() : options.versionName),
      code(options.versionCode.empty() ? buildVersionCode() : options.versionCode) {}

std::string AppVersion::answer(int which) const {
    if (which == 1) return name;
    if (which == 2) return code;
    return "0";
}

}  // namespace pebble
