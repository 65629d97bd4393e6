#pragma once
// A file name given by a caller (or a server) must name a file directly inside its folder.
#include <string_view>

namespace pebble {

// Not empty, not "." or "..", no separator ('/' or '\\') and no NUL.
bool isPlainFileName(std::string_view name);

}  // namespace pebble
