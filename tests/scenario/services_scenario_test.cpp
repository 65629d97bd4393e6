// The runtime's services seen from outside: sounds on the virtual clock, and their completions.
#include <gtest/gtest.h>

#include "tests/support/driver_client.h"

using namespace pebble::test;

namespace {
// Flattens the gathered events, in order, into short lines, so one comparison checks both what
// happened and its sequence. Other events are skipped. An `audio.stop` is told by its channel,
// while an `audio.end` is told by its file, with `completed` choosing "ended" or "stopped".
std::vector<std::string> audioTrail(const DriverClient& d) {
    std::vector<std::string> out;
    for (auto& e : d.events) {
        std::string ev = e["ev"];
        if (ev == "audio.play") out.push_back("play " + e["file"].get<std::string>());
        else if (ev == "audio.stop") out.push_back("stop " + std::to_string(e["channel"].get<int>()));
        else if (ev == "audio.end")
            out.push_back(std::string(e["completed"].get<bool>() ? "ended " : "stopped ") + e["file"].get<std::string>());
        else if (ev == "print") out.push_back(e["text"]);
    }
    return out;
}
}  // namespace

TEST(ServicesScenario, AClipChainsItsSecondOnANaturalEndOnlyAndLastsItsFilesLength) {
    DriverClient d({"--test-scenes", "--start-scene", "test.audio"});
    d.advance(0);
    // Drops what start-up reported, so the counts and indexes below cover only what the tap
    // causes.
    d.clearEvents();
    d.tap(120, 160);
    auto plays = d.eventsNamed("audio.play");
    ASSERT_EQ(plays.size(), 1u);
    EXPECT_EQ(plays[0]["channel"], 4);
    EXPECT_EQ(plays[0]["loops"], 0);
    EXPECT_EQ(plays[0]["volume"], 1);
    d.advance(60'000);  // every clip is far shorter than a minute
    auto ends = d.eventsNamed("audio.end");
    ASSERT_EQ(ends.size(), 2u);
    // `plays` was taken before the minute passed, so the second start has to be fetched anew.
    double firstEnd = ends[0]["t"], secondStart = d.eventsNamed("audio.play")[1]["t"];
    EXPECT_GT(firstEnd, 300);  // a real length, not zero
    EXPECT_EQ(firstEnd, secondStart);
    EXPECT_EQ(audioTrail(d), (std::vector<std::string>{"play sounds/duble/game/GQ7.ogg",
                                                        "ended sounds/duble/game/GQ7.ogg", "first ended",
                                                        "play sounds/duble/game/GQ7_CONTINUE.ogg",
                                                        "ended sounds/duble/game/GQ7_CONTINUE.ogg", "second ended"}));

    // Stopped early, the first clip chains nothing.
    d.clearEvents();
    d.tap(120, 160);
    // 100 ms falls inside the first clip, whose end was checked above to come after 300.
    d.advance(100);
    d.tap(360, 160);
    // The full minute gives a wrongly chained second clip time to show up in the trail.
    d.advance(60'000);
    EXPECT_EQ(audioTrail(d), (std::vector<std::string>{"play sounds/duble/game/GQ7.ogg", "stop 4",
                                                        "stopped sounds/duble/game/GQ7.ogg", "first stopped"}));

    // The driver ends a clip naturally on request.
    d.clearEvents();
    d.tap(120, 160);
    // The clock does not advance after the tap, so the second play counted below comes from this
    // request and not from the clip running out.
    auto r = d.send({{"cmd", "audio.finish"}, {"channel", 4}});
    EXPECT_EQ(r["ok"], true);
    EXPECT_EQ(d.eventsNamed("audio.play").size(), 2u);
    EXPECT_EQ(d.send({{"cmd", "audio.finish"}, {"channel", 7}})["ok"], false);
}

TEST(ServicesScenario, TwoAlertsStandAndAreAnsweredInTurnTopFirst) {
    DriverClient d({"--test-scenes", "--start-scene", "test.alert"});
    d.advance(0);
    auto shown = d.eventsNamed("alert.show");
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[0]["title"], "پبل هاپ!");
    EXPECT_EQ(shown[1]["buttons"][1], "بعدا");
    // The top alert's first button stands on the right of its row, as Persian reads.
    Json first, second;
    Json tree = d.tree();
    for (auto& o : tree["objects"]) {
        // Text objects are passed over even when they carry `alertButton`. If several others
        // match, the last in tree order is kept.
        if (o["layer"] != "top" || !o["fields"].contains("alertButton") || o["kind"] == "text") continue;
        if (o["fields"]["alertButton"] == 1) first = o;
        if (o["fields"]["alertButton"] == 2) second = o;
    }
    // A `Json` never assigned is null, so this fails cleanly when a button was not found, before
    // its position is read.
    ASSERT_TRUE(first.is_object() && second.is_object());
    EXPECT_GT(first["x"].get<double>(), second["x"].get<double>());
    d.clearEvents();
    d.tap(first["x"], first["y"]);
    d.key("back");  // dismisses the second alert, and the key listener never hears it
    auto answers = d.eventsNamed("alert.answer");
    ASSERT_EQ(answers.size(), 2u);
    EXPECT_EQ(answers[0]["button"], 1);
    // A pressed button is reported by its number, a dismissal by this string.
    EXPECT_EQ(answers[1]["button"], "dismiss");
    for (auto& p : d.prints()) EXPECT_EQ(p.find("key back"), std::string::npos) << p;
    // Both alerts are answered by now, so a further answer has to be refused.
    EXPECT_EQ(d.send({{"cmd", "alert"}, {"button", 1}})["ok"], false);
}

TEST(ServicesScenario, TheStarsEmitterStandsInTheTree) {
    DriverClient d({"--test-scenes", "--start-scene", "test.emitter"});
    d.advance(1000);
    int emitters = 0;
    Json tree = d.tree();
    for (auto& o : tree["objects"])
        if (o["kind"] == "emitter") {
            ++emitters;
            EXPECT_EQ(o["image"], "particles/star.png");
            EXPECT_EQ(o["xScale"], 0.5);
        }
    // The checks in the loop would pass with no emitter at all; the count rules that out.
    EXPECT_EQ(emitters, 1);
}
