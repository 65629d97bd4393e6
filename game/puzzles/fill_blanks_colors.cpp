/*
 * Looks a colour up by comparing the name with a fixed list of eight, in order and with case
 * counting, and gives an empty optional when none matches.
 */
#include "game/puzzles/fill_blanks_colors.h"

#include <array>
#include <utility>

namespace pebble {

std::optional<Color> namedColor(const std::string& name) {
    static const std::array<std::pair<const char*, Color>, 8> colors = {{
        {"red", {1, 0, 0}},
        {"green", {0, 1, 0}},
        {"blue", {0, 0, 1}},
        {"yellow", {1, 1, 0}},
        {"pink", {1, 0, 1}},
        {"black", {0, 0, 0}},
        {"brown", {0.8, 0.3, 0.05}},
        {"orange", {1, 0.4, 0}},
    }};
    for (const auto& [n, c] : colors)
        if (name == n) return c;
    return std::nullopt;
}

}  // namespace pebble
