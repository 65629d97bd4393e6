#pragma once
// What the hand-card, one-panel and missing-count scenarios share: the road to a level through
// the menus (so that start-up has wired the sounds and tags), the objects of a puzzle by name,
// and the feedback heard and logged as words.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "tests/support/driver_client.h"

namespace pebble::test::quiz {

// Objects of the current tree whose field `name` is the name, in paint order.
inline std::vector<Json> named(DriverClient& d, const std::string& name) {
    std::vector<Json> out;
    Json tree = d.tree();
    for (auto& o : tree["objects"])
        if (o["fields"].value("name", "") == name) out.push_back(o);
    return out;
}

inline std::vector<Json> sortedBy(std::vector<Json> v, const std::string& field) {
    std::sort(v.begin(), v.end(), [&](const Json& a, const Json& b) { return a["fields"][field] < b["fields"][field]; });
    return v;
}

inline std::vector<Json> cards(DriverClient& d) { return sortedBy(named(d, "handCard"), "slot"); }

inline void tapObject(DriverClient& d, const Json& o) { d.tap(o["x"].get<double>(), o["y"].get<double>()); }

inline void tapCentreOf(DriverClient& d, const std::string& name) {
    auto v = named(d, name);
    ASSERT_FALSE(v.empty()) << "no " << name;
    auto b = v.front()["bounds"];
    d.tap((b[0].get<double>() + b[2].get<double>()) / 2, (b[1].get<double>() + b[3].get<double>()) / 2);
}

// From the main menu through the game menu into home `home`, then `nexts` arrows on; the entry
// into the level is the last thing done, at the returned time.
inline double toLevel(DriverClient& d, int home, int nexts) {
    d.advance(100);
    tapCentreOf(d, "gameSign");
    d.advance(4000);
    auto houses = named(d, "house" + std::to_string(home));
    EXPECT_FALSE(houses.empty());
    if (houses.empty()) return 0;
    auto b = houses.front()["bounds"];
    d.tap((b[0].get<double>() + b[2].get<double>()) / 2, (b[1].get<double>() + b[3].get<double>()) / 2 + 20);
    d.advance(300);
    for (int i = 0; i < nexts; ++i) {
        d.advance(600);
        tapCentreOf(d, "next_button");
    }
    return d.advance(0)["t"].get<double>();
}

inline std::vector<std::string> deviceArgs(const TempDir& dir) {
    return {"--data-dir", dir.path, "--epoch", "1767225600"};
}

// The feedback as words: "wrong" for the wrong sound, "praise" and "warning" for the narrator's
// clips, and the analytics tags themselves.
inline std::vector<std::string> feedback(const DriverClient& d) {
    std::vector<std::string> out;
    for (auto& e : d.events) {
        if (e["ev"] == "audio.play") {
            std::string f = e.value("file", "");
            if (f.find("selectWrong") != std::string::npos) out.push_back("wrong");
            if (f.find("selectTrue") != std::string::npos) out.push_back("true");
            if (f.find("/tashvigh") != std::string::npos) out.push_back("praise");
            if (f.find("/tanbih/") != std::string::npos) out.push_back("warning");
        } else if (e["ev"] == "tag.log") {
            out.push_back(e["tag"]);
        }
    }
    return out;
}

inline bool isWhite(const Json& o) {
    for (int i = 0; i < 3; ++i)
        if (std::abs(o["fill"][i].get<double>() - 1) > 1e-6) return false;
    return true;
}

inline std::vector<std::string> errorPrints(const DriverClient& d) {
    std::vector<std::string> out;
    for (auto& p : d.prints()) {
        std::string low = p;
        std::transform(low.begin(), low.end(), low.begin(), [](unsigned char c) { return std::tolower(c); });
        if (low.find("error") != std::string::npos || low.find("missing") != std::string::npos ||
            low.find("not found") != std::string::npos)
            out.push_back(p);
    }
    return out;
}

}  // namespace pebble::test::quiz
