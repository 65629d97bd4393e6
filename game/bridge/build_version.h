#pragma once
// The version this program was built as (set by the build; the options may override it).
#include <string>

#include "runtime/platform/options.h"

namespace pebble {

std::string buildVersionName();
std::string buildVersionCode();

// The version a bridge answers with: the options' name and code where given, else the build's.
struct AppVersion {
    explicit AppVersion(const Options& options);
    // 1: the version name, 2: the version code, anything else "0".
    std::string answer(int which) const;

    std::string name, code;
};

}  // namespace pebble
