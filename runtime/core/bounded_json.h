#pragma once
// JSON decoding with bounds on the size of the text and on how deep values nest. Copying, writing
// or comparing a value walks it recursively, so a text nested thousands deep (a damaged save file,
// a hostile server) must be refused where it is decoded, before anything holds it.
#include <cstddef>
#include <optional>
#include <string_view>

#include <nlohmann/json.hpp>

namespace pebble {

struct JsonBounds {
    std::size_t maxBytes;
    int maxDepth;  // arrays and objects inside one another; 1 for a flat object
};

// Deep enough for every record and answer the game reads, many times over.
constexpr int kMaxJsonDepth = 64;

// The decoded value, or nullopt when the text is larger or nests deeper than the bounds, or does
// not decode.
std::optional<nlohmann::json> parseBoundedJson(std::string_view text, const JsonBounds& bounds);

}  // namespace pebble
