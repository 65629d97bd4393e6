// Start-up seen from outside: the save files it leaves in the documents folder and the bridge
// calls it makes, on a device and in the simulator. Whatever main menu is built, these hold.
#include <gtest/gtest.h>

#include <functional>

#include "game/bridge/save_cipher.h"
#include "tests/support/scenario_helpers.h"

using namespace pebble::test;

namespace {

// Made up for the tests; the saves of a device are enciphered with the key made from it.
const std::string kMaterial =
    "00112233445566778899aabbccddeeff00112233445566778899aabbccddeeff"
    "00112233445566778899aabbccddeeff00112233445566778899aabbccddeeff:0123456789abcdef0123456789abcdef";

const Json kDefaults = {{"version", "2.0.1"},
                        {"adsUrl", "0"},
                        {"adsAppName", "0"},
                        {"lastPlayedGame", "0"},
                        {"Setting", {{"music", true}, {"sound", true}, {"tutorial", false}, {"blockedVersion", 0}}}};

// A data folder with its own settings file: the key material above, and servers that answer
// nothing at once, so the menus' exchanges fail quietly.
struct Device {
    TempDir dir;
    std::string config = dir.path + "/config.json";
    Device() {
        writeFile(config, Json{{"saveKeyMaterial", kMaterial},
                               {"apiBaseUrl", "http://127.0.0.1:9/api/"},
                               {"adsBaseUrl", "http://127.0.0.1:9"}}
                              .dump());
    }
    std::string doc(const std::string& name) const { return dir.path + "/documents/" + name; }
    std::vector<std::string> args(const std::string& versionName, bool simulator = false) const {
        std::vector<std::string> a{"--data-dir", dir.path, "--config", config, "--version-name", versionName,
                                   "--version-code", "201", "--epoch", "1700000000"};
        if (simulator) a.push_back("--simulator");
        return a;
    }
    // Starts the game, lets start-up and the first screen run, and ends it.
    std::vector<Json> start(const std::string& versionName, bool simulator = false) const {
        DriverClient d(args(versionName, simulator));
        d.advance(100);
        auto events = d.events;
        d.quit();
        return events;
    }

    static std::string key() { return pebble::deriveSaveKey(kMaterial); }
    Json load(const std::string& name) const {
        auto plain = pebble::decipherSaveText(readFile(doc(name)), key());
        if (!plain) return nullptr;
        return Json::parse(*plain, nullptr, false);
    }
    void save(const Json& record, const std::string& name) const {
        writeFile(doc(name), pebble::encipherSaveText(record.dump(), key()));
    }
};

std::vector<Json> bridgeCalls(const std::vector<Json>& events) {
    std::vector<Json> out;
    for (const auto& e : events)
        if (e["ev"] == "bridge") out.push_back(e);
    return out;
}

bool printed(const std::vector<Json>& events, const std::string& text) {
    for (const auto& e : events)
        if (e["ev"] == "print" && e["text"] == text) return true;
    return false;
}

}  // namespace

TEST(ShellStartup, FirstStartOnADeviceLeavesEncipheredRecordsAndTheDefaults) {
    Device dev;
    auto events = dev.start("2.0.1");

    // Neither record is plain JSON on disk, and both decipher with the run's key.
    for (const char* name : {"setting.json", "userInfo.json"}) {
        std::string raw = readFile(dev.doc(name));
        ASSERT_FALSE(raw.empty()) << name;
        EXPECT_TRUE(Json::parse(raw, nullptr, false).is_discarded()) << name << " is plain: " << raw;
    }
    EXPECT_EQ(dev.load("setting.json"), kDefaults);
    Json user = dev.load("userInfo.json");
    ASSERT_TRUE(user.is_object());
    ASSERT_TRUE(user["user"].is_object());
    EXPECT_TRUE(printed(events, "create setting.json"));
    EXPECT_EQ(readFile(dev.doc("readme.txt")), readFile(std::string(PEBBLE_RESOURCES) + "/readme.txt"));

    // Every tag that reaches the bridge is reported just before, value as sent.
    for (std::size_t i = 0; i < events.size(); ++i) {
        const Json& e = events[i];
        if (e["ev"] != "bridge" || (e["op"] != "flurryLog" && e["op"] != "pushNotification")) continue;
        ASSERT_GT(i, 0u);
        const Json& reported = events[i - 1];
        EXPECT_EQ(reported["ev"], e["op"] == "flurryLog" ? "tag.log" : "tag.push");
        EXPECT_EQ(reported["tag"], e["args"][0]);
        EXPECT_EQ(reported["value"], e["args"][1]);
    }
}

TEST(ShellStartup, BridgeCallsComeInStartUpsOrderKeyFirstThenTheTwoSaves) {
    Device dev;
    auto calls = bridgeCalls(dev.start("2.0.1"));
    ASSERT_GE(calls.size(), 5u);
    EXPECT_EQ(calls[0]["op"], "versions");
    EXPECT_EQ(calls[0]["args"], Json::array({2}));
    EXPECT_EQ(calls[1]["op"], "versions");
    EXPECT_EQ(calls[1]["args"], Json::array({1}));
    // The key, with its material never shown.
    EXPECT_EQ(calls[2]["op"], "secureJson");
    EXPECT_EQ(calls[2]["args"], Json::array({false, "***", "***", true}));
    // The first run: the user record from its resource copy, then the default settings.
    EXPECT_EQ(calls[3]["op"], "secureJson");
    EXPECT_EQ(calls[3]["args"][0], true);
    EXPECT_TRUE(Json::parse(calls[3]["args"][1].get<std::string>()).contains("user"));
    EXPECT_EQ(calls[4]["op"], "secureJson");
    EXPECT_EQ(calls[4]["args"][0], true);
    EXPECT_EQ(Json::parse(calls[4]["args"][1].get<std::string>()), kDefaults);
}

TEST(ShellStartup, AnotherInstalledVersionChangesOnlyTheVersion) {
    Device dev;
    dev.start("2.0.1");
    Json stored = kDefaults;
    stored["Setting"]["music"] = false;
    stored["Setting"]["blockedVersion"] = "1.5";
    stored["pebbleHop2Link"] = "https://example.invalid/two";
    stored["pebbleHop2PackageName"] = "com.example.two";
    dev.save(stored, "setting.json");
    writeFile(dev.doc("readme.txt"), "changed");

    auto events = dev.start("2.1.0");
    Json expected = stored;
    expected["version"] = "2.1.0";
    EXPECT_EQ(dev.load("setting.json"), expected);
    EXPECT_FALSE(printed(events, "create setting.json"));
    // Copied again at every start.
    EXPECT_EQ(readFile(dev.doc("readme.txt")), readFile(std::string(PEBBLE_RESOURCES) + "/readme.txt"));

    // The same version again: the file is not written at all (every cipher text differs).
    std::string before = readFile(dev.doc("setting.json"));
    dev.start("2.1.0");
    EXPECT_EQ(readFile(dev.doc("setting.json")), before);
}

TEST(ShellStartup, ASettingsFileThatDoesNotReadIsReplacedByTheDefaultsWithMusicOn) {
    Device first;
    first.start("2.0.1");
    const std::string good = readFile(first.doc("setting.json"));
    Json musicOff = kDefaults;
    musicOff["Setting"]["music"] = false;

    struct Case {
        const char* what;
        std::string content;
    } cases[] = {
        {"cut", good.substr(0, good.size() / 2)},
        {"empty", ""},
        {"binary", std::string("\x00\xff\x13\x80garbage\x00", 12)},
        {"plain JSON on a device", musicOff.dump()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Device dev;
        dev.start("2.0.1");
        writeFile(dev.doc("setting.json"), c.content);
        auto events = dev.start("2.0.1");
        EXPECT_EQ(dev.load("setting.json"), kDefaults);
        EXPECT_TRUE(printed(events, "create setting.json"));
    }
}

TEST(ShellStartup, AUserRecordThatReadsIsKeptAndOneThatDoesNotIsMadeAgain) {
    Device dev;
    dev.start("2.0.1");
    // No `isFirstTimeInGame`: the record reads, so start-up keeps it (it counts as a first run
    // only for the main menu's first-run tags).
    dev.save(Json{{"user", Json::object()}, {"kept", "yes"}}, "userInfo.json");
    dev.start("2.0.1");
    Json user = dev.load("userInfo.json");
    ASSERT_TRUE(user.is_object());
    EXPECT_EQ(user["kept"], "yes");
    ASSERT_TRUE(user["user"].is_object());
    EXPECT_NE(user["user"].value("isFirstTimeInGame", false), true);

    // Tampered with, or without its object `user`: the resource copy replaces it, enciphered.
    std::string raw = readFile(dev.doc("userInfo.json"));
    raw[raw.size() / 2] = raw[raw.size() / 2] == 'A' ? 'B' : 'A';
    const Json resourceCopy = Json::parse(readFile(std::string(PEBBLE_RESOURCES) + "/userInfo.json"));
    struct Case {
        const char* what;
        std::function<void()> damage;
    } cases[] = {
        {"tampered", [&] { writeFile(dev.doc("userInfo.json"), raw); }},
        {"user not an object", [&] { dev.save(Json{{"user", 5}, {"kept", "yes"}}, "userInfo.json"); }},
        {"no user", [&] { dev.save(Json{{"kept", "yes"}}, "userInfo.json"); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        c.damage();
        dev.start("2.0.1");
        Json again = dev.load("userInfo.json");
        ASSERT_TRUE(again.is_object());
        EXPECT_FALSE(again.contains("kept"));
        ASSERT_TRUE(again["user"].is_object());
        // The main menu may have marked the first run done since; nothing else differs.
        again["user"].erase("isFirstTimeInGame");
        Json expected = resourceCopy;
        expected["user"].erase("isFirstTimeInGame");
        EXPECT_EQ(again, expected);
    }
}

TEST(ShellStartup, TheSimulatorCallsNoBridgeAndKeepsPlainRecordsWithVersionZero) {
    Device dev;
    auto events = dev.start("2.0.1", true);
    EXPECT_TRUE(bridgeCalls(events).empty());
    for (const auto& e : events) EXPECT_NE(e["ev"], "tag.log") << e;

    Json settings = Json::parse(readFile(dev.doc("setting.json")), nullptr, false);
    Json expected = kDefaults;
    expected["version"] = 0;
    EXPECT_EQ(settings, expected);
    Json user = Json::parse(readFile(dev.doc("userInfo.json")), nullptr, false);
    ASSERT_TRUE(user.is_object());
    EXPECT_TRUE(user["user"].is_object());

    // A device's enciphered file does not read in the simulator: it is made again, plain.
    Device device;
    device.start("2.0.1");
    device.start("2.0.1", true);
    EXPECT_EQ(Json::parse(readFile(device.doc("setting.json")), nullptr, false), expected);
}
