#pragma once
// The version this program was built as (set by the build; the options may override it).
#include <string>

namespace pebble {

std::string buildVersionName();
std::string buildVersionCode();

}  // namespace pebble
