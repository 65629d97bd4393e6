/*
 * Checks the two helpers that hand tags to the bridge. Log values are turned into text on the way,
 * while push values arrive as the JSON they were given as; FakeBridge keeps both lists in call
 * order for comparison.
 */
#include "game/shell/tags.h"

#include <gtest/gtest.h>

#include "tests/unit/shell/shell_fakes.h"

namespace pebble {
namespace {

using nlohmann::json;

TEST(Tags, LogValuesGoAsTextAndPushValuesUnchanged) {
    testing::Folders f;
    testing::FakeBridge bridge(f.files);
    setTagForLog(&bridge, "appVersionName", 23);
    // Text passes through as it is: read as a number, it would lose its leading zero.
    setTagForLog(&bridge, "installTime", "07");
    // A tag without a value logs nullopt, not empty text.
    setTagForLog(&bridge, "sound");
    // A whole double loses its fraction, 2.0 to "2", while 1.5 keeps it.
    setTagForLog(&bridge, "whole", 2.0);
    setTagForLog(&bridge, "half", 1.5);
    setTagForLog(&bridge, "PhysicalButton back", "in  :: game3-6");
    using Log = std::pair<std::string, std::optional<std::string>>;
    EXPECT_EQ(bridge.logs, (std::vector<Log>{{"appVersionName", "23"},
                                             {"installTime", "07"},
                                             {"sound", std::nullopt},
                                             {"whole", "2"},
                                             {"half", "1.5"},
                                             {"PhysicalButton back", "in  :: game3-6"}}));

    setTagForPush(&bridge, "share", 1);
    setTagForPush(&bridge, "sessionStartTime", "09");
    setTagForPush(&bridge, "startDay", 1767000000);
    setTagForPush(&bridge, "none");
    ASSERT_EQ(bridge.pushes.size(), 4u);
    EXPECT_EQ(bridge.pushes[0].second, json(1));
    EXPECT_TRUE(bridge.pushes[0].second.is_number());
    EXPECT_EQ(bridge.pushes[1].second, json("09"));
    EXPECT_EQ(bridge.pushes[2].second, json(1767000000));
    // A push without a value still goes out, carrying JSON null.
    EXPECT_TRUE(bridge.pushes[3].second.is_null());
}

// There is nothing to compare: the test passes if both calls return without touching the null
// bridge.
TEST(Tags, WithoutABridgeNothingHappens) {
    setTagForLog(nullptr, "share", 1);
    setTagForPush(nullptr, "share", 1);  // no bridge to reach: simply returns
}

}  // namespace
}  // namespace pebble
