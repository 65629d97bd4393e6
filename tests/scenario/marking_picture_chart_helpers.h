#pragma once
// Reading the chart and tally levels through the driver: the counts a child reads off the picture,
// the sounds and tags heard, and the home button.
#include <string>
#include <vector>

#include "tests/support/scenario_helpers.h"

namespace pebble::test {

// The shown things of the picture of one kind: what a child counts.
inline int countedKind(const Json& tree, const std::string& kind) {
    int n = 0;
    for (auto& o : objectsNamed(tree, "chartObject"))
        if (o["fields"].value("kind", "") == kind && o["alpha"].get<double>() > 0) ++n;
    return n;
}

// Effects, narration and tags as words in order: "select", "true", "wrong", "narrator" for the
// narrator's channel outside the questions, and each tag itself.
inline std::vector<std::string> heardAndLogged(const DriverClient& d) {
    return heardAndLogged(
        d, {{{"selectPublic", "select"}, {"selectWrong", "wrong"}, {"selectTrue", "true"}}, "narrator"});
}

// The level's home button (the last object of type "home") pressed and released at its middle, the
// events cleared just before. False when there is none.
inline bool pressHomeButton(DriverClient& d) {
    Json home;
    for (auto& o : d.tree()["objects"])
        if (o["fields"].value("type", "") == "home") home = o;
    if (!home.is_object()) return false;
    d.clearEvents();
    Point at = centreOf(home);
    d.touch("began", at.x, at.y);
    d.touch("ended", at.x, at.y);
    return true;
}

}  // namespace pebble::test
