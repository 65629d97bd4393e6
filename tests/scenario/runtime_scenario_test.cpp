// The runtime seen from outside: the real binary, driven headless through its line protocol.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "tests/support/scenario_helpers.h"

using namespace pebble::test;

namespace {

// The test scenes' changes, told by their order and times alone.
std::vector<std::string> sceneSteps(const DriverClient& d) { return sceneEvents(d, false); }

}  // namespace

TEST(RuntimeScenario, GoToOverlayAndRemoveInOrderWithTheirEffects) {
    DriverClient d({"--test-scenes", "--start-scene", "test.a"});
    d.advance(10);
    d.clearEvents();
    d.tap(420, 290);  // "go": slide left over 500 ms
    d.advance(499);
    auto mid = d.tree();
    EXPECT_EQ(mid["scene"], "test.b");
    d.advance(1);
    EXPECT_EQ(sceneSteps(d), (std::vector<std::string>{"goto test.b @10", "create test.b @10", "show test.b will @10",
                                                         "hide test.a will @10", "hide test.a did @510",
                                                         "show test.b did @510"}));
    d.clearEvents();
    d.tap(60, 290);  // overlay, fading in over 100 ms
    d.advance(100);
    EXPECT_EQ(d.tree()["overlay"], "test.overlay");
    d.tap(200, 100);  // the modal dim keeps this from the scene's buttons
    d.tap(240, 160);  // "close": fades out over 100 ms
    d.advance(100);
    EXPECT_EQ(sceneSteps(d),
              (std::vector<std::string>{"overlay test.overlay @510", "create test.overlay @510",
                                        "show test.overlay will @510", "show test.overlay did @610",
                                        "overlayHide test.overlay @610", "hide test.overlay will @610",
                                        "hide test.overlay did @710", "destroy test.overlay @710"}));
    d.clearEvents();
    d.tap(60, 290);
    d.advance(200);
    d.tap(420, 290);  // the modal overlay keeps this from the back button...
    d.key("back", "down");  // ...but the back key goes back: the overlay goes first, then "test.b" is removed
    d.advance(200);
    auto seen = sceneSteps(d);
    // "test.b", removed during its own hide, is destroyed at once and hears no "did".
    std::vector<std::string> want{"overlay test.overlay @710", "create test.overlay @710",
                                  "show test.overlay will @710", "show test.overlay did @810",
                                  "goto test.a @910", "hide test.overlay will @910", "hide test.overlay did @910",
                                  "destroy test.overlay @910", "show test.a will @910", "hide test.b will @910",
                                  "remove test.b @910", "destroy test.b @910", "show test.a did @1110"};
    EXPECT_EQ(seen, want);
    auto t = d.tree();
    EXPECT_EQ(t["scene"], "test.a");
    EXPECT_TRUE(t["overlay"].is_null());
    EXPECT_EQ(d.quit(), 0);
}

TEST(RuntimeScenario, AnUnknownSceneIsRefusedWithAConsoleLine) {
    DriverClient d({"--test-scenes", "--start-scene", "test.a"});
    d.advance(0);
    d.clearEvents();
    d.tap(330, 290);  // "missing": a scene that is never registered
    auto gotos = d.eventsNamed("scene.goto");
    ASSERT_EQ(gotos.size(), 1u);
    EXPECT_EQ(gotos[0]["name"], "no.such.scene");
    ASSERT_EQ(d.prints().size(), 1u);
    EXPECT_NE(d.prints()[0].find("no.such.scene"), std::string::npos);
    EXPECT_EQ(d.tree()["scene"], "test.a");
}

TEST(RuntimeScenario, TapsPassThroughFocusAndADragThatBringsToFront) {
    DriverClient d({"--test-scenes", "--start-scene", "test.a"});
    d.advance(0);  // start-up's own events come with the first reply
    d.clearEvents();
    d.tap(100, 100);  // the hit-testable glass passes it to the red box
    EXPECT_EQ(d.prints(), (std::vector<std::string>{"glass began", "box began", "glass ended", "box ended", "box tap"}));
    d.clearEvents();
    d.touch("began", 300, 200);
    d.touch("moved", 150, 250);
    d.touch("moved", 100, 100);  // over the box: the ball has the focus
    d.touch("ended", 100, 100);
    EXPECT_EQ(d.prints(), (std::vector<std::string>{"ball dropped"}));
    auto t = d.tree();
    auto objects = t["objects"];
    ASSERT_FALSE(objects.empty());
    int ballAt = -1, boxAt = -1;
    for (size_t i = 0; i < objects.size(); ++i) {
        if (objects[i]["fields"].value("name", "") == "ball") ballAt = static_cast<int>(i);
        if (objects[i]["fields"].value("name", "") == "box") boxAt = static_cast<int>(i);
    }
    ASSERT_GE(ballAt, 0);
    EXPECT_GT(ballAt, boxAt);
    EXPECT_EQ(objects[ballAt]["x"], 100);
    EXPECT_EQ(objects[ballAt]["y"], 100);
}

TEST(RuntimeScenario, TheBackKeyReachesTheOneKeyListener) {
    DriverClient d({"--test-scenes", "--start-scene", "test.a"});
    d.advance(0);  // start-up's own events come with the first reply
    d.clearEvents();
    d.key("back");
    d.key("back", "down");
    EXPECT_EQ(d.prints(), (std::vector<std::string>{"key back down", "key back up", "key back down"}));
}

TEST(RuntimeScenario, BadLinesGetAnErrorAndTheDriverGoesOn) {
    DriverClient d({"--test-scenes", "--start-scene", "test.a"});
    for (std::string bad : {"nonsense", "[1,2]", R"({"cmd":"fly"})", R"({"cmd":"advance"})",
                            R"({"cmd":"tap","x":"left","y":1})", R"({"cmd":"touch","phase":"hover","x":1,"y":1})"}) {
        auto r = d.sendLine(bad);
        EXPECT_EQ(r["ok"], false) << bad;
        EXPECT_TRUE(r["error"].is_string()) << bad;
    }
    auto r = d.advance(250);
    EXPECT_EQ(r["ok"], true);
    EXPECT_EQ(r["t"], 250);
}

TEST(RuntimeScenario, TreeListsEveryObjectWithItsFields) {
    DriverClient d({"--test-scenes", "--start-scene", "test.a"});
    auto label = d.find("name", "label");
    ASSERT_TRUE(label.is_object());
    EXPECT_EQ(label["kind"], "text");
    EXPECT_EQ(label["layer"], "scene");
    EXPECT_EQ(label["font"], "BYekan.ttf");
    EXPECT_EQ(label["size"], 22);
    EXPECT_EQ(label["text"], "سلام ۱۲۳ Pebble Hop 45");
    for (auto key : {"id", "x", "y", "bounds", "alpha", "visible", "hitTestable", "listens", "xScale", "yScale",
                     "rotation", "fill", "fields"})
        EXPECT_TRUE(label.contains(key)) << key;
    auto glass = d.find("name", "glass");
    EXPECT_EQ(glass["alpha"], 0);
    EXPECT_EQ(glass["hitTestable"], true);
    EXPECT_EQ(glass["listens"], true);
}

TEST(RuntimeScenario, ScreenshotIsAPngOfTheScreensPixelSize) {
    TempDir dir;
    DriverClient d({"--test-scenes", "--start-scene", "test.a", "--screen", "800x600"});
    std::string path = dir.path + "/shot.png";
    auto r = d.send({{"cmd", "screenshot"}, {"path", path}});
    ASSERT_EQ(r["ok"], true) << r.dump();
    std::ifstream in(path, std::ios::binary);
    unsigned char h[24] = {};
    in.read(reinterpret_cast<char*>(h), 24);
    ASSERT_EQ(h[1], 'P');
    auto be32 = [&](int o) { return (h[o] << 24) | (h[o + 1] << 16) | (h[o + 2] << 8) | h[o + 3]; };
    EXPECT_EQ(be32(16), 800);
    EXPECT_EQ(be32(20), 600);
}

TEST(RuntimeScenario, TimersOfASceneRunOnTheVirtualClockAndStopWithIt) {
    DriverClient d({"--test-scenes", "--start-scene", "test.a"});
    d.tap(420, 290);
    d.advance(500);  // on screen at 500; ticks every 500 ms from then
    d.clearEvents();
    d.advance(1500);
    EXPECT_EQ(d.prints(), (std::vector<std::string>{"tick 1", "tick 2", "tick 3"}));
    d.clearEvents();
    d.tap(420, 290);  // back: the hide cancels the ticks
    d.advance(2000);
    EXPECT_TRUE(d.prints().empty());
}
