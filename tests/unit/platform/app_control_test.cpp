#include <vector>

#include <gtest/gtest.h>

#include "backend/desktop/desktop_app_control.h"
#include "runtime/core/trace.h"
#include "runtime/platform/app_control.h"

namespace pebble {
namespace {

TEST(AppControl, HeadlessReportsAllowedLinksRefusesOthersAndExits) {
    std::vector<Json> events;
    Trace::setSink([&](const Json& e) { events.push_back(e); });
    int stops = 0;
    RecordingAppControl control("bazaar://details?id={id}", [&] { ++stops; });

    EXPECT_TRUE(control.openLink("bazaar://details?id=org.example"));
    EXPECT_FALSE(control.openLink("file:///etc/passwd"));
    control.requestExit();
    Trace::setSink(nullptr);

    ASSERT_EQ(events.size(), 3u);
    EXPECT_EQ(events[0]["ev"], "link.open");
    EXPECT_EQ(events[0]["url"], "bazaar://details?id=org.example");
    EXPECT_EQ(events[1]["ev"], "print");
    EXPECT_NE(events[1]["text"].get<std::string>().find("refused"), std::string::npos);
    EXPECT_EQ(events[2]["ev"], "app.exit");
    EXPECT_EQ(stops, 1);
}

TEST(AppControl, DesktopStartsTheOpenerDirectlyAndSaysWhenItCannot) {
    // "true" stands in for the desktop's opener: it takes the link as its one argument and ends.
    DesktopAppControl works("bazaar", nullptr, "true");
    EXPECT_TRUE(works.openLink("https://example.org/?a=1;id&b=$(id)`id`"));
    EXPECT_FALSE(works.openLink("file:///etc/passwd"));

    std::vector<Json> events;
    Trace::setSink([&](const Json& e) { events.push_back(e); });
    DesktopAppControl missing("bazaar", nullptr, "pebblehop-no-such-opener");
    EXPECT_FALSE(missing.openLink("https://example.org"));
    Trace::setSink(nullptr);
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[1]["ev"], "print");
}

}  // namespace
}  // namespace pebble
