/*
 * Exercises the settings from file to object: loadSettings finds and reads a file, parseSettings
 * turns JSON text into Settings, and publicSettingsJson gives the form that may be shown. Files
 * live in a TempDir and the environment is a lambda, so the user's own settings are not touched.
 * Bad input is expected to end in the defaults, which expectDefaults checks. Two tests listen
 * through Trace::setSink, which outlasts the call, so they must clear it before the locals it
 * refers to go away.
 */
#include <sys/stat.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <future>
#include <map>

#include <gtest/gtest.h>

#include "backend/desktop/settings_file.h"
#include "runtime/core/trace.h"
#include "tests/unit/platform/temp_dir.h"

namespace pebble {
namespace {

// Most values are compared with literals, so a changed shipped default shows up here. adsEmail is
// not looked at, which lets a test call this on settings where only that key was read.
void expectDefaults(const Settings& s) {
    const Settings d = defaultSettings();
    EXPECT_EQ(s.apiBaseUrl, d.apiBaseUrl);
    EXPECT_EQ(s.storeDetailsLink, "bazaar://details?id={id}");
    EXPECT_TRUE(s.adsPassword.empty());
    EXPECT_TRUE(s.saveKeyMaterial.empty());
    EXPECT_FALSE(s.storeAvailable);
    EXPECT_EQ(s.musicVolume, 15);
}

// Answers HOME and reports every other name as unset, so no XDG folder takes part.
EnvLookup noEnv(const std::string& home) {
    return [home](const std::string& name) -> std::optional<std::string> {
        if (name == "HOME") return home;
        return std::nullopt;
    };
}

TEST(Settings, MissingOrDamagedFilesGiveTheDefaults) {
    testing::TempDir dir;
    Options o;
    o.configFile = dir / "absent.json";
    expectDefaults(loadSettings(o, noEnv(dir.path())));

    // In turn: an empty file, an object that is never closed, an array, bytes that are not text,
    // and a bare null. The unclosed object carries an apiBaseUrl, which must not be taken over
    // from a file that fails to parse.
    for (const char* text : {"", "{\"apiBaseUrl\": \"https://x/api/\"", "[1,2]", "\x01\xff\xfe binary", "null"}) {
        // The stream is a temporary, closed at the end of this statement, so the text is on disk
        // before loadSettings opens the file. Each round overwrites the last.
        std::ofstream(dir / "bad.json", std::ios::binary) << text;
        o.configFile = dir / "bad.json";
        expectDefaults(loadSettings(o, noEnv(dir.path())));
    }

    // No --config and no user file: the shipped defaults, silently.
    expectDefaults(loadSettings(Options{}, noEnv(dir.path())));
}

TEST(Settings, EveryKeyIsReadAndMistypedOnesKeepTheirDefault) {
    Settings s = parseSettings(R"({
        "apiBaseUrl": "https://api.example/api/", "adsBaseUrl": "https://ads.example",
        "adsEmail": "app@example.org", "adsPassword": "hunter2",
        "storePackageId": "org.example.hop", "storeDetailsLink": "bazaar://details?id={id}",
        "storeRateLink": "bazaar://rate?id={id}", "storeAppsLink": "bazaar://dev/example",
        "supportLink": "https://t.me/example", "saveKeyMaterial": "abc:def",
        "storeAvailable": true, "musicVolume": 7, "somethingElse": [1]})");
    EXPECT_EQ(s.apiBaseUrl, "https://api.example/api/");
    EXPECT_EQ(s.adsBaseUrl, "https://ads.example");
    EXPECT_EQ(s.adsEmail, "app@example.org");
    // The two secrets are not plain strings, and their text has to be asked for with reveal().
    EXPECT_EQ(s.adsPassword.reveal(), "hunter2");
    EXPECT_EQ(s.storePackageId, "org.example.hop");
    EXPECT_EQ(s.storeRateLink, "bazaar://rate?id={id}");
    EXPECT_EQ(s.storeAppsLink, "bazaar://dev/example");
    EXPECT_EQ(s.supportLink, "https://t.me/example");
    EXPECT_EQ(s.saveKeyMaterial.reveal(), "abc:def");
    EXPECT_TRUE(s.storeAvailable);
    EXPECT_EQ(s.musicVolume, 7);

    std::string problems;
    // Every value but the last has the wrong type. Each such key falls back on its own, so the
    // valid adsEmail beside them is still read.
    Settings m = parseSettings(R"({"apiBaseUrl": 5, "adsPassword": {"x":1}, "storeAvailable": "yes",
        "musicVolume": "loud", "storeDetailsLink": null, "adsEmail": "ok@example.org"})",
                               &problems);
    expectDefaults(m);
    EXPECT_EQ(m.adsEmail, "ok@example.org");
    EXPECT_NE(problems.find("musicVolume"), std::string::npos);
    // The number 1 counts as true here, while the string "yes" above is refused.
    EXPECT_EQ(parseSettings(R"({"storeAvailable": 1})").storeAvailable, true);
}

TEST(Settings, TheUserConfigFolderIsUsedWithoutConfigOption) {
    testing::TempDir dir;
    std::filesystem::create_directories(dir / "cfg/pebblehop");
    std::ofstream(dir / "cfg/pebblehop/settings.json") << R"({"musicVolume": 3})";
    // HOME is left unset, so the path can only come from XDG_CONFIG_HOME.
    auto env = [&](const std::string& name) -> std::optional<std::string> {
        if (name == "XDG_CONFIG_HOME") return dir / "cfg";
        return std::nullopt;
    };
    EXPECT_EQ(userSettingsPath(env), dir / "cfg/pebblehop/settings.json");
    EXPECT_EQ(loadSettings(Options{}, env).musicVolume, 3);
}

TEST(Settings, SecretsNeverReachADumpOrAConsoleLine) {
    std::vector<Json> events;
    Trace::setSink([&](const Json& e) { events.push_back(e); });
    testing::TempDir dir;
    // A mistyped neighbour and a bad value must not drag the secrets into the report.
    std::ofstream(dir / "s.json") << R"({"adsPassword": "hunter2-secret", "saveKeyMaterial": "k3y-m4terial",
        "musicVolume": "hunter2-secret", "adsEmail": ["k3y-m4terial"]})";
    Options o;
    o.configFile = dir / "s.json";
    Settings s = loadSettings(o, noEnv(dir.path()));
    // The sink holds a reference to the local events, so it is removed before that goes out of
    // scope.
    Trace::setSink(nullptr);

    std::string dump = publicSettingsJson(s).dump();
    // Searching for the first few letters also finds a secret that was printed only in part.
    EXPECT_EQ(dump.find("hunter2"), std::string::npos) << dump;
    EXPECT_EQ(dump.find("k3y"), std::string::npos) << dump;
    // The dump may tell that a password is set, but not what it is.
    EXPECT_NE(dump.find("\"adsPasswordSet\":true"), std::string::npos);
    ASSERT_FALSE(events.empty());  // the mistyped keys were reported
    for (const auto& e : events) {
        EXPECT_EQ(e.dump().find("hunter2"), std::string::npos) << e.dump();
        EXPECT_EQ(e.dump().find("k3y"), std::string::npos) << e.dump();
    }
}

TEST(Settings, StoreLinksTakeThePackageId) {
    EXPECT_EQ(fillPackageId("bazaar://details?id={id}", "org.example.hop"), "bazaar://details?id=org.example.hop");
    // Every {id} is replaced, and a link without one comes back unchanged.
    EXPECT_EQ(fillPackageId("x{id}y{id}", "A"), "xAyA");
    EXPECT_EQ(fillPackageId("https://t.me/example", "A"), "https://t.me/example");
}

// A settings file that is not a regular file (a FIFO, a device, a folder), or one far too large,
// is refused at once with a console line and the defaults stand in; the file is left where it is,
// also when it is the user's own file rather than one given by --config.
TEST(Settings, UnusualOrHugeSettingsFilesAreRefusedAtOnceWithALine) {
    namespace fs = std::filesystem;
    testing::TempDir dir;
    // Opening a FIFO for reading normally blocks until a writer comes, and none does here, so a
    // plain open in the loader would hang.
    ASSERT_EQ(::mkfifo((dir / "fifo.json").c_str(), 0600), 0);
    fs::create_directory(dir / "folder.json");
    { std::ofstream(dir / "huge.json") << R"({"musicVolume": 3})"; }
    fs::resize_file(dir / "huge.json", 1ull << 30);  // sparse: a gigabyte that costs nothing
    fs::create_directories(dir / "cfg/pebblehop");
    ASSERT_EQ(::mkfifo((dir / "cfg/pebblehop/settings.json").c_str(), 0600), 0);
    auto userEnv = [&](const std::string& name) -> std::optional<std::string> {
        if (name == "XDG_CONFIG_HOME") return dir / "cfg";
        return std::nullopt;
    };
    struct Case {
        std::string config;  // empty: the user's own file
    } cases[] = {{dir / "fifo.json"}, {"/dev/zero"}, {"/dev/urandom"}, {dir / "folder.json"}, {dir / "huge.json"}, {""}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.config);
        Options o;
        o.configFile = c.config;
        std::vector<std::string> lines;
        Trace::setSink([&](const Json& e) {
            if (e.value("ev", "") == "print") lines.push_back(e.value("text", ""));
        });
        // Loading runs on its own thread so that this one can give up waiting after two seconds.
        auto loading = std::async(std::launch::async, [&] { return loadSettings(o, userEnv); });
        if (loading.wait_for(std::chrono::seconds(2)) != std::future_status::ready) {
            ADD_FAILURE() << "the settings file was waited on";
            // Opening a FIFO for writing releases a reader stuck on it; without this, get() below
            // would wait for good.
            std::ofstream(c.config.empty() ? dir / "cfg/pebblehop/settings.json" : c.config) << "{}";
        }
        // get() waits until the loading thread is done, so lines is complete when it is read
        // below.
        expectDefaults(loading.get());
        // Cleared before the ASSERT, which may leave the test early while the sink still refers to
        // lines.
        Trace::setSink(nullptr);
        ASSERT_EQ(lines.size(), 1u);
        // rfind with position 0 tests for a prefix, as the reason that follows differs by case.
        EXPECT_EQ(lines[0].rfind("Settings file not read, defaults used: ", 0), 0u) << lines[0];
    }
    // The refused files keep their kind and size, so they were neither replaced nor cut short.
    EXPECT_TRUE(fs::is_fifo(dir / "fifo.json"));
    EXPECT_TRUE(fs::is_fifo(dir / "cfg/pebblehop/settings.json"));
    EXPECT_EQ(fs::file_size(dir / "huge.json"), 1ull << 30);
}

}  // namespace
}  // namespace pebble
