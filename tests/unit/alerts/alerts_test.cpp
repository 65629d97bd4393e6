/*
 * Tests the alerts of a headless Runtime from the outside: by taps on the stage, by the back key
 * and by the driver's answers. The fixture gathers two records, the trace events and the answers
 * given to listeners, and the tests compare both with what was done. Positions come from
 * describeStage, the tree the driver sees, so a tap goes where the alert's part really lies.
 * Buttons count from 1 in the order given to show; a dismissal reaches the listener as 0 and the
 * trace as "dismiss".
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "backend/headless/driver.h"
#include "runtime/core/trace.h"
#include "runtime/platform/alerts.h"
#include "runtime/runtime.h"

using namespace pebble;

namespace {

// Each test gets a fresh Runtime with a 480 x 270 content area, so alert ids and the standing
// count start anew.
struct AlertFixture : ::testing::Test {
    Runtime rt{Options{}, ContentArea{480, 270}};
    std::vector<Json> events;
    std::vector<std::string> answers;

    void SetUp() override {
        Trace::setSink([this](const Json& e) { events.push_back(e); });
    }
    void TearDown() override {
        // The sink holds this fixture's address and is set on Trace, not on rt. Left in place, it
        // would push into a destroyed vector.
        Trace::setSink(nullptr);
    }

    // Makes a listener that writes down who was answered and how: note("low") called with 1 adds
    // "low 1". The name is copied, so the listener may outlive the argument.
    AlertListener note(const std::string& who) {
        return [this, who](int k) { answers.push_back(who + " " + std::to_string(k)); };
    }

    // Where the driver's tree shows an alert's part: the centre of its bounds.
    std::optional<Bounds> boundsOf(int alert, const std::string& key, const Json& value) {
        for (auto& o : describeStage(rt.stage)) {
            const Json& f = o["fields"];
            // Objects without an alert field count as alert 0 and match no real id. The value is
            // compared as Json, so button numbers and part names share this one search.
            if (o["layer"] == "top" && f.value("alert", 0) == alert && f.contains(key) && f[key] == value) {
                auto b = o["bounds"];
                return Bounds{b[0].get<double>(), b[1].get<double>(), b[2].get<double>(), b[3].get<double>()};
            }
        }
        return std::nullopt;
    }
    void tapButton(int alert, int k) {
        auto b = boundsOf(alert, "alertButton", k);
        // A failed ASSERT leaves just this helper, before the empty optional is read; the calling
        // test goes on.
        ASSERT_TRUE(b) << "no button " << k << " on alert " << alert;
        rt.stage.tap((b->xMin + b->xMax) / 2, (b->yMin + b->yMax) / 2);
    }
    // Copies the events of one kind in the order they were sent, so an index tells which came
    // first.
    std::vector<Json> named(const std::string& ev) const {
        std::vector<Json> out;
        for (auto& e : events) {
            if (e["ev"] == ev) out.push_back(e);
        }
        return out;
    }
};

TEST_F(AlertFixture, TwoStandingAlertsAreAnsweredTopFirstAndOnlyTheTopTakesTaps) {
    ASSERT_EQ(rt.alerts.standing(), 0);  // a new runtime starts with none
    int low = rt.alerts.show("پبل هاپ!", "این نسخه از بازی دیگه از کار افتاده\nنسخه جدید پبل هاپ رو بگیر",
                        {"همین الان از کافه بازار بگیر", "خروج", "بعدا"}, note("low"));
    int top = rt.alerts.show("تازه", "", {"بله", "بعدا"}, note("top"));
    EXPECT_EQ(rt.alerts.standing(), 2);

    // The lower alert's last button lies outside the top panel, under the top alert's dim.
    auto lowButton = boundsOf(low, "alertButton", 3);
    auto topPanel = boundsOf(top, "alertPart", "panel");
    ASSERT_TRUE(lowButton && topPanel);
    double lx = (lowButton->xMin + lowButton->xMax) / 2, ly = (lowButton->yMin + lowButton->yMax) / 2;
    // The tap has to miss the top panel, or the check below would not show that the area around
    // the panel blocks taps too.
    ASSERT_FALSE(topPanel->contains(lx, ly));
    rt.stage.tap(lx, ly);
    EXPECT_TRUE(answers.empty());
    EXPECT_EQ(rt.alerts.standing(), 2);

    // The first button stands on the right, as Persian reads.
    EXPECT_GT(boundsOf(top, "alertButton", 1)->xMin, boundsOf(top, "alertButton", 2)->xMax);

    tapButton(top, 2);
    EXPECT_EQ(answers, (std::vector<std::string>{"top 2"}));
    EXPECT_FALSE(boundsOf(top, "alertPart", "panel"));  // its objects are gone from the tree
    tapButton(low, 1);
    EXPECT_EQ(answers, (std::vector<std::string>{"top 2", "low 1"}));
    EXPECT_EQ(rt.alerts.standing(), 0);
    EXPECT_EQ(rt.stage.topLayer()->numChildren(), 1u);  // the empty holder of alerts, nothing more
}

TEST_F(AlertFixture, BackKeyDismissesTheTopAlertOnlyAndNeverReachesTheApp) {
    std::vector<std::string> keys;
    // Records whatever key the alerts let through to the app.
    rt.keyListener = [&keys](const KeyEvent& e) {
        keys.push_back(e.name + " " + e.phase);
        return true;
    };
    rt.alerts.show("a", "", {"ok"}, note("a"));
    rt.alerts.show("b", "", {"ok"}, note("b"));

    // "down" alone answers the alert; the "up" of the same press must be swallowed too and must
    // not dismiss the alert below.
    EXPECT_TRUE(rt.key({"back", "down"}));
    EXPECT_EQ(answers, (std::vector<std::string>{"b 0"}));
    EXPECT_TRUE(rt.key({"back", "up"}));
    EXPECT_EQ(rt.alerts.standing(), 1);

    // The last alert's dismissal still swallows its "up", although no alert stands by then.
    EXPECT_TRUE(rt.key({"back", "down"}));
    EXPECT_TRUE(rt.key({"back", "up"}));
    EXPECT_EQ(answers, (std::vector<std::string>{"b 0", "a 0"}));
    EXPECT_TRUE(keys.empty());

    // With no alert left both phases arrive, which shows that the empty list above was the alerts'
    // doing and not a deaf listener.
    rt.key({"back", "down"});
    rt.key({"back", "up"});
    EXPECT_EQ(keys, (std::vector<std::string>{"back down", "back up"}));
    EXPECT_EQ(rt.keyInterceptors.size(), 1u);  // one interceptor for the runtime, however many alerts

    auto answered = named("alert.answer");
    ASSERT_EQ(answered.size(), 2u);
    EXPECT_EQ(answered[0]["title"], "b");
    EXPECT_EQ(answered[0]["button"], "dismiss");
}

TEST_F(AlertFixture, TouchesUnderAnAlertReachNothingUntilItGoes) {
    std::vector<std::string> heard;
    auto under = newRect(rt.stage.sceneLayer(), 20, 20, 30, 30);
    under->onTouch = [&heard](const TouchEvent& e) {
        heard.push_back(std::string("touch ") + phaseName(e.phase));
        return true;
    };
    under->onTap = [&heard](const TapEvent&) {
        heard.push_back("tap");
        return true;
    };
    // One target in the scene layer and one in the overlay layer: an alert has to cover both.
    auto overlay = newRect(rt.stage.overlayLayer(), 460, 250, 30, 30);
    overlay->onTap = [&heard](const TapEvent&) {
        heard.push_back("overlay tap");
        return true;
    };
    int id = rt.alerts.show("t", "m", {"ok"}, note("a"));
    rt.stage.tap(20, 20);
    rt.stage.tap(460, 250);
    EXPECT_TRUE(heard.empty());
    EXPECT_TRUE(answers.empty());

    // The first cancel removes the alert; the second finds none with that id and says so.
    EXPECT_TRUE(rt.alerts.cancel(id));
    EXPECT_FALSE(rt.alerts.cancel(id));
    EXPECT_TRUE(answers.empty());  // a cancelled alert tells nobody
    // The same tap as before now arrives whole, so the silence earlier came from the alert and not
    // from a missed target.
    rt.stage.tap(20, 20);
    EXPECT_EQ(heard, (std::vector<std::string>{"touch began", "touch ended", "tap"}));
}

TEST_F(AlertFixture, EventsCarryTheTextsAndTheAnswer) {
    const std::string message = std::string("نسخه جدید پبل هاپ رو بگیر ، اینم تغییرات جدیدش : \n ") + "رفع اشکال";
    rt.alerts.show("پبل هاپ!", message, {"همین الان از کافه بازار بگیر", "بعدا"}, note("v"));
    auto shown = named("alert.show");
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0]["title"], "پبل هاپ!");
    EXPECT_EQ(shown[0]["message"], message);
    EXPECT_EQ(shown[0]["buttons"], Json::array({"همین الان از کافه بازار بگیر", "بعدا"}));

    // Texts of the tree are the alert's own, line break included.
    auto texts = describeStage(rt.stage);
    bool found = false;
    for (auto& o : texts) found = found || (o["kind"] == "text" && o["text"] == message);
    EXPECT_TRUE(found);

    // The first alert of a new runtime has id 1; its first button is tapped.
    tapButton(1, 1);
    auto answered = named("alert.answer");
    ASSERT_EQ(answered.size(), 1u);
    EXPECT_EQ(answered[0]["title"], "پبل هاپ!");
    EXPECT_EQ(answered[0]["button"], 1);
}

TEST_F(AlertFixture, DriverAnswersFitTheTopAlertOrAreRefused) {
    std::string error;
    EXPECT_FALSE(rt.alerts.answerTop(1, error));
    EXPECT_EQ(error, "no alert is standing");

    rt.alerts.show("low", "", {"a", "b"}, note("low"));
    rt.alerts.show("top", "", {"a", "b"}, note("top"));
    // Two buttons allow 1 and 2, so 0 and 3 are the nearest numbers outside. A number in a string
    // is refused as well, although the string "dismiss" is an answer.
    for (const Json& bad : {Json(0), Json(3), Json(1.5), Json(-1), Json("1"), Json(nullptr), Json::array({1})}) {
        // Cleared each round, so that a message left by the round before cannot pass for this
        // one's.
        error.clear();
        EXPECT_FALSE(rt.alerts.answerTop(bad, error)) << bad.dump();
        EXPECT_FALSE(error.empty()) << bad.dump();
    }
    EXPECT_EQ(rt.alerts.standing(), 2);
    EXPECT_TRUE(named("alert.answer").empty());

    // A listener may show the next alert; it stands above the one left.
    EXPECT_TRUE(rt.alerts.answerTop(2.0, error));
    EXPECT_EQ(answers, (std::vector<std::string>{"top 2"}));
    // "low" still stands below. Dismissing "next" runs this listener, which puts "after" on top; 1
    // then answers "after", and the last dismissal gets to "low".
    rt.alerts.show("next", "", {"a"}, [this](int k) {
        answers.push_back("next " + std::to_string(k));
        rt.alerts.show("after", "", {"a"}, note("after"));
    });
    EXPECT_TRUE(rt.alerts.answerTop("dismiss", error));
    EXPECT_TRUE(rt.alerts.answerTop(1, error));
    EXPECT_TRUE(rt.alerts.answerTop("dismiss", error));
    EXPECT_EQ(answers, (std::vector<std::string>{"top 2", "next 0", "after 1", "low 0"}));
    EXPECT_FALSE(rt.alerts.answerTop("dismiss", error));
}

// Measures like a font that wraps: every character half the size wide.
class WrappingMedia : public Media {
public:
    std::optional<std::pair<double, double>> imageSize(const std::string&, Folder) override { return std::nullopt; }
    // Example: "abcd\nef" at size 20 and width 30 has characters 10 wide. The first line is 40
    // wide and wraps into 2, the second is 20 wide and stays 1, so the result is 30 by 3 * 20 *
    // 1.3 = 78.
    std::pair<double, double> textSize(const std::string& text, const TextStyle& style) override {
        double charW = style.size * 0.5, lines = 0, widest = 0, chars = 0;
        auto endLine = [&] {
            double w = chars * charW;
            widest = std::max(widest, w);
            // An empty line is still one line high. Without a set width nothing wraps.
            lines += style.width > 0 ? std::max(1.0, std::ceil(w / style.width)) : 1;
            chars = 0;
        };
        // UTF-8 continuation bytes are passed over, so a Persian letter of two bytes counts once.
        for (unsigned char c : text) {
            if (c == '\n') endLine();
            else if ((c & 0xC0) != 0x80) chars += 1;
        }
        // The last line has no break after it and is closed here; an empty text thus measures one
        // line.
        endLine();
        return {style.width > 0 ? style.width : widest, lines * style.size * 1.3};
    }
};

TEST_F(AlertFixture, AMessageTooLongForTheScreenIsCutAndTheButtonsStayOnIt) {
    WrappingMedia wrapping;
    rt.media = &wrapping;
    std::string notes;
    // 200 times ten characters. At size 20 they would be 20000 wide, or 42 lines of 26 even over
    // the full 480: 1092 high on a screen of 270.
    for (int i = 0; i < 200; ++i) notes += "رفع اشکال ";
    rt.alerts.show("پبل هاپ!", "تغییرات : \n " + notes, {"همین الان از کافه بازار بگیر", "بعدا"}, note("v"));

    EXPECT_EQ(named("alert.show")[0]["message"], "تغییرات : \n " + notes);  // the event tells it whole
    for (auto& o : describeStage(rt.stage)) {
        // The dim is left out of the bounds check. Buttons have no alertPart, read as "" here, and
        // are checked like the panel.
        if (o["layer"] != "top" || o["fields"].value("alertPart", "") == "dim") continue;
        auto b = o["bounds"];
        EXPECT_GE(b[1].get<double>(), 0) << o.dump();
        EXPECT_LE(b[3].get<double>(), 270) << o.dump();
        if (o["fields"].value("alertPart", "") == "message") {
            std::string shown = o["text"];
            EXPECT_LT(shown.size(), notes.size());
            // The ellipsis takes three bytes in UTF-8, so the end is cut by its byte length and
            // not by one character.
            EXPECT_EQ(shown.substr(shown.size() - std::string("…").size()), "…");
        }
    }
    // Being inside the screen is not enough: the last button must still take a tap.
    tapButton(1, 2);
    EXPECT_EQ(answers, (std::vector<std::string>{"v 2"}));
}

}  // namespace
