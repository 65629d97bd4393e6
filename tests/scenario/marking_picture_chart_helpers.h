#pragma once
// Reading the chart and tally levels through the driver: the tree's objects by name, taps on
// their middles, the counts a child reads off the picture, and the sounds and tags heard.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/driver_client.h"

namespace pebble::test {

inline std::vector<Json> objectsNamed(const Json& tree, const std::string& name) {
    std::vector<Json> out;
    for (auto& o : tree["objects"])
        if (o["fields"].value("name", "") == name) out.push_back(o);
    return out;
}

inline double midX(const Json& o) { return (o["bounds"][0].get<double>() + o["bounds"][2].get<double>()) / 2; }
inline double midY(const Json& o) { return (o["bounds"][1].get<double>() + o["bounds"][3].get<double>()) / 2; }
inline void tapOn(DriverClient& d, const Json& o) { d.tap(midX(o), midY(o)); }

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
    std::vector<std::string> out;
    for (auto& e : d.events) {
        if (e["ev"] == "audio.play") {
            std::string f = e.value("file", "");
            if (f.find("selectPublic") != std::string::npos) out.push_back("select");
            if (f.find("selectWrong") != std::string::npos) out.push_back("wrong");
            if (f.find("selectTrue") != std::string::npos) out.push_back("true");
            if (e["channel"] == 4 && f.find("/duble/game/") == std::string::npos) out.push_back("narrator");
        } else if (e["ev"] == "tag.log") {
            out.push_back(e["tag"]);
        }
    }
    return out;
}

// From the main menu to level `step` (from 1) of a home, by the game sign, the home and the next
// arrows, as a child goes, so that start-up has run. Returns whether the level is on screen.
inline bool enterLevel(DriverClient& d, int home, int step) {
    d.advance(4000);
    Json sign = d.find("name", "gameSign");
    if (!sign.is_object()) return false;
    tapOn(d, sign);
    d.advance(3000);
    Json house = d.find("name", "house" + std::to_string(home));
    if (!house.is_object()) return false;
    tapOn(d, house);
    d.advance(1000);
    for (int k = 1; k < step; ++k) {
        Json next = d.find("name", "next_button");
        if (!next.is_object()) return false;
        tapOn(d, next);
        d.advance(1000);
    }
    std::string want = "game" + std::to_string(home) + "-" + std::to_string(step);
    return d.tree()["scene"] == want;
}

}  // namespace pebble::test
