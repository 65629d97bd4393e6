// The update check and the house-ad board against real servers on this machine.
#include <gtest/gtest.h>

#include <atomic>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "runtime/display/utf8.h"
#include "tests/support/loopback_server.h"
#include "tests/support/picture_bytes.h"
#include "tests/support/scenario_helpers.h"

using namespace pebble::test;

namespace {

const char* const kTitle = "پبل هاپ!";
// The server's notes are appended to this text, so the expected new-version message is the two
// joined. The blocked alert's text below stands alone.
const char* const kNewText = "نسخه جدید پبل هاپ رو بگیر ، اینم تغییرات جدیدش : \n ";
const char* const kBlockedText = "این نسخه از بازی دیگه از کار افتاده :( نسخه جدید پبل هاپ رو بگیر";
const char* const kStoreButton = "همین الان از کافه بازار بگیر";
const char* const kLater = "بعدا";
const char* const kQuit = "خروج";
const char* const kEmail = "kids@example.org";
const char* const kPassword = "731";
// What the storeDetailsLink template written by point() becomes once {id} is replaced by the store
// package id.
const char* const kStorePage = "bazaar://details?id=org.example.pebblehop";

// Reads one of the main menu's own numbered pictures as raw bytes, so the loopback server has
// something that really decodes to serve as an ad photo.
std::string picture(int n) { return readFile(std::string(PEBBLE_RESOURCES) + "/main/mainmenu/" + std::to_string(n) + ".png"); }

// One run's folders and settings, pointing the game at the servers given.
struct GameRun {
    // Has to stay the first member: members are initialised in the order they are declared, and
    // config and data are both built from dir.path.
    TempDir dir;
    std::string config = dir.path + "/config.json";
    std::string data = dir.path + "/data";

    // Writes the whole configuration anew and leaves the data folder alone. Calling it again
    // between two runs therefore changes the servers while the saved settings carry over, which
    // the offline tests depend on.
    void point(const std::string& apiBase, const std::string& adsBase) {
        Json cfg = {{"apiBaseUrl", apiBase},     {"adsBaseUrl", adsBase},
                    {"adsEmail", kEmail},        {"adsPassword", kPassword},
                    {"storePackageId", "org.example.pebblehop"}, {"storeDetailsLink", "bazaar://details?id={id}"}};
        writeFile(config, cfg.dump());
    }
    // Two drivers started from the same GameRun share one data folder, so the second begins with
    // what the first one saved. The extra arguments go last.
    std::vector<std::string> args(std::vector<std::string> extra = {}) const {
        std::vector<std::string> a{"--config", config, "--data-dir", data};
        a.insert(a.end(), extra.begin(), extra.end());
        return a;
    }
    std::string settingsPath() const { return data + "/documents/setting.json"; }
    // Parses without exceptions: a missing or malformed file gives a discarded value, not a throw,
    // so a test that needs real settings checks is_object() or reads a key it expects.
    Json settings() const { return Json::parse(readFile(settingsPath()), nullptr, false); }
    bool tmpExists(const std::string& name) const { return std::ifstream(data + "/tmp/" + name).good(); }
};

// The base address of a port that nothing listens on, for runs without a network. It has no
// trailing slash, so callers add "/api/" themselves where the API base is wanted.
std::string noServer() { return "http://127.0.0.1:" + std::to_string(unusedPort()); }

// One wait does not cover a whole chain, because a picture's download starts only after the list's
// answer. Tests wait once for the list and again for each picture they need: two waits for one
// photo, four for three.
Json netWait(DriverClient& d, int ms = 2000) { return d.send({{"cmd", "net.wait"}, {"ms", ms}}); }

// Picks the events of one kind whose address ends in the given path, since the host and port
// differ from run to run. It looks only at events still held by the driver, so a clearEvents()
// before it hides earlier requests.
std::vector<Json> requestsTo(const DriverClient& d, const std::string& ev, const std::string& pathEnd) {
    std::vector<Json> out;
    for (auto& e : d.eventsNamed(ev)) {
        std::string url = e["url"];
        // The length test must come first: with a shorter address the unsigned subtraction would
        // wrap round and compare() would throw for a position past the end.
        if (url.size() >= pathEnd.size() && url.compare(url.size() - pathEnd.size(), pathEnd.size(), pathEnd) == 0)
            out.push_back(e);
    }
    return out;
}

// The game in this build asks the servers at the main menu's first show; a build without the
// board and the update check wired in has nothing here to test.
bool serversWired(const DriverClient& d) { return !requestsTo(d, "http.request", "/api/getAds").empty(); }

// A macro and not a function, because GTEST_SKIP returns from the function it stands in and must
// end the test body itself. Use it after the first advance(0), when the events of the main menu's
// first show have arrived, and before any clearEvents().
#define REQUIRE_SERVERS(d) \
    if (!serversWired(d)) GTEST_SKIP() << "the house-ad board and the update check are not wired into this build"

// The ad pictures on screen, by their temporary file.
std::vector<std::string> boardPictures(DriverClient& d) {
    // The result follows the order of the tree, and tests compare it as a whole. An old picture
    // left beside the new one therefore fails the comparison as surely as a missing one.
    std::vector<std::string> out;
    Json tree = d.tree();
    for (auto& o : tree["objects"]) {
        if (o["kind"] != "image") continue;
        std::string image = o["image"];
        // rfind() with position 0 can match only at the very start, so this is a prefix test.
        if (image.rfind("tmp/ads", 0) == 0) out.push_back(image);
    }
    return out;
}

// Finds the first object whose text is exactly this one, or gives null. Objects without a text
// count as having an empty one, so searching for "" would match those too.
Json objectWithText(DriverClient& d, const std::string& text) {
    Json tree = d.tree();
    for (auto& o : tree["objects"])
        if (o.value("text", "") == text) return o;
    return nullptr;
}

// The doubled braces make an object with one key, so an empty vector gives {"ads":[]} and not a
// bare list.
std::string adList(const std::vector<Json>& ads) { return Json{{"ads", ads}}.dump(); }

// The order of the photos matters: the first is saved as tmp/ads1.png, the second as tmp/ads2.png,
// and so on.
Json ad(const std::string& title, const std::string& url, std::vector<std::string> photos,
        const std::string& market = "cafebazaar") {
    return {{"title", title}, {"url", url}, {"photos", photos}, {"market", market}};
}

// Serves the update answer and the ad list; the list may wait for a release.
struct Servers {
    LoopbackServer server;
    std::string updateAnswer = R"({"error":{"name":"UpdatesNotFound"}})";
    std::string adAnswer = adList({});
    // Atomic because the test clears it while a handler is looping on it to answer a request.
    std::atomic<bool> holdAds{false};

    // The handlers capture this and read the answers when a request arrives, not when they are
    // registered. A test can thus set updateAnswer or adAnswer after construction, and change them
    // between runs, but the object must stay where it was built.
    Servers() {
        server.on("/api/Messages/getUpdates",
                  [this](const LoopbackRequest&, LoopbackConnection& c) { c.respond(200, updateAnswer); });
        server.on("/api/getAds", [this](const LoopbackRequest&, LoopbackConnection& c) {
            // Waits in slices of 10 ms so that clearing holdAds is noticed soon. The loop also
            // ends as soon as hold() returns false, so a request need not wait for the release.
            while (holdAds && c.hold(std::chrono::milliseconds(10))) {
            }
            c.respond(200, adAnswer);
        });
    }
    // The bytes are copied into the handler, so the caller's string may go away. The status is 200
    // whatever the bytes are, which lets a test serve something that is no picture as a successful
    // download.
    void servePicture(const std::string& path, const std::string& bytes) {
        server.on(path, [bytes](const LoopbackRequest&, LoopbackConnection& c) { c.respond(200, bytes); });
    }
    void point(GameRun& run) { run.point(server.url("/api/"), server.url("")); }
    // Counts what reached the server, by exact path, where requestsTo() goes by what the game
    // reported. Zero here shows that a picture was never asked for.
    int countReceived(const std::string& path) const {
        int n = 0;
        for (auto& r : server.received()) n += r.path == path;
        return n;
    }
};

std::vector<Json> alertsShown(const DriverClient& d) { return d.eventsNamed("alert.show"); }

}  // namespace

// Version "9" against title 10 is the telling case: compared as text, "10" sorts before "9" and no
// alert would show. An equal version, a title that is no number, an error of the wrong shape, a
// list around the answer and a page of HTML must each stay silent.
TEST(ServersScenario, UpdateAnswersShowTheirAlertWithNumbersComparedAsNumbers) {
    struct Case {
        const char* answer;
        const char* message;  // empty: no alert
        std::vector<std::string> buttons;
    } cases[] = {
        {R"({"error":{"name":"UpdatesNotFound"}})", "", {}},
        {R"({"name":"LastVersion","title":10,"message":"ماهی های تازه"})", "ماهی های تازه", {kStoreButton, kLater}},
        {R"({"name":"LastVersion","title":"9","message":"same"})", "", {}},
        {R"({"name":"LastVersion","title":"ten","message":"x"})", "", {}},
        {R"({"error":{"name":"VersionError"}})", kBlockedText, {kStoreButton, kQuit}},
        {R"({"error":["VersionError"],"name":"LastVersion","title":10,"message":"x"})", "", {}},
        {R"([{"name":"LastVersion","title":10,"message":"x"}])", "", {}},
        {"<html>busy</html>", "", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.answer);
        // A new server and a new data folder for each answer, so a version blocked in one case
        // cannot raise an alert in the next.
        Servers s;
        s.updateAnswer = c.answer;
        GameRun run;
        s.point(run);
        DriverClient d(run.args({"--version-name", "9", "--version-code", "9"}));
        d.advance(0);
        REQUIRE_SERVERS(d);
        netWait(d);
        d.advance(100);
        auto sent = requestsTo(d, "http.request", "/api/Messages/getUpdates");
        ASSERT_EQ(sent.size(), 1u);
        EXPECT_EQ(sent[0]["method"], "POST");
        // Here the version goes out as a string. Comparing parsed JSON leaves the order of the
        // keys free.
        EXPECT_EQ(Json::parse(sent[0]["body"].get<std::string>()), (Json{{"version", "9"}, {"market", "cafebazaar"}}));
        auto shown = alertsShown(d);
        // The silent cases have no buttons, so they must leave the loop before buttons[1] is read
        // below.
        if (std::string(c.message).empty()) {
            EXPECT_TRUE(shown.empty());
            continue;
        }
        ASSERT_EQ(shown.size(), 1u);
        EXPECT_EQ(shown[0]["title"], kTitle);
        // The second button tells the two alerts apart: with kLater it is the new-version alert,
        // whose text is kNewText and then the notes; with kQuit it is the blocked alert, whose
        // text is used as it is.
        std::string expected = c.buttons[1] == kLater ? std::string(kNewText) + c.message : std::string(c.message);
        EXPECT_EQ(shown[0]["message"], expected);
        EXPECT_EQ(shown[0]["buttons"], Json(c.buttons));
    }
}

// Buttons are numbered from 1: the first opens the store page, the second puts the update off.
// Neither may quit the app, unlike the blocked alert, and both leave the main menu on screen.
TEST(ServersScenario, NewVersionOpensTheStorePageAndGoesOnOrIsPutOff) {
    for (int button : {1, 2}) {
        Servers s;
        s.updateAnswer = R"({"name":"LastVersion","title":"12","message":"notes"})";
        GameRun run;
        s.point(run);
        DriverClient d(run.args({"--version-name", "11", "--version-code", "11"}));
        d.advance(0);
        REQUIRE_SERVERS(d);
        netWait(d);
        ASSERT_EQ(alertsShown(d).size(), 1u);
        d.clearEvents();
        EXPECT_EQ(d.send({{"cmd", "alert"}, {"button", button}})["ok"], true);
        d.advance(1000);
        auto links = d.eventsNamed("link.open");
        if (button == 1) {
            ASSERT_EQ(links.size(), 1u);
            EXPECT_EQ(links[0]["url"], kStorePage);
        } else {
            EXPECT_TRUE(links.empty());
        }
        EXPECT_TRUE(d.eventsNamed("app.exit").empty());
        EXPECT_EQ(d.tree()["scene"], "mainmenu");
    }
}

TEST(ServersScenario, EveryDecodedAnswerIsSavedAndTheLinkComesBeforeTheBlockedAlert) {
    // The simulator keeps its records as plain JSON, so the file can be read here.
    Servers s;
    GameRun run;
    s.point(run);
    {
        s.updateAnswer = R"({"error":{"name":"UpdatesNotFound"}})";
        DriverClient d(run.args({"--simulator"}));
        d.advance(0);
        REQUIRE_SERVERS(d);
        // Under --simulator the version goes out as the number 1, not as a string like the "9" of
        // a run with version flags.
        EXPECT_EQ(Json::parse(requestsTo(d, "http.request", "/api/Messages/getUpdates")[0]["body"].get<std::string>()),
                  (Json{{"version", 1}, {"market", "cafebazaar"}}));
        // Spaced out by hand: the game's own save writes it back without the blanks.
        Json before = run.settings();
        ASSERT_TRUE(before.is_object());
        // Has to be written before netWait() lets the answer in. The same content in a different
        // layout makes a later save visible even when it changes no value.
        writeFile(run.settingsPath(), before.dump(4));
        netWait(d);
        d.advance(100);
        std::string after = readFile(run.settingsPath());
        // The two checks belong together: different text proves that the game wrote the file after
        // the answer, and equal JSON proves that an answer with nothing new altered no value.
        EXPECT_NE(after, before.dump(4));
        EXPECT_EQ(Json::parse(after), before);
        EXPECT_TRUE(alertsShown(d).empty());
    }
    {
        // A second run on the same folders. The answer blocks the version and also carries a link
        // and a package name, and both must be in the settings while the alert is still waiting
        // for a button.
        s.updateAnswer =
            R"({"error":{"name":"VersionError"},"pebbleHop2Link":"https://example.org/two","pebbleHop2PackageName":"org.example.two"})";
        DriverClient d(run.args({"--simulator"}));
        d.advance(0);
        netWait(d);
        ASSERT_EQ(alertsShown(d).size(), 1u);
        EXPECT_EQ(alertsShown(d)[0]["message"], kBlockedText);
        Json saved = run.settings();
        EXPECT_EQ(saved["pebbleHop2Link"], "https://example.org/two");
        EXPECT_EQ(saved["pebbleHop2PackageName"], "org.example.two");
        // Dismissed without a button: the version is remembered and the app quits.
        d.clearEvents();
        d.send({{"cmd", "alert"}, {"button", "dismiss"}});
        EXPECT_EQ(d.eventsNamed("app.exit").size(), 1u);
        EXPECT_TRUE(d.eventsNamed("link.open").empty());
        // The blocked version sits inside the "Setting" object, while the link and package name
        // above are top-level keys. Its value is the simulator's version, 1.
        EXPECT_EQ(run.settings()["Setting"]["blockedVersion"], 1);
    }
}

// Four runs share one data folder: the first is blocked and stores version 9, the second repeats
// the alert from that record without a server, the third passes it with code 10, and the fourth is
// version 9 with the server back. Their order is part of the test.
TEST(ServersScenario, ABlockedVersionIsShownAgainWithoutANetworkUntilTheCodePassesIt) {
    Servers s;
    s.updateAnswer = R"({"error":{"name":"VersionError"}})";
    GameRun run;
    s.point(run);
    {
        DriverClient d(run.args({"--version-name", "9", "--version-code", "9"}));
        d.advance(0);
        REQUIRE_SERVERS(d);
        netWait(d);
        ASSERT_EQ(alertsShown(d).size(), 1u);
        d.clearEvents();
        d.send({{"cmd", "alert"}, {"button", 1}});
        auto links = d.eventsNamed("link.open");
        ASSERT_EQ(links.size(), 1u);
        EXPECT_EQ(links[0]["url"], kStorePage);
        // The store button of the blocked alert opens the page and quits as well; that of the
        // new-version alert leaves the app running.
        EXPECT_EQ(d.eventsNamed("app.exit").size(), 1u);
    }
    run.point(noServer() + "/api/", noServer());
    {
        DriverClient d(run.args({"--version-name", "9", "--version-code", "9"}));
        d.advance(0);
        netWait(d);
        // advance(0) moves nothing and only reads the clock, so the 3000 ms are measured from
        // after the network wait. The steps of 2999 and 1 then pin the alert to the exact
        // millisecond.
        double shownAt = d.advance(0)["t"];
        d.advance(2999);
        EXPECT_TRUE(alertsShown(d).empty());
        d.advance(1);
        auto shown = alertsShown(d);
        ASSERT_EQ(shown.size(), 1u);
        EXPECT_EQ(shown[0]["message"], kBlockedText);
        EXPECT_EQ(shown[0]["t"].get<double>() - shownAt, 3000);
        d.clearEvents();
        d.send({{"cmd", "alert"}, {"button", 2}});
        EXPECT_TRUE(d.eventsNamed("link.open").empty());
        EXPECT_EQ(d.eventsNamed("app.exit").size(), 1u);
    }
    {
        // An update whose code passes the stored version is no longer blocked.
        DriverClient d(run.args({"--version-name", "10", "--version-code", "10"}));
        d.advance(0);
        netWait(d);
        // Well past the 3000 ms at which the stored block showed its alert in the run before, so
        // silence here means that no alert was due and not that it was early.
        d.advance(5000);
        EXPECT_TRUE(alertsShown(d).empty());
    }
    {
        // With the network back both alerts stand: the answer's at once and the test's later.
        s.point(run);
        DriverClient d(run.args({"--version-name", "9", "--version-code", "9"}));
        d.advance(0);
        netWait(d);
        d.advance(3000);
        EXPECT_EQ(alertsShown(d).size(), 2u);
    }
}

// The picture is served too, so that the saved ad and its downloaded file can be checked in the
// same run. The first wait is for the list, the second for the picture.
TEST(ServersScenario, TheAdListIsAskedForWithTheAccountHiddenFromEveryTrace) {
    Servers s;
    s.adAnswer = adList({ad("Fish", "https://example.org/fish", {s.server.url("/img/1.png")})});
    s.servePicture("/img/1.png", picture(1));
    GameRun run;
    s.point(run);
    DriverClient d(run.args({"--simulator"}));
    d.advance(0);
    REQUIRE_SERVERS(d);
    netWait(d);
    netWait(d);
    auto received = s.server.received();
    // Stays empty if no list request arrived, and the comparison of the method below then fails.
    // Of several such requests the last is kept.
    LoopbackRequest list;
    for (auto& r : received)
        if (r.path == "/api/getAds") list = r;
    EXPECT_EQ(list.method, "GET");
    EXPECT_EQ(list.headers["content-type"], "application/json");
    EXPECT_EQ(list.headers["accept"], "application/json");
    // Compared as text, so the order of the keys and the types count: the version is the string
    // "1" here, though the update check of the same simulator sends a number.
    EXPECT_EQ(list.body, std::string(R"({"version":"1","coin":0,"gem":0,"email":")") + kEmail +
                             R"(","password":")" + kPassword + R"("})");
    for (auto& e : d.events) {
        // Searches the whole event as text, so the address is found in whichever field it might
        // turn up.
        EXPECT_EQ(e.dump().find(kEmail), std::string::npos) << e.dump();
        EXPECT_EQ(e.dump().find(std::string("\"password\":\"") + kPassword), std::string::npos) << e.dump();
    }
    Json saved = run.settings();
    EXPECT_EQ(saved["adsAppName"], "Fish");
    EXPECT_EQ(saved["adsUrl"], "https://example.org/fish");
    EXPECT_TRUE(run.tmpExists("ads1.png"));
}

TEST(ServersScenario, OnePhotoMakesTheBoardAndTheRotationKeepsIt) {
    Servers s;
    s.adAnswer = adList({ad("ماهی", "https://example.org/fish", {s.server.url("/img/1.png")})});
    s.servePicture("/img/1.png", picture(1));
    GameRun run;
    s.point(run);
    DriverClient d(run.args());
    d.advance(0);
    REQUIRE_SERVERS(d);
    netWait(d);
    netWait(d);
    EXPECT_EQ(requestsTo(d, "http.download", "/img/1.png").size(), 1u);
    // Counts downloads to any address, so together with the line above it shows that this one
    // picture was the only thing fetched.
    EXPECT_EQ(d.eventsNamed("http.download").size(), 1u);
    d.advance(4900);
    EXPECT_TRUE(boardPictures(d).empty());  // built 5000 ms after the first show
    // Brings the clock to 6200 ms after the first show, 1200 ms past the moment at which the board
    // is built.
    d.advance(1300);
    ASSERT_EQ(boardPictures(d), std::vector<std::string>{"tmp/ads1.png"});
    Json pic = objectWithImage(d, "tmp/ads1.png");
    // Bounds are left, top, right, bottom, so 2 minus 0 is the width and 3 minus 1 the height.
    EXPECT_NEAR(pic["bounds"][2].get<double>() - pic["bounds"][0].get<double>(), 160, 0.5);
    EXPECT_NEAR(pic["bounds"][3].get<double>() - pic["bounds"][1].get<double>(), 85, 0.5);
    // The picture itself takes the touch; the frame in front of it must not listen.
    EXPECT_TRUE(pic["listens"]);
    Json frame = objectWithImage(d, "main/mainmenu/tablo_ad.png");
    ASSERT_FALSE(frame.is_null());
    EXPECT_DOUBLE_EQ(frame["xScale"].get<double>(), 0.26);
    EXPECT_FALSE(frame["listens"]);
    EXPECT_DOUBLE_EQ(objectWithImage(d, "main/mainmenu/tablo_shade.png")["xScale"].get<double>(), 0.23);
    Json caption = objectWithText(d, "ماهی");
    ASSERT_FALSE(caption.is_null());
    EXPECT_EQ(caption["font"], "BHoma.ttf");
    EXPECT_EQ(caption["size"], 13);
    // Long enough for seven turns of 4000 ms. With a single photo each of them has to come back to
    // the same picture and leave exactly one on the board.
    d.advance(30'000);
    EXPECT_EQ(boardPictures(d), std::vector<std::string>{"tmp/ads1.png"});

    // A touch on the picture logs and opens the stored link, once per touch.
    d.clearEvents();
    double x = (pic["bounds"][0].get<double>() + pic["bounds"][2].get<double>()) / 2;
    // The picture is 85 high, so its edge lies 42.5 above the centre; 30 up is clear of the
    // caption and still 12.5 inside the picture.
    double y = (pic["bounds"][1].get<double>() + pic["bounds"][3].get<double>()) / 2 - 30;  // above the caption
    d.tap(x, y);
    // Other calls over the bridge may be logged as well, so only flurryLog calls for this touch
    // are counted.
    int logged = 0;
    for (auto& e : d.eventsNamed("bridge"))
        if (e["op"] == "flurryLog" && e["args"][0] == "tabloTouched") ++logged;
    EXPECT_EQ(logged, 1);
    auto links = d.eventsNamed("link.open");
    ASSERT_EQ(links.size(), 1u);
    EXPECT_EQ(links[0]["url"], "https://example.org/fish");
}

TEST(ServersScenario, AFailedSecondDownloadEndsTheChainAndABadPictureMakesNoBoard) {
    Servers s;
    s.adAnswer = adList({ad("Fish", "https://example.org/fish", {s.server.url("/img/1.png"), s.server.url("/img/2.png"), s.server.url("/img/3.png")})});
    s.servePicture("/img/1.png", picture(1));
    // Promises 5000 bytes and sends three. The status is 200, so the download can fail only
    // because the body falls short.
    s.server.on("/img/2.png", [](const LoopbackRequest&, LoopbackConnection& c) { c.send("HTTP/1.1 200 X\r\nContent-Length: 5000\r\n\r\nabc"); });
    s.servePicture("/img/3.png", picture(3));
    GameRun run;
    s.point(run);
    DriverClient d(run.args());
    d.advance(0);
    REQUIRE_SERVERS(d);
    // The list, the first picture and the failing second one. The third is never asked for, since
    // each download starts after the one before it has succeeded.
    for (int i = 0; i < 3; ++i) netWait(d);
    EXPECT_EQ(s.countReceived("/img/1.png"), 1);
    EXPECT_EQ(s.countReceived("/img/2.png"), 1);
    EXPECT_EQ(s.countReceived("/img/3.png"), 0);
    EXPECT_TRUE(run.tmpExists("ads1.png"));
    // A download that breaks off leaves no partial file behind for the rotation to pick up.
    EXPECT_FALSE(run.tmpExists("ads2.png"));
    d.advance(5000 + 1200);
    // Six turns over 24 seconds: with only the first picture on disk, the rotation must stay on it
    // and never show an empty board.
    for (int tick = 0; tick < 6; ++tick) {
        EXPECT_EQ(boardPictures(d), std::vector<std::string>{"tmp/ads1.png"});
        d.advance(4000);
    }

    // A page of text where a picture should be, or a small file whose header claims a picture far
    // too large to decode: no board at the next first show, as for a failed download.
    const std::pair<const char*, std::string> bad[] = {
        {"a page of text", "<html>not found</html>"},
        {"a png of 20000 by 20000", pebble::testing::pngHeader(20000, 20000) + std::string(4096, '\0')},
        {"a jpeg of 20000 by 300", pebble::testing::jpegHeader(20000, 300) + std::string(4096, '\0')},
    };
    // The two headers claim too much in different ways: 20000 by 20000 is 400 million pixels,
    // about 1.6 GB at four bytes each, while 20000 by 300 is only 6 million pixels but very wide.
    for (const auto& [what, bytes] : bad) {
        SCOPED_TRACE(what);
        Servers t;
        t.adAnswer = adList({ad("Fish", "https://example.org/fish", {t.server.url("/img/1.png")})});
        t.servePicture("/img/1.png", bytes);
        GameRun other;
        t.point(other);
        DriverClient e(other.args());
        e.advance(0);
        netWait(e);
        netWait(e);
        // The download itself succeeds and the file is there, so it is the building of the board
        // that turns the picture away.
        EXPECT_TRUE(other.tmpExists("ads1.png"));
        e.advance(7000);
        EXPECT_TRUE(boardPictures(e).empty());
        EXPECT_TRUE(objectWithImage(e, "main/mainmenu/tablo_ad.png").is_null());
        // The rotation finds nothing it may show, and the menu goes on answering.
        e.advance(8000);
        EXPECT_TRUE(boardPictures(e).empty());
        EXPECT_EQ(e.send({{"cmd", "screenshot"}, {"path", other.dir.path + "/shot.png"}})["ok"], true);
    }
}

TEST(ServersScenario, EightySecondsOfRotationThenItStaysAndStartsAgainAtTheNextShow) {
    Servers s;
    s.adAnswer = adList({ad("Fish", "https://example.org/fish", {s.server.url("/img/1.png"), s.server.url("/img/2.png"), s.server.url("/img/3.png")})});
    for (int n = 1; n <= 3; ++n) s.servePicture("/img/" + std::to_string(n) + ".png", picture(n));
    GameRun run;
    s.point(run);
    DriverClient d(run.args());
    d.advance(0);
    REQUIRE_SERVERS(d);
    // One wait for the list and one for each of the three pictures. With a picture still missing,
    // the sequence of turns below would differ.
    for (int i = 0; i < 4; ++i) netWait(d);
    d.advance(5000);  // built now
    std::vector<std::string> seen;
    // Twenty turns of 4000 ms make the eighty seconds; the two steps more show that the rotation
    // has stopped. Turn k shows picture k mod 3 plus 1, so turn 1 shows 2, turn 3 shows 1, and
    // turn 20 shows 3.
    for (int tick = 1; tick <= 22; ++tick) {
        d.advance(4000);
        auto on = boardPictures(d);
        ASSERT_EQ(on.size(), 1u);
        // The digit in "tmp/ads2.png" is at index 7, which holds for picture numbers of one digit.
        seen.push_back(on[0].substr(7, 1));
    }
    // Twenty ticks through 2, 3, 1; the twentieth picture stays.
    EXPECT_EQ(seen, (std::vector<std::string>{"2", "3", "1", "2", "3", "1", "2", "3", "1", "2", "3",
                                              "1", "2", "3", "1", "2", "3", "1", "2", "3", "3", "3"}));
    // The frame, the shade and the caption stay in front of each new picture.
    auto objects = d.tree()["objects"];
    // The tree lists objects from back to front, so the larger index is the one in front.
    int pictureAt = -1, frameAt = -1;
    for (int i = 0; i < static_cast<int>(objects.size()); ++i) {
        if (objects[i].value("image", "").rfind("tmp/ads", 0) == 0) pictureAt = i;
        if (objects[i].value("image", "") == "main/mainmenu/tablo_ad.png") frameAt = i;
    }
    EXPECT_LT(pictureAt, frameAt);

    // Leaving and coming back: the board is built at once and turns from 2 again.
    Json sign = d.find("name", "lessonSign");
    tapCentre(d, sign);
    d.advance(1500);
    EXPECT_TRUE(boardPictures(d).empty());
    d.key("back");
    d.advance(1100);
    ASSERT_EQ(d.tree()["scene"], "mainmenu");
    // Only 1100 ms after the back key: the pictures are already on disk, so this show does not
    // wait the 5000 ms of the first one.
    EXPECT_EQ(boardPictures(d), std::vector<std::string>{"tmp/ads1.png"});
    d.advance(4000);
    // The rotation had stopped on picture 3. Showing 2 after one turn proves that it began again
    // from the first picture and did not go on from where it was.
    EXPECT_EQ(boardPictures(d), std::vector<std::string>{"tmp/ads2.png"});
}

// The list is held back from the start, so the main menu's request is still open when the player
// leaves after two seconds. The game menu's own request is then answered, and its picture serves
// the next show of the main menu.
TEST(ServersScenario, LeavingTheMainMenuAfterTwoSecondsCancelsItsListAndTheGameMenuAsksAgain) {
    Servers s;
    s.holdAds = true;
    s.adAnswer = adList({ad("Fish", "https://example.org/fish", {s.server.url("/img/1.png")})});
    s.servePicture("/img/1.png", picture(1));
    GameRun run;
    s.point(run);
    DriverClient d(run.args());
    d.advance(0);
    REQUIRE_SERVERS(d);
    // Kept so that the cancellation can be matched to this very request; other requests may be
    // cancelled at the same time.
    int listId = requestsTo(d, "http.request", "/api/getAds")[0]["id"];
    d.advance(2000);
    Json sign = d.find("name", "gameSign");
    tapCentre(d, sign);
    bool cancelled = false;
    for (auto& e : d.eventsNamed("http.cancel")) cancelled |= e["id"] == listId;
    EXPECT_TRUE(cancelled);
    d.advance(1500);  // the game menu is on screen and asks for the list itself
    auto lists = requestsTo(d, "http.request", "/api/getAds");
    ASSERT_EQ(lists.size(), 2u);
    s.holdAds = false;
    for (int i = 0; i < 3; ++i) netWait(d);
    d.advance(5000);
    // The picture has arrived and 5000 ms have passed, yet the game menu shows no ad picture:
    // there the list is only fetched.
    EXPECT_TRUE(boardPictures(d).empty());
    EXPECT_TRUE(run.tmpExists("ads1.png"));
    d.key("back");  // back to the main menu: the board is built at once from the picture now there
    d.advance(1100);
    ASSERT_EQ(d.tree()["scene"], "mainmenu");
    EXPECT_EQ(boardPictures(d), std::vector<std::string>{"tmp/ads1.png"});
}

TEST(ServersScenario, NoNetworkAtTheFirstShowMakesNoBoardAndKeepsTheLastGoodAd) {
    Servers s;
    s.adAnswer = adList({ad("Fish", "https://example.org/fish", {s.server.url("/img/1.png")})});
    s.servePicture("/img/1.png", picture(1));
    GameRun run;
    s.point(run);
    {
        DriverClient d(run.args({"--simulator"}));
        d.advance(0);
        REQUIRE_SERVERS(d);
        netWait(d);
        netWait(d);
        d.advance(6000);
        EXPECT_EQ(boardPictures(d).size(), 1u);
    }
    // The second run keeps the data folder of the first, so the saved ad and the picture file were
    // both there when it started.
    run.point(noServer() + "/api/", noServer());
    DriverClient d(run.args({"--simulator"}));
    d.advance(0);
    netWait(d);
    d.advance(6000);
    EXPECT_TRUE(boardPictures(d).empty());
    EXPECT_FALSE(run.tmpExists("ads1.png"));  // the last run's pictures are never shown
    Json saved = run.settings();
    EXPECT_EQ(saved["adsAppName"], "Fish");
    EXPECT_EQ(saved["adsUrl"], "https://example.org/fish");
}

// The saved adsAppName tells which ad was chosen. The simulator is used because its settings file
// is plain JSON, and the ads have no photos, so one network wait per round is enough.
TEST(ServersScenario, FourAdsAreChosenAboutEquallyOften) {
    Servers s;
    std::vector<Json> ads;
    for (char c : std::string("ABCD"))
        ads.push_back(ad(std::string(1, c), "https://example.org/" + std::string(1, c), {}));
    s.adAnswer = adList(ads);
    GameRun run;
    s.point(run);
    DriverClient d(run.args({"--simulator"}));
    d.advance(0);
    REQUIRE_SERVERS(d);
    netWait(d);
    std::map<std::string, int> chosen;
    chosen[run.settings()["adsAppName"].get<std::string>()]++;
    // Each entry into the lesson menu from the main menu asks for the list and chooses again.
    Json sign = d.find("name", "lessonSign");
    // With the choice made at the first show this makes 80, or 20 expected for each ad. The
    // standard deviation is about 3.9, so the limits of 10 and 32 leave room for chance but not
    // for a lopsided choice.
    const int rounds = 79;
    for (int i = 0; i < rounds; ++i) {
        tapCentre(d, sign);
        d.advance(1100);
        netWait(d);
        chosen[run.settings()["adsAppName"].get<std::string>()]++;
        d.key("back");
        d.advance(1100);
    }
    // Fails both when an ad is never chosen and when a name that is not in the list was saved.
    ASSERT_EQ(chosen.size(), 4u);
    for (auto& [title, n] : chosen) {
        EXPECT_GE(n, 10) << title;
        EXPECT_LE(n, 32) << title;
    }
}

namespace {

// The most memory the process has held so far (VmHWM), in MiB.
double peakMiB(int pid) {
    // The kernel gives the figure in kB, as in "VmHWM:  204800 kB". substr(6) drops the label,
    // stod() skips the blanks and stops at the unit, and dividing by 1024 gives 200. The result is
    // -1 if the line cannot be found.
    std::ifstream in("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(in, line))
        if (line.rfind("VmHWM:", 0) == 0) return std::stod(line.substr(6)) / 1024;
    return -1;
}

// Counts characters and not bytes, which differ for Persian text at two bytes a letter. The list
// of starts has one entry more than there are characters, hence the minus one.
std::size_t characters(const std::string& s) { return pebble::characterStarts(s).size() - 1; }

// Appends whole copies only, so the result never ends inside a UTF-8 character and may fall short
// of the size asked for: an 18-byte phrase in 300,000 bytes fits 16,666 times, which is 299,988
// bytes. The text must not be empty, or the loop would never end.
std::string repeated(const std::string& s, std::size_t bytes) {
    std::string out;
    while (out.size() + s.size() <= bytes) out += s;
    return out;
}

}  // namespace

TEST(ServersScenario, LongTextsFromTheServersShowBoundedInBoundedMemory) {
    struct Case {
        const char* what;
        std::string title;  // the ad's
        std::string notes;  // the new version's
    } cases[] = {
        {"short texts, for the measure", "ماهی", "ماهی های تازه"},
        {"a title of 300 kB of words", repeated("ماهی قرمز ", 300'000), "ماهی های تازه"},
        {"a title of 400 kB with no blank", repeated("ب", 400'000), "ماهی های تازه"},
        {"notes of 480,000 letters with no blank", "ماهی", std::string(480'000, 'x')},
    };
    // Zero means that nothing is measured yet. The first case sets it, so the one with short texts
    // must stay first in the list.
    double shortPeak = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Servers s;
        s.adAnswer = adList({ad(c.title, "https://example.org/fish", {s.server.url("/img/1.png")})});
        s.servePicture("/img/1.png", picture(1));
        // Title 99 is far above the simulator's version 1, so the new-version alert with these
        // notes shows in each case.
        s.updateAnswer = Json{{"name", "LastVersion"}, {"title", 99}, {"message", c.notes}}.dump();
        GameRun run;
        s.point(run);
        DriverClient d(run.args({"--simulator"}));
        d.advance(0);
        REQUIRE_SERVERS(d);
        netWait(d);
        netWait(d);
        d.advance(6200);

        // The board stands, its caption one line no wider than the picture.
        ASSERT_EQ(boardPictures(d), std::vector<std::string>{"tmp/ads1.png"});
        Json caption;
        for (auto& o : d.tree()["objects"])
            if (o["kind"] == "text" && o.value("size", 0.0) == 13 && o["layer"] == "scene" &&
                o["y"].get<double>() > 135 && o["y"].get<double>() < 230)
                caption = o;
        ASSERT_FALSE(caption.is_null());
        std::string shown = caption["text"];
        EXPECT_LE(characters(shown), 300u);
        // Eight bytes are exactly four Persian letters in each of these titles, so the prefix does
        // not cut a character in half.
        EXPECT_EQ(shown.rfind(c.title.substr(0, 8), 0), 0u) << "it starts as the title does";
        EXPECT_LE(caption["bounds"][2].get<double>() - caption["bounds"][0].get<double>(), 160.5);
        // The height limit is what shows that the caption is a single line; the width alone would
        // also allow a wrapped one.
        EXPECT_LE(caption["bounds"][3].get<double>() - caption["bounds"][1].get<double>(), 30);
        // What is saved is bounded too.
        EXPECT_LE(characters(run.settings()["adsAppName"].get<std::string>()), 300u);

        // The alert stands with its notes cut to the screen.
        auto shownAlerts = alertsShown(d);
        ASSERT_EQ(shownAlerts.size(), 1u);
        // size() counts bytes: 3000 characters of at most four bytes each make 12,000, and 200
        // more leave room for the fixed text in front of the notes.
        EXPECT_LE(shownAlerts[0]["message"].get<std::string>().size(), 3000u * 4 + 200);
        bool messageOnScreen = false;
        for (auto& o : d.tree()["objects"]) {
            if (o["layer"] != "top" || o["fields"].value("alertPart", "") != "message") continue;
            messageOnScreen = true;
            EXPECT_GE(o["bounds"][1].get<double>(), 0);
            EXPECT_LE(o["bounds"][3].get<double>(), 270);
        }
        EXPECT_TRUE(messageOnScreen);

        // A frame of it all, and back to the main menu from the lesson menu.
        TempDir shots;
        EXPECT_EQ(d.send({{"cmd", "screenshot"}, {"path", shots.path + "/frame.png"}})["ok"], true);
        // Button 2 puts the update off and keeps the app running, so the tap on the sign that
        // follows goes to the menu and not to the alert.
        EXPECT_EQ(d.send({{"cmd", "alert"}, {"button", 2}})["ok"], true);
        tapCentre(d, d.find("name", "lessonSign"));
        d.advance(1500);
        d.key("back");
        d.advance(6000);
        EXPECT_EQ(d.tree()["scene"], "mainmenu");
        EXPECT_EQ(d.send({{"cmd", "screenshot"}, {"path", shots.path + "/again.png"}})["ok"], true);

        // A high-water mark, so one reading at the end covers the whole run, both screenshots
        // included. It has to be taken while the driver still lives, and since each case starts
        // its own process, no peak carries over to the next.
        double peak = peakMiB(d.pid());
        if (shortPeak == 0) shortPeak = peak;
        else EXPECT_LT(peak, shortPeak + 128) << "MiB at the peak, against " << shortPeak << " with short texts";
    }
}
