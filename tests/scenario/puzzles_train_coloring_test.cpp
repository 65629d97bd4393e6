// The train seen from outside, entered through the menus so that sounds and tags run: nothing to
// select while the train drives in, a wrong train whitened at once, a right train's hold that
// takes no taps, the next pattern at 500 ms, and the home button during the hold.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/scenario_helpers.h"

using namespace pebble::test;

namespace {

Json objectWhere(DriverClient& d, const std::string& name, const std::string& field, const Json& value) {
    Json t = d.tree();
    for (auto& o : t["objects"])
        if (o["fields"].value("name", "") == name && o["fields"].contains(field) && o["fields"][field] == value)
            return o;
    return nullptr;
}

void paint(DriverClient& d, const std::string& colour, int wagon) {
    Json pot = objectWhere(d, "pot", "type", colour);
    Json w = objectWhere(d, "wagon", "id", wagon);
    ASSERT_TRUE(pot.is_object() && w.is_object());
    tapAt(d, pot);
    tapAt(d, w);
}

std::vector<std::string> swatchColours(DriverClient& d) {
    std::vector<std::string> out(4);
    Json t = d.tree();
    for (auto& o : t["objects"])
        if (o["fields"].value("name", "") == "swatch") out[o["fields"]["id"].get<int>() - 1] = o["fields"]["color"];
    return out;
}

bool white(const Json& o) { return o["fill"] == Json::array({1.0, 1.0, 1.0}); }

// Effects and narration as words, with the analytics tags.
std::vector<std::string> feedback(const DriverClient& d) {
    return heardAndLogged(d, {{{"selectPublic", "select"}}, "narrator"});
}

}  // namespace

TEST(TrainScenario, AWrongTrainThenARightOneThenTheNextPattern) {
    DriverClient d({"--epoch", "1700000000"});
    ASSERT_GE(enterHome(d, 1), 0);
    // Driving in: the pots are unseen and take nothing.
    d.advance(2000);
    d.clearEvents();
    paint(d, "black", 1);
    EXPECT_TRUE(feedback(d).empty());
    EXPECT_TRUE(white(objectWhere(d, "wagon", "id", 1)));

    d.advance(7000);  // every pot shown
    EXPECT_EQ(swatchColours(d), (std::vector<std::string>{"black", "yellow", "blue", "green"}));
    d.clearEvents();
    paint(d, "black", 1);
    paint(d, "yellow", 2);
    paint(d, "blue", 3);
    paint(d, "orange", 4);  // wrong: all white in the same step
    for (int k = 1; k <= 4; ++k) EXPECT_TRUE(white(objectWhere(d, "wagon", "id", k))) << k;
    paint(d, "black", 1);
    paint(d, "yellow", 2);
    paint(d, "blue", 3);
    paint(d, "green", 4);
    EXPECT_FALSE(white(objectWhere(d, "wagon", "id", 4))) << "the last colour shows for the hold";
    paint(d, "red", 1);  // during the hold: nothing
    d.advance(499);
    EXPECT_EQ(swatchColours(d)[0], "black");
    d.advance(1);
    EXPECT_EQ(swatchColours(d), (std::vector<std::string>{"pink", "blue", "red", "orange"}));
    for (int k = 1; k <= 4; ++k) EXPECT_TRUE(white(objectWhere(d, "wagon", "id", k))) << k;
    std::vector<std::string> want = {"select", "select", "select", "select", "tanbihAnswerCount in game1-1",
                                     "narrator", "select", "select", "select", "select",
                                     "tashvighAnswerCount in game1-1", "narrator"};
    EXPECT_EQ(feedback(d), want);
    EXPECT_EQ(d.quit(), 0);
}

TEST(TrainScenario, TheHomeButtonDuringTheHoldLeavesNothingToCome) {
    DriverClient d;
    ASSERT_GE(enterHome(d, 1), 0);
    d.advance(9000);
    for (auto [c, k] : {std::pair{"black", 1}, std::pair{"yellow", 2}, std::pair{"blue", 3}, std::pair{"green", 4}})
        paint(d, c, k);
    Json home = d.find("type", "home");
    ASSERT_TRUE(home.is_object());
    d.touch("began", home["x"], home["y"]);
    d.touch("ended", home["x"], home["y"]);
    d.clearEvents();
    d.advance(2000);
    Json t = d.tree();
    EXPECT_EQ(t["scene"], "gamemenu");
    for (auto& o : t["objects"]) EXPECT_NE(o["fields"].value("name", ""), "swatch");
    for (auto& e : d.events) EXPECT_NE(e["ev"], "scene.create") << e.dump();
    EXPECT_EQ(d.quit(), 0);
}
