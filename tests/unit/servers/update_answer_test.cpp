// What the update check makes of the server's answers, and the numbers it compares.
#include <gtest/gtest.h>

#include "game/bridge/build_version.h"
#include "game/menus/version_alerts.h"
#include "game/shell/update_check.h"

namespace pebble {
namespace {

using nlohmann::json;

TEST(UpdateCheck, ReadsNumbersFromNumbersAndTextsOnly) {
    struct Case {
        json value;
        std::optional<double> number;
    } cases[] = {
        {9, 9.0},         {"10", 10.0},        {" 1.5 ", 1.5},         {"+3", 3.0},
        {"9x", {}},       {"", {}},            {"  ", {}},             {"abc", {}},
        {"nan", {}},      {"inf", {}},         {"1e400", {}},          {true, {}},
        {nullptr, {}},    {json::array(), {}}, {json::object(), {}},   {"0x10", {}},
    };
    for (const Case& c : cases) EXPECT_EQ(readNumber(c.value), c.number) << c.value.dump();
}

// A build whose version name reads as no number could never learn of a newer version.
TEST(UpdateCheck, TheBuildsOwnVersionNameReadsAsANumberAndANewerTitleAlerts) {
    std::optional<double> installed = readNumber(buildVersionName());
    // Asserted because the value is dereferenced below to make a title that is newer by one.
    ASSERT_TRUE(installed.has_value()) << buildVersionName();
    json settings = json::object();
    json answer = {{"name", "LastVersion"}, {"title", *installed + 1}, {"message", "n"}};
    EXPECT_EQ(readUpdateAnswer(answer.dump(), buildVersionName(), settings).alert, UpdateAlert::NewVersion);
}

// The version keeps its JSON type: the number 1 goes out bare, the text "1.2" in quotes.
TEST(UpdateCheck, RequestBodyCarriesTheVersionAsGivenAndTheMarket) {
    EXPECT_EQ(updateCheckBody(1, "cafebazaar"), R"({"version":1,"market":"cafebazaar"})");
    EXPECT_EQ(updateCheckBody("1.2", "cafebazaar"), R"({"version":"1.2","market":"cafebazaar"})");
}

// An answer counts as decoded as soon as it is a JSON object, even if nothing in it is usable. An
// "error" member settles the alert alone: only an object named "VersionError" blocks, and any
// other error hides a newer version beside it. Without an error, an alert needs the name
// "LastVersion", a text message and a title strictly above the installed version, so 9 against
// "9.0" gives none. A version such as "1.0.0" reads as no number and never alerts.
TEST(UpdateCheck, AnswersGiveTheirAlertOrNone) {
    struct Case {
        const char* body;
        json version;
        bool decoded;
        UpdateAlert alert;
        const char* message;
    } cases[] = {
        {"not json", 9, false, UpdateAlert::None, ""},
        {"[1,2]", 9, false, UpdateAlert::None, ""},
        {"\"LastVersion\"", 9, false, UpdateAlert::None, ""},
        {R"({"error":{"name":"UpdatesNotFound"}})", 9, true, UpdateAlert::None, ""},
        {R"({"error":{"name":"VersionError"}})", 9, true, UpdateAlert::Blocked, ""},
        {R"({"error":{"name":"Other"}})", 9, true, UpdateAlert::None, ""},
        {R"({"error":"VersionError"})", 9, true, UpdateAlert::None, ""},
        {R"({"error":{"name":7},"name":"LastVersion","title":10,"message":"m"})", 9, true, UpdateAlert::None, ""},
        // Numbers, not texts: "10" sorts before "9" as text.
        {R"({"name":"LastVersion","title":10,"message":"notes"})", "9", true, UpdateAlert::NewVersion, "notes"},
        {R"({"name":"LastVersion","title":"10","message":"n"})", 9, true, UpdateAlert::NewVersion, "n"},
        {R"({"name":"LastVersion","title":"9","message":"n"})", 9, true, UpdateAlert::None, ""},
        {R"({"name":"LastVersion","title":9,"message":"n"})", "9.0", true, UpdateAlert::None, ""},
        {R"({"name":"LastVersion","title":8,"message":"n"})", 9, true, UpdateAlert::None, ""},
        {R"({"name":"LastVersion","title":"ten","message":"n"})", 9, true, UpdateAlert::None, ""},
        {R"({"name":"LastVersion","title":10})", 9, true, UpdateAlert::None, ""},
        {R"({"name":"LastVersion","title":10,"message":5})", 9, true, UpdateAlert::None, ""},
        {R"({"name":"LastVersion","title":[10],"message":"n"})", 9, true, UpdateAlert::None, ""},
        {R"({"name":"LastVersion","title":10,"message":"n"})", "1.0.0", true, UpdateAlert::None, ""},
        {R"({"name":"Other","title":10,"message":"n"})", 9, true, UpdateAlert::None, ""},
        {R"({"name":["LastVersion"],"title":10,"message":"n"})", 9, true, UpdateAlert::None, ""},
    };
    for (const Case& c : cases) {
        // A new record for each case, because reading an answer can store into it.
        json record = json::object();
        UpdateVerdict v = readUpdateAnswer(c.body, c.version, record);
        EXPECT_EQ(v.decoded, c.decoded) << c.body;
        EXPECT_EQ(v.alert, c.alert) << c.body;
        EXPECT_EQ(v.message, c.message) << c.body;
    }
}

// A link is stored if it is a text. The package name is stored only if the same answer also
// brought a usable link and the name is a text itself, so a package alone, or one beside the link
// 42, leaves "old.package" in place.
TEST(UpdateCheck, PartTwoLinkIsStoredWithItsPackageOnlyBesideIt) {
    json stored = {{"music", true}, {"pebbleHop2PackageName", "old.package"}};
    struct Case {
        const char* body;
        json link, package;  // null: absent afterwards
    } cases[] = {
        {R"({"pebbleHop2Link":"https://x/2","pebbleHop2PackageName":"new.package"})", "https://x/2", "new.package"},
        {R"({"pebbleHop2Link":"https://x/2"})", "https://x/2", "old.package"},
        {R"({"pebbleHop2PackageName":"new.package"})", nullptr, "old.package"},
        {R"({"pebbleHop2Link":42,"pebbleHop2PackageName":"new.package"})", nullptr, "old.package"},
        {R"({"pebbleHop2Link":"l","pebbleHop2PackageName":{"a":1}})", "l", "old.package"},
        // Stored before the alert is decided, also with an error.
        {R"({"error":{"name":"VersionError"},"pebbleHop2Link":"l"})", "l", "old.package"},
    };
    for (const Case& c : cases) {
        json record = stored;
        readUpdateAnswer(c.body, 9, record);
        // The default is a null value, which makes an absent link equal to the nullptr in the
        // table.
        EXPECT_EQ(record.value("pebbleHop2Link", json()), c.link) << c.body;
        EXPECT_EQ(record["pebbleHop2PackageName"], c.package) << c.body;
        EXPECT_EQ(record["music"], true);
    }
    // A record that is no object is replaced by a new one, so the link is not lost.
    json notARecord = "broken";
    readUpdateAnswer(R"({"pebbleHop2Link":"l"})", 9, notARecord);
    EXPECT_EQ(notARecord, (json{{"pebbleHop2Link", "l"}}));
}

// Blocked means that the stored version is at least the code, both read as numbers: 13 against
// "12" blocks, "11" against 12 does not. If either side reads as no number, nothing is blocked. A
// missing entry counts as 0 and so blocks code 0, whereas a stored null is unreadable and does
// not.
TEST(VersionAlerts, BlockedWhenTheStoredVersionReachesTheCode) {
    auto withBlocked = [](json v) { return json{{"Setting", {{"music", true}, {"blockedVersion", v}}}}; };
    struct Case {
        json record, code;
        bool blocked;
    } cases[] = {
        {withBlocked(0), "1", false},        {withBlocked(0), 5, false},
        {withBlocked("12"), "12", true},     {withBlocked(13), "12", true},
        {withBlocked("11"), 12, false},      {withBlocked("1.2.0"), 1, false},
        {withBlocked(12), "twelve", false},  {withBlocked(nullptr), 0, false},
        {json::object(), 0, true /* the default 0 */}, {json::object(), 1, false},
        {json{{"Setting", "x"}}, 1, false},  {json::array(), 1, false},
    };
    for (const Case& c : cases) EXPECT_EQ(isVersionBlocked(c.record, c.code), c.blocked) << c.record << " " << c.code;
}

TEST(VersionAlerts, StoringTheBlockedVersionKeepsTheOtherSettings) {
    json record = {{"adsUrl", "0"}, {"Setting", {{"music", false}, {"blockedVersion", 0}}}};
    // The value is stored with the type it came in, here a text and below a number, and its
    // neighbours inside and outside "Setting" stay.
    storeBlockedVersion(record, "1.2");
    EXPECT_EQ(record, (json{{"adsUrl", "0"}, {"Setting", {{"music", false}, {"blockedVersion", "1.2"}}}}));
    // A "Setting" that is no object cannot take a member, so it gives way to a new object.
    json broken = {{"Setting", 3}};
    storeBlockedVersion(broken, 1);
    EXPECT_EQ(broken, (json{{"Setting", {{"blockedVersion", 1}}}}));
}

}  // namespace
}  // namespace pebble
