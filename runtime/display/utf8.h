#pragma once
// Where the characters of a UTF-8 text begin, for cutting it between whole characters.
#include <cstddef>
#include <string_view>
#include <vector>

namespace pebble {

// Byte offsets where the characters of `text` begin, then its end. The first byte always begins
// one, so that even a text that starts with a stray continuation byte is cut from 0.
inline std::vector<std::size_t> characterStarts(std::string_view text) {
    std::vector<std::size_t> out;
    for (std::size_t i = 0; i < text.size(); ++i)
        if (i == 0 || (static_cast<unsigned char>(text[i]) & 0xC0) != 0x80) out.push_back(i);
    out.push_back(text.size());
    return out;
}

}  // namespace pebble
