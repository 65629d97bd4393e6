// The driver's net.wait: any whole count of milliseconds a JSON number can hold is a wait, never
// a wrapped-around one; a negative or non-numeric count is refused.
#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include "tests/support/loopback_server.h"
#include "tests/support/scenario_helpers.h"

using namespace pebble::test;

TEST(DriverWaits, NetWaitOfAnyCountWaitsForTheAnswersAndRefusesWhatIsNoCount) {
    constexpr auto answerAfter = std::chrono::milliseconds(400);
    LoopbackServer server;
    server.on("/api/getAds", [&](const LoopbackRequest&, LoopbackConnection& c) {
        c.hold(answerAfter);
        c.respond(200, R"({"ads":[]})");
    });
    server.on("/api/Messages/getUpdates", [&](const LoopbackRequest&, LoopbackConnection& c) {
        c.hold(answerAfter);
        c.respond(200, R"({"error":{"name":"UpdatesNotFound"}})");
    });
    TempDir dir;
    const std::string config = dir.path + "/config.json";
    writeFile(config, Json{{"apiBaseUrl", server.url("/api/")},
                           {"adsBaseUrl", server.url("")},
                           {"adsEmail", "kids@example.org"},
                           {"adsPassword", "731"}}
                          .dump());
    DriverClient d({"--config", config, "--data-dir", dir.path + "/data", "--simulator"});
    d.advance(0);  // the main menu's first show asks for the ad list and the updates

    for (const char* bad : {R"({"cmd":"net.wait","ms":-1})", R"({"cmd":"net.wait","ms":-0.5})",
                            R"({"cmd":"net.wait","ms":"100"})", R"({"cmd":"net.wait","ms":null})",
                            R"({"cmd":"net.wait","ms":true})", R"({"cmd":"net.wait"})",
                            R"({"cmd":"net.wait","ms":-9223372036854775808})"}) {
        Json r = d.sendLine(bad);
        EXPECT_EQ(r["ok"], false) << bad;
        EXPECT_TRUE(r["error"].is_string()) << bad;
    }

    // Past the range of an int: a long wait, which ends once the answers are in.
    const auto start = std::chrono::steady_clock::now();
    Json r = d.send({{"cmd", "net.wait"}, {"ms", 2147483649LL}});
    const auto waited = std::chrono::steady_clock::now() - start;
    EXPECT_EQ(r["ok"], true) << r.dump();
    EXPECT_EQ(r["pending"], 0);
    EXPECT_GE(waited, answerAfter - std::chrono::milliseconds(50));
    EXPECT_EQ(d.eventsNamed("http.response").size(), 2u);

    // 2^53, and counts beyond it (endless waits), return at once with nothing pending.
    for (const char* line : {R"({"cmd":"net.wait","ms":9007199254740992})", R"({"cmd":"net.wait","ms":1e300})",
                             R"({"cmd":"net.wait","ms":18446744073709551615})", R"({"cmd":"net.wait","ms":0.5})"}) {
        Json reply = d.sendLine(line);
        EXPECT_EQ(reply["ok"], true) << line << " -> " << reply.dump();
        EXPECT_EQ(reply["pending"], 0) << line;
    }
    EXPECT_EQ(d.quit(), 0);
}
