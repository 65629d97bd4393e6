/*
 * Decides by scheme whether a link may leave the app. linkScheme() reads and lowers the scheme of
 * both the link and the store setting, so the two compare without regard to case.
 */
#include "runtime/platform/link_rule.h"

#include <array>
#include <cctype>

namespace pebble {

std::string linkScheme(std::string_view url) {
    std::size_t colon = url.find(':');
    if (colon == std::string_view::npos || colon == 0) return "";
    std::string scheme;
    for (std::size_t i = 0; i < colon; ++i) {
        unsigned char c = static_cast<unsigned char>(url[i]);
        // A scheme starts with a letter; digits and + - . count only after it, so "3d:x" has none.
        bool ok = std::isalpha(c) || (i > 0 && (std::isdigit(c) || c == '+' || c == '-' || c == '.'));
        if (!ok) return "";
        scheme += static_cast<char>(std::tolower(c));
    }
    return scheme;
}

bool isLinkAllowed(std::string_view url, std::string_view storeScheme) {
    for (char ch : url) {
        unsigned char c = static_cast<unsigned char>(ch);
        if (c <= 0x20 || c == 0x7f) return false;
    }
    std::string scheme = linkScheme(url);
    if (scheme.empty()) return false;
    if (scheme == "http" || scheme == "https") {
        std::string_view rest = url.substr(scheme.size() + 1);
        return rest.size() > 2 && rest.substr(0, 2) == "//" && rest[2] != '/';
    }
    std::string store = linkScheme(std::string(storeScheme) + ":");
    // A settings file cannot turn these into store links.
    static constexpr std::array<std::string_view, 4> never{"file", "javascript", "data", "vbscript"};
    for (auto n : never) {
        if (store == n) return false;
    }
    // An unusable store setting gives an empty scheme and allows no store links; a bare "bazaar:"
    // is refused as well.
    return !store.empty() && scheme == store && url.size() > scheme.size() + 1;
}

}  // namespace pebble
