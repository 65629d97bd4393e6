// The settings record start-up keeps: defaults when nothing reads, else only `version` brought up.
#include <gtest/gtest.h>

#include "game/shell/startup.h"

using nlohmann::json;
using pebble::defaultSettingsRecord;
using pebble::settingsAtStart;

// The whole record is compared, so a key added to the defaults has to be added here as well.
TEST(StartupSettings, DefaultsCarryTheInstalledVersionAndMusicOn) {
    EXPECT_EQ(defaultSettingsRecord("2.0.1"),
              (json{{"version", "2.0.1"},
                    {"adsUrl", "0"},
                    {"adsAppName", "0"},
                    {"lastPlayedGame", "0"},
                    {"Setting", {{"music", true}, {"sound", true}, {"tutorial", false}, {"blockedVersion", 0}}}}));
    EXPECT_FALSE(defaultSettingsRecord("2.0.1").contains("pebbleHop2Link"));
}

TEST(StartupSettings, NothingUsableStoredGivesTheDefaultsToSave) {
    // No record at all, then two that are valid JSON but not objects, and so have no keys to keep.
    for (const auto& stored : {std::optional<json>{}, std::optional<json>{json::array({1, 2})},
                               std::optional<json>{json("text")}}) {
        auto s = settingsAtStart(stored, "3");
        EXPECT_TRUE(s.save);
        // Tells a record made from the defaults from one whose version was merely brought up: both
        // ask to be saved, but only the first is created.
        EXPECT_TRUE(s.created);
        EXPECT_EQ(s.record, defaultSettingsRecord("3"));
    }
}

TEST(StartupSettings, OnlyTheVersionChangesAndOnlyWhenItDiffers) {
    // Holds values that differ from the defaults, a blockedVersion that is text instead of a
    // number, and keys the defaults lack. All of them have to come through as they are.
    json stored = {{"version", "2.0.0"},
                   {"adsUrl", "http://ads/x"},
                   {"pebbleHop2Link", "link"},
                   {"Setting", {{"music", false}, {"blockedVersion", "1.9"}}},
                   {"extra", 5}};
    auto s = settingsAtStart(stored, "2.0.1");
    EXPECT_TRUE(s.save);
    EXPECT_FALSE(s.created);
    json expected = stored;
    expected["version"] = "2.0.1";
    EXPECT_EQ(s.record, expected);

    // The next start with the same version: what the first one gave needs no further save.
    auto same = settingsAtStart(expected, "2.0.1");
    EXPECT_FALSE(same.save);
    EXPECT_EQ(same.record, expected);
}

TEST(StartupSettings, ANumberAndATextAreNeverTheSameVersion) {
    struct Case {
        // Stored and installed versions keep their JSON types, so 23 and "23" differ although they
        // print alike. A stored null differs from any version given here.
        json stored, installed;
        bool save;
    } cases[] = {
        {23, "23", true}, {"23", 23, true}, {"0", 0, true}, {0, 0, false}, {"23", "23", false}, {nullptr, "1", true},
    };
    for (const auto& c : cases) {
        auto s = settingsAtStart(json{{"version", c.stored}, {"Setting", {{"music", true}}}}, c.installed);
        EXPECT_EQ(s.save, c.save) << c.stored << " vs " << c.installed;
        // The record takes the installed version with its type: stored "23" and installed 23 leave
        // the number.
        EXPECT_EQ(s.record["version"], c.installed);
    }
    // A record without a version at all is brought up too.
    auto missing = settingsAtStart(json{{"adsUrl", "0"}}, "1");
    // Only the version is added. The other defaults, such as Setting, are not filled in, so code
    // that reads the record has to allow for missing keys.
    EXPECT_TRUE(missing.save);
    EXPECT_EQ(missing.record, (json{{"adsUrl", "0"}, {"version", "1"}}));
}
