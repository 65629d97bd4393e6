/*
 * Supplies the pattern puzzles and turns their colour names into fills. Both name lookups share
 * one map built on first use, while the puzzles hold plain names.
 */
#include "game/puzzles/pattern_choice_table.h"

#include <map>

namespace pebble {

namespace {
const std::map<std::string, Color>& colours() {
    static const std::map<std::string, Color> c = {
        {"red", {1, 0, 0}},       {"green", {0, 1, 0}},         {"blue", {0, 0, 1}},        {"yellow", {1, 1, 0}},
        {"pink", {1, 0, 1}},      {"black", {0, 0, 0}},         {"brown", {0.8, 0.3, 0.05}}, {"orange", {1, 0.4, 0}},
    };
    return c;
}
}  // namespace

bool isNamedColour(const std::string& name) { return colours().count(name) != 0; }

// An unknown name gives white, which is none of the eight colours; isNamedColour tells beforehand
// whether a name is known.
Color namedColour(const std::string& name) {
    auto it = colours().find(name);
    return it == colours().end() ? Color{1, 1, 1} : it->second;
}

// In each puzzle the six strip names are one unit of three written twice, and the right option,
// counted from 1, must be the only one equal to that unit. The second puzzle repeats red, green,
// green, so its answer is 3.
const std::vector<PatternChoiceEntry>& patternChoiceTable() {
    static const std::vector<PatternChoiceEntry> table = {
        {{"red", "green", "yellow", "red", "green", "yellow"},
         {{{"red", "green", "yellow"}, {"green", "yellow", "yellow"}, {"pink", "green", "yellow"}}},
         1},
        {{"red", "green", "green", "red", "green", "green"},
         {{{"red", "green", "yellow"}, {"green", "yellow", "yellow"}, {"red", "green", "green"}}},
         3},
        {{"pink", "pink", "red", "pink", "pink", "red"},
         {{{"red", "green", "yellow"}, {"pink", "pink", "red"}, {"pink", "green", "yellow"}}},
         2},
        {{"green", "blue", "blue", "green", "blue", "blue"},
         {{{"blue", "green", "green"}, {"green", "blue", "blue"}, {"blue", "green", "blue"}}},
         2},
        {{"red", "pink", "yellow", "red", "pink", "yellow"},
         {{{"pink", "red", "yellow"}, {"yellow", "red", "pink"}, {"red", "pink", "yellow"}}},
         3},
        {{"yellow", "red", "green", "yellow", "red", "green"},
         {{{"red", "green", "yellow"}, {"yellow", "green", "red"}, {"yellow", "red", "green"}}},
         3},
    };
    return table;
}

}  // namespace pebble
