#pragma once
// Which links the app hands to another program: web pages and the store's own deep links, and
// nothing that could reach a local file or run script.
#include <string>
#include <string_view>

namespace pebble {

// The scheme of a link in lower case ("https" for "HTTPS://x"), or "" when it has none.
std::string linkScheme(std::string_view url);

// http and https with a host part, or the store's scheme (that of its details link). Control
// characters and blanks anywhere refuse the link.
bool isLinkAllowed(std::string_view url, std::string_view storeScheme);

}  // namespace pebble
