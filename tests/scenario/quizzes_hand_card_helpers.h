#pragma once
// What the hand-card, one-panel and missing-count scenarios share: the road to a level through
// the menus (so that start-up has wired the sounds and tags), the cards of a puzzle, and the
// feedback heard and logged as words.
#include <cmath>
#include <string>
#include <vector>

#include "tests/support/scenario_helpers.h"

namespace pebble::test::quiz {

inline std::vector<Json> cards(DriverClient& d) { return sortedBy(named(d, "handCard"), "slot"); }

// From the main menu through the game menu into home `home`, then `nexts` arrows on; the entry
// into the level is the last thing done, at the returned time.
inline double toLevel(DriverClient& d, int home, int nexts) {
    if (!openGameMenu(d, 100, 4000) || !tapHouse(d, home, 20)) return 0;
    d.advance(300);
    for (int i = 0; i < nexts; ++i) {
        d.advance(600);
        tapNamed(d, "next_button");
    }
    return d.advance(0)["t"].get<double>();
}

// The feedback as words: "wrong" for the wrong sound, "praise" and "warning" for the narrator's
// clips, and the analytics tags themselves.
inline std::vector<std::string> feedback(const DriverClient& d) {
    return heardAndLogged(d, {{{"selectWrong", "wrong"}, {"selectTrue", "true"}, {"/tashvigh", "praise"},
                               {"/tanbih/", "warning"}}});
}

inline bool isWhite(const Json& o) {
    for (int i = 0; i < 3; ++i)
        if (std::abs(o["fill"][i].get<double>() - 1) > 1e-6) return false;
    return true;
}

}  // namespace pebble::test::quiz
