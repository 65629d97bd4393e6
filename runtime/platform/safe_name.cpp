#include "runtime/platform/safe_name.h"

namespace pebble {

bool isSafeRelativeName(std::string_view name) {
    if (name.empty() || name.front() == '/') return false;
    std::size_t start = 0;
    while (start <= name.size()) {
        std::size_t end = name.find('/', start);
        if (end == std::string_view::npos) end = name.size();
        std::string_view part = name.substr(start, end - start);
        // "a//b" and a trailing "/" name no file; "." and ".." are steps, not names.
        if (part.empty() || part == "." || part == "..") return false;
        for (char c : part) {
            if (c == '\0' || c == '\\') return false;
        }
        start = end + 1;
    }
    return true;
}

}  // namespace pebble
