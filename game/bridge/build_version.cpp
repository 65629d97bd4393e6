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

}  // namespace pebble
