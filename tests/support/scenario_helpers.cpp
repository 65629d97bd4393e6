/*
 * Turns the driver's JSON into taps, short strings and checks, so that a scenario can compare
 * plain values. Objects are looked up in the current tree, their bounds give a point, and the
 * point goes back to the driver as a tap. The navigation helpers build on this: openGameMenu comes
 * first, then tapHouse, then the next arrows. The sound and scene helpers read only the events the
 * client has kept, so clearing those sets where their answers begin. Virtual time moves only
 * through the driver, so the waits passed to advance are part of each route.
 */
#include "tests/support/scenario_helpers.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <fstream>
#include <sstream>

namespace pebble::test {

namespace {

// The time is cut to whole milliseconds, so 1500.7 gives " @1500".
std::string at(const Json& e) { return " @" + std::to_string(static_cast<int>(e["t"].get<double>())); }

}  // namespace

// Entries 0 and 2 are the x edges, 1 and 3 the y edges: bounds of 10, 20, 50, 40 give (30, 30).
Point centreOf(const Json& o) {
    const Json& b = o["bounds"];
    return {(b[0].get<double>() + b[2].get<double>()) / 2, (b[1].get<double>() + b[3].get<double>()) / 2};
}

Point centreOf(DriverClient& d, const std::string& field, const Json& value) {
    Json o = d.find(field, value);
    if (!o.is_object()) {
        // ADD_FAILURE marks the test failed but does not stop it, so the caller carries on with
        // the point returned below.
        ADD_FAILURE() << "no object with " << field << " = " << value.dump();
        return {};
    }
    return centreOf(o);
}

Point centreNamed(DriverClient& d, const std::string& name) { return centreOf(d, "name", name); }

void tapCentre(DriverClient& d, const Json& o) {
    Point p = centreOf(o);
    d.tap(p.x, p.y);
}

// Uses the object's own x and y, which need not be the middle of its bounds.
void tapAt(DriverClient& d, const Json& o) { d.tap(o["x"].get<double>(), o["y"].get<double>()); }

void tapOn(DriverClient& d, const std::string& field, const Json& value) {
    Json o = d.find(field, value);
    if (!o.is_object()) {
        ADD_FAILURE() << "no object with " << field << " = " << value.dump() << " to tap";
        return;
    }
    tapCentre(d, o);
}

void tapNamed(DriverClient& d, const std::string& name) { tapOn(d, "name", name); }

std::vector<Json> objectsNamed(const Json& tree, const std::string& name) {
    std::vector<Json> out;
    for (auto& o : tree["objects"])
        if (o["fields"].value("name", "") == name) out.push_back(o);
    return out;
}

std::vector<Json> named(DriverClient& d, const std::string& name) { return objectsNamed(d.tree(), name); }

// Every object must hold the field. Strings compare by character, so "p10" sorts before "p2", and
// objects with equal values may come out in either order.
std::vector<Json> sortedBy(std::vector<Json> v, const std::string& field) {
    std::sort(v.begin(), v.end(),
              [&](const Json& a, const Json& b) { return a["fields"][field] < b["fields"][field]; });
    return v;
}

Json objectWithImage(DriverClient& d, const std::string& image) {
    for (auto& o : d.tree()["objects"])
        if (o.value("image", "") == image) return o;
    return nullptr;
}

// Advancing by 0 leaves the clock where it is and still brings a reply that carries the time.
int now(DriverClient& d) { return static_cast<int>(d.advance(0)["t"].get<double>()); }

std::string levelName(int home, int level) { return "game" + std::to_string(home) + "-" + std::to_string(level); }

bool openGameMenu(DriverClient& d, double waitMs, double enterMs) {
    // The wait comes before the lookup, so the tap uses the bounds the sign has once the menu has
    // stood.
    d.advance(waitMs);
    Json sign = d.find("name", "gameSign");
    if (!sign.is_object()) {
        ADD_FAILURE() << "no game sign on the main menu";
        return false;
    }
    tapCentre(d, sign);
    d.advance(enterMs);
    return true;
}

bool tapHouse(DriverClient& d, int home, double below) {
    Json house = d.find("name", "house" + std::to_string(home));
    if (!house.is_object()) {
        ADD_FAILURE() << "no house " << home << " on the game menu";
        return false;
    }
    Point p = centreOf(house);
    d.tap(p.x, p.y + below);
    return true;
}

// Takes the earliest match, so an older visit to the same scene would win unless the events were
// cleared first.
double createdAt(const DriverClient& d, const std::string& scene) {
    for (auto& e : d.events)
        if (e["ev"] == "scene.create" && e["name"] == scene) return e["t"];
    return -1;
}

double enterHome(DriverClient& d, int home) {
    if (!openGameMenu(d)) return -1;
    d.clearEvents();
    if (!tapHouse(d, home)) return -1;
    // Nothing is advanced after the tap, so the creation has to be among the events that the tap
    // itself brought in.
    return createdAt(d, levelName(home, 1));
}

bool enterLevel(DriverClient& d, int home, int level, double settleMs) {
    if (!openGameMenu(d) || !tapHouse(d, home)) return false;
    d.advance(settleMs);
    // Runs level - 1 times: level 1 needs no arrow, level 3 needs two. The arrow is looked up
    // afresh on each level, and a missing one ends the walk with false but no test failure.
    for (int k = 1; k < level; ++k) {
        Json next = d.find("name", "next_button");
        if (!next.is_object()) return false;
        d.tap(next["bounds"][2].get<double>() - 5, next["y"].get<double>());
        d.advance(settleMs);
    }
    return d.tree()["scene"] == levelName(home, level);
}

bool finishHome(DriverClient& d, int home, int levels) {
    if (!openGameMenu(d, 100, 4000) || !tapHouse(d, home, 20)) return false;
    d.advance(300);
    EXPECT_EQ(d.tree()["scene"], levelName(home, 1));
    // One tap more than there are level changes: with 3 levels the first two taps lead to levels 2
    // and 3, and the third, with its longer wait, brings up the overlay.
    for (int i = 1; i <= levels; ++i) {
        tapNamed(d, "next_button");
        d.advance(i < levels ? 600 : 1000);
    }
    return d.tree()["overlay"] == "afteredu";
}

// Keeps the order of the events. A creation at 4200 reads "create game3-1 @4200", as substr(6)
// drops the "scene." prefix. An event with an effect must also carry a time.
std::vector<std::string> sceneEvents(const DriverClient& d, bool effects) {
    std::vector<std::string> out;
    for (auto& e : d.events) {
        std::string ev = e["ev"];
        if (ev.rfind("scene.", 0) != 0) continue;
        std::string s = ev.substr(6) + " " + e.value("name", std::string());
        if (e.contains("phase")) s += " " + e["phase"].get<std::string>();
        if (effects && e.contains("effect"))
            s += " " + e["effect"].get<std::string>() + " " + std::to_string(static_cast<int>(e["time"].get<double>()));
        out.push_back(s + at(e));
    }
    return out;
}

// Leaves out the moment of the request, so a comparison does not depend on when it was made.
std::vector<std::string> gotos(const DriverClient& d) {
    std::vector<std::string> out;
    for (auto& e : d.eventsNamed("scene.goto"))
        out.push_back(e["name"].get<std::string>() + " " + e["effect"].get<std::string>() + " " +
                      std::to_string(static_cast<int>(e["time"].get<double>())));
    return out;
}

std::vector<std::string> playsOn(const DriverClient& d, int channel) {
    std::vector<std::string> out;
    for (auto& e : d.eventsNamed("audio.play"))
        if (e["channel"] == channel) out.push_back(e["file"].get<std::string>() + at(e));
    return out;
}

std::vector<Json> playsOf(const DriverClient& d, const std::string& file) {
    std::vector<Json> out;
    for (auto& e : d.eventsNamed("audio.play"))
        if (e["file"] == file) out.push_back(e);
    return out;
}

int countPlays(const DriverClient& d, const std::string& file) { return static_cast<int>(playsOf(d, file).size()); }

// Channel 4 alone is not enough, as the questions play there too and are told apart by their
// folder. A play on it without a file counts as feedback.
bool isSpokenFeedback(const Json& play) {
    return play["channel"] == 4 && play.value("file", "").find("/duble/game/") == std::string::npos;
}

// One clip can add several words: a path that holds two of the parts gives both, in the order of
// the list, and then the narrator's word if it applies.
std::vector<std::string> heardAndLogged(const DriverClient& d, const HeardWords& words) {
    std::vector<std::string> out;
    for (auto& e : d.events) {
        if (e["ev"] == "audio.play") {
            std::string f = e.value("file", "");
            for (auto& [part, word] : words.clips)
                if (f.find(part) != std::string::npos) out.push_back(word);
            if (!words.narrator.empty() && isSpokenFeedback(e)) out.push_back(words.narrator);
        } else if (e["ev"] == "audio.stop" && e["channel"] == 3) {
            if (!words.effectsStop.empty()) out.push_back(words.effectsStop);
        } else if (e["ev"] == "tag.log") {
            out.push_back(e["tag"]);
        }
    }
    return out;
}

void expectHomeButtonEndsLevel(DriverClient& d, const std::string& level, const std::string& piece) {
    d.touch("began", homeX, headerY);
    d.touch("ended", homeX, headerY);
    d.advance(3000);
    const Json& t = d.tree();
    EXPECT_EQ(t["scene"], "gamemenu");
    for (auto& o : t["objects"]) EXPECT_NE(o["fields"].value("name", ""), piece);
    auto destroyed = d.eventsNamed("scene.destroy");
    // On failure this returns from the function at once, which keeps back() off an empty list and
    // also skips the checks below, quit included.
    ASSERT_FALSE(destroyed.empty());
    EXPECT_EQ(destroyed.back()["name"], level);
    // The streamed message is evaluated only when the check fails, so front() is never called on
    // an empty list.
    EXPECT_TRUE(d.prints().empty()) << d.prints().front();
    EXPECT_EQ(d.quit(), 0);
}

std::vector<std::string> errorPrints(const DriverClient& d) {
    std::vector<std::string> out;
    for (auto& p : d.prints()) {
        std::string low = p;
        // Only the copy is lowered, so the line is returned as printed. Taking unsigned char
        // matters because tolower is undefined for negative values, which bytes outside ASCII can
        // be.
        std::transform(low.begin(), low.end(), low.begin(), [](unsigned char c) { return std::tolower(c); });
        if (low.find("error") != std::string::npos || low.find("missing") != std::string::npos ||
            low.find("not found") != std::string::npos)
            out.push_back(p);
    }
    return out;
}

// Compares the first three parts only. Against 0.5, a part of 0.5004 matches and 0.502 does not.
bool hasTint(const Json& o, const Rgb& c) {
    const Json& f = o["fill"];
    return std::abs(f[0].get<double>() - c.r) < 1e-3 && std::abs(f[1].get<double>() - c.g) < 1e-3 &&
           std::abs(f[2].get<double>() - c.b) < 1e-3;
}

std::vector<std::string> deviceArgs(const TempDir& dir, std::vector<std::string> more) {
    std::vector<std::string> a{"--data-dir", dir.path, "--epoch", "1767225600"};
    a.insert(a.end(), more.begin(), more.end());
    return a;
}

// No --epoch is passed here, so a scenario that needs a fixed clock has to add it through `more`.
std::vector<std::string> simulatorArgs(const TempDir& dir, std::vector<std::string> more) {
    std::vector<std::string> a{"--data-dir", dir.path, "--simulator"};
    a.insert(a.end(), more.begin(), more.end());
    return a;
}

// A file that cannot be opened gives an empty string, the same as an empty file.
std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// Replaces what the file held. Binary mode keeps line ends as given.
void writeFile(const std::string& path, const std::string& content) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << content;
}

}  // namespace pebble::test
