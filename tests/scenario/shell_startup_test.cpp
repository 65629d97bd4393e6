// Start-up seen from outside: the save files it leaves in the documents folder and the bridge
// calls it makes, on a device and in the simulator. Whatever main menu is built, these hold.
#include <sys/resource.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>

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
    bool ownKey;  // no material in the settings: the bridge makes its own and keeps it in .savekey
    explicit Device(bool ownKey = false) : ownKey(ownKey) {
        Json cfg{{"apiBaseUrl", "http://127.0.0.1:9/api/"}, {"adsBaseUrl", "http://127.0.0.1:9"}};
        if (!ownKey) cfg["saveKeyMaterial"] = kMaterial;
        writeFile(config, cfg.dump());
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

    std::string key() const {
        if (!ownKey) return pebble::deriveSaveKey(kMaterial);
        std::string material = readFile(doc(".savekey"));
        while (!material.empty() && material.back() == '\n') material.pop_back();
        return pebble::deriveSaveKey(material);
    }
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
        // What did not read is kept beside it, exactly as it was.
        EXPECT_EQ(readFile(dev.doc("setting.json.damaged")), c.content);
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
        const std::string damaged = readFile(dev.doc("userInfo.json"));
        dev.start("2.0.1");
        EXPECT_EQ(readFile(dev.doc("userInfo.json.damaged")), damaged);  // the newest copy has the plain name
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

namespace {

namespace fs = std::filesystem;

std::string nested(std::size_t depth) { return "{\"user\":" + std::string(depth, '[') + std::string(depth, ']') + "}"; }

// Whoever can still open it (root ignores permissions) reads it; such a case is then moot.
bool readable(const std::string& path) { return std::ifstream(path).good(); }

// The game started, answers and ends by itself: a start that went through.
void startsAndAnswers(const Device& dev) {
    DriverClient d(dev.args("2.0.1"));
    EXPECT_EQ(d.advance(100)["ok"], true);
    EXPECT_FALSE(d.tree()["objects"].empty());
    EXPECT_EQ(d.quit(), 0);
}

}  // namespace

// A record nested 300000 deep, enciphered as the game writes its records, is a damaged record:
// the start goes on, the file is kept aside, and the next start is an ordinary one.
TEST(ShellStartup, ARecordNestedThousandsDeepIsDamageNotACrash) {
    Device dev;
    dev.start("2.0.1");
    for (const char* name : {"setting.json", "userInfo.json"}) {
        SCOPED_TRACE(name);
        const std::string deep = pebble::encipherSaveText(nested(300000), dev.key());
        writeFile(dev.doc(name), deep);
        startsAndAnswers(dev);
        EXPECT_EQ(readFile(dev.doc(std::string(name) + ".damaged")), deep);
        EXPECT_TRUE(dev.load(name).is_object());
        startsAndAnswers(dev);
    }
    EXPECT_EQ(dev.load("setting.json"), kDefaults);
}

// A record that cannot be opened is moved aside before it is made again: a folder in its place
// (which stops root too), and a file without read permission (when permissions stop this user).
TEST(ShellStartup, ARecordThatCannotBeOpenedIsMovedAsideAndMadeAgain) {
    Device dev;
    dev.start("2.0.1");
    fs::remove(dev.doc("setting.json"));
    fs::create_directories(dev.doc("setting.json/inside"));
    dev.start("2.0.1");
    EXPECT_TRUE(fs::is_directory(dev.doc("setting.json.damaged/inside")));
    EXPECT_EQ(dev.load("setting.json"), kDefaults);
}

TEST(ShellStartup, ARecordWithoutReadPermissionIsMovedAsideAndMadeAgain) {
    Device dev;
    dev.start("2.0.1");
    Json musicOff = kDefaults;
    musicOff["Setting"]["music"] = false;
    dev.save(musicOff, "setting.json");
    const std::string kept = readFile(dev.doc("setting.json"));
    fs::permissions(dev.doc("setting.json"), fs::perms::none);
    if (readable(dev.doc("setting.json"))) GTEST_SKIP() << "permissions do not stop this user's reads";
    dev.start("2.0.1");
    fs::permissions(dev.doc("setting.json.damaged"), fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_EQ(readFile(dev.doc("setting.json.damaged")), kept);
    EXPECT_EQ(dev.load("setting.json"), kDefaults);
}

// The bridge's own key material is there but does not read this time: it is never replaced, both
// records stay as they are, and the run goes on with them made in memory only. Once it reads
// again, so do the records.
TEST(ShellStartup, UnreadableKeyMaterialIsKeptAndNoRecordIsWritten) {
    Device dev(true);
    dev.start("2.0.1");
    Json musicOff = kDefaults;
    musicOff["Setting"]["music"] = false;
    dev.save(musicOff, "setting.json");
    const std::string key = dev.key();
    const std::string material = readFile(dev.doc(".savekey"));
    const std::string settings = readFile(dev.doc("setting.json"));
    const std::string user = readFile(dev.doc("userInfo.json"));
    auto untouched = [&] {
        EXPECT_EQ(readFile(dev.doc("setting.json")), settings);
        EXPECT_EQ(readFile(dev.doc("userInfo.json")), user);
        EXPECT_FALSE(fs::exists(dev.doc("setting.json.damaged")));
        EXPECT_FALSE(fs::exists(dev.doc("userInfo.json.damaged")));
    };

    struct Case {
        const char* what;
        std::function<bool()> damage;  // false: the case cannot be made for this user
        std::function<void()> mend;
    } cases[] = {
        {"a folder in its place",
         [&] {
             fs::rename(dev.doc(".savekey"), dev.doc("savekey.kept"));
             fs::create_directory(dev.doc(".savekey"));
             return true;
         },
         [&] {
             EXPECT_TRUE(fs::is_directory(dev.doc(".savekey")));
             fs::remove(dev.doc(".savekey"));
             fs::rename(dev.doc("savekey.kept"), dev.doc(".savekey"));
         }},
        {"no read permission",
         [&] {
             fs::permissions(dev.doc(".savekey"), fs::perms::none);
             return !readable(dev.doc(".savekey"));
         },
         [&] { fs::permissions(dev.doc(".savekey"), fs::perms::owner_read | fs::perms::owner_write); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        bool made = c.damage();
        if (made) {
            DriverClient d(dev.args("2.0.1"));
            // The main menu's shows and its board go through with the records in memory.
            d.advance(7000);
            EXPECT_FALSE(d.tree()["objects"].empty());
            EXPECT_EQ(d.quit(), 0);
            untouched();
        }
        c.mend();
        EXPECT_EQ(readFile(dev.doc(".savekey")), material);
    }
    EXPECT_EQ(dev.key(), key);
    dev.start("2.0.1");
    EXPECT_EQ(dev.load("setting.json"), musicOff);
}

// A kill between a write and its rename, or during a download, leaves a dot file that the next
// start removes; the records and other files stay.
TEST(ShellStartup, LeftoversOfAKilledRunAreRemovedAtTheNextStart) {
    Device dev;
    dev.start("2.0.1");
    const std::string settings = readFile(dev.doc("setting.json"));
    const std::vector<std::string> leftovers = {dev.doc(".setting.json.new-Ab12Cd"), dev.doc(".userInfo.json.new-000000"),
                                                dev.dir.path + "/tmp/.ads1.png.part-1"};
    fs::create_directories(dev.dir.path + "/tmp");
    for (const auto& path : leftovers) writeFile(path, "half a record");
    writeFile(dev.doc("notes.new-Ab12Cd"), "not ours");
    dev.start("2.0.1");
    for (const auto& path : leftovers) EXPECT_FALSE(fs::exists(path)) << path;
    EXPECT_TRUE(fs::exists(dev.doc("notes.new-Ab12Cd")));
    EXPECT_EQ(readFile(dev.doc("setting.json")), settings);
}

// Under a file-size limit a write fails as on a full disk instead of ending the game.
TEST(ShellStartup, AFileSizeLimitFailsWritesAndTheGameGoesOn) {
    for (rlim_t limit : {rlim_t(0), rlim_t(64)}) {
        SCOPED_TRACE(limit);
        Device dev;
        rlimit before {};
        ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &before), 0);
        rlimit lowered = before;
        lowered.rlim_cur = limit;
        // Only the game started now inherits the limit; this process has it back at once.
        ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &lowered), 0);
        std::unique_ptr<DriverClient> d;
        try {
            d = std::make_unique<DriverClient>(dev.args("2.0.1"));
        } catch (...) {
        }
        ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &before), 0);
        ASSERT_TRUE(d);
        EXPECT_EQ(d->advance(7000)["ok"], true);
        EXPECT_FALSE(d->tree()["objects"].empty());
        EXPECT_EQ(d->quit(), 0);
        // Nothing half-written: each record is missing or whole, and no new file is left behind.
        for (const auto& e : fs::directory_iterator(dev.dir.path + "/documents")) {
            std::string name = e.path().filename();
            EXPECT_EQ(name.find(".new-"), std::string::npos) << name;
        }
        if (fs::exists(dev.doc("setting.json"))) {
            EXPECT_EQ(dev.load("setting.json"), kDefaults);
        }
    }
}

// A record that stops reading during a run (storage failing meanwhile) is not replaced by the few
// keys one writer sets: the writer starts from the record as the run last knew it.
TEST(ShellStartup, AWriterWhoseRecordNoLongerReadsKeepsEveryOtherSetting) {
    Device dev;
    dev.start("2.0.1");
    Json stored = kDefaults;
    stored["Setting"]["blockedVersion"] = "1.5";
    stored["pebbleHop2Link"] = "https://example.invalid/two";
    dev.save(stored, "setting.json");

    DriverClient d(dev.args("2.0.1"));
    d.advance(3000);
    writeFile(dev.doc("setting.json"), "not a record any more");
    tapNamed(d, "sound");  // the music switch: off, saved
    d.advance(100);
    EXPECT_EQ(d.quit(), 0);
    Json expected = stored;
    expected["Setting"]["music"] = false;
    EXPECT_EQ(dev.load("setting.json"), expected);
}
