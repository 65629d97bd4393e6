#include "game/shell/server_text.h"

namespace pebble {

namespace {

bool continuesCharacter(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

}  // namespace

std::string capText(const std::string& text, std::size_t maxChars) {
    if (maxChars == 0) return std::string();
    // Byte offset where character number `maxChars` begins; the text fits when there is none.
    std::size_t chars = 0, keep = std::string::npos, end = text.size();
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (continuesCharacter(text[i]) && i > 0) continue;
        if (chars == maxChars - 1) keep = i;
        if (chars == maxChars) {
            end = i;
            break;
        }
        ++chars;
    }
    if (end == text.size()) return text;
    return text.substr(0, keep) + "…";
}

}  // namespace pebble
