#include "runtime/net/http_trace.h"
#include "runtime/net/secret_mask.h"
#include "tests/support/loopback_server.h"
#include "tests/unit/net/net_fixture.h"

namespace pebble::test {
namespace {

class HttpTraceTest : public NetTest {};

TEST_F(HttpTraceTest, EventsFollowAnExchangeWithSecretsMasked) {
    LoopbackServer server;
    server.on("/api/getAds", [](const LoopbackRequest&, LoopbackConnection& c) { c.respond(200, "{}"); });
    HttpRequest r;
    r.url = server.url("/api/getAds?password=p731");
    r.headers = {{"Content-Type", "application/json"}, {"Authorization", "Basic bWU6NzMx-p731"}};
    r.body = R"({"version":"1","coin":0,"gem":0,"email":"maker@example.com","password":"p731"})";
    r.secrets = {"p731", "bWU6NzMx"};
    const int id = client->request(r, recorder());
    await(id);
    // The server got the real values; only what is traced is masked.
    EXPECT_EQ(server.received().at(0).body, r.body);

    ASSERT_EQ(eventsNamed("http.request").size(), 1u);
    const Json e = eventsNamed("http.request")[0];
    EXPECT_EQ(e["id"], id);
    EXPECT_EQ(e["method"], "GET");
    EXPECT_EQ(e["url"], server.url("/api/getAds?password=***"));
    EXPECT_EQ(e["headers"], (Json{{"Content-Type", "application/json"}, {"Authorization", "Basic ***-***"}}));
    EXPECT_EQ(e["body"], R"({"version":"1","coin":0,"gem":0,"email":"maker@example.com","password":"***"})");
    ASSERT_EQ(eventsNamed("http.response").size(), 1u);
    EXPECT_EQ(eventsNamed("http.response")[0], (Json{{"ev", "http.response"}, {"t", 0.0}, {"id", id}, {"error", false}, {"status", 200}}));

    for (const Json& ev : events) EXPECT_EQ(ev.dump().find("p731"), std::string::npos) << ev.dump();
}

TEST_F(HttpTraceTest, RefusalsAndErrorsNeverShowSecrets) {
    const std::string base = "http://127.0.0.1:" + std::to_string(unusedPort());
    const auto withSecret = [](std::string url) {
        HttpRequest r = requestTo(std::move(url));
        r.secrets = {"s3cr3t"};
        return r;
    };
    const int bad = client->download(withSecret(base + "/k=s3cr3t"), folder, "../s3cr3t", recorder());
    HttpRequest injected = withSecret(base);
    injected.headers = {{"X-Key", "s3cr3t\r\nInjected: 1"}};
    const int header = client->request(injected, recorder());
    const int refused = client->request(withSecret("http://s3cr3t.invalid/"), recorder());
    for (int id : {bad, header, refused}) {
        const HttpResponse& a = await(id);
        EXPECT_TRUE(a.isError);
        EXPECT_EQ(a.errorMessage.find("s3cr3t"), std::string::npos) << a.errorMessage;
    }
    EXPECT_EQ(eventsNamed("print").size(), 2u);  // the two refusals
    ASSERT_EQ(eventsNamed("http.download").size(), 1u);
    EXPECT_EQ(eventsNamed("http.download")[0]["file"], "../***");
    for (const Json& ev : events) EXPECT_EQ(ev.dump().find("s3cr3t"), std::string::npos) << ev.dump();
}

TEST(SecretMask, MasksEveryOccurrenceLongestFirst) {
    EXPECT_EQ(maskSecrets("a=123&b=123", {"123"}), "a=***&b=***");
    EXPECT_EQ(maskSecrets("key 12345", {"123", "12345"}), "key ***");
    EXPECT_EQ(maskSecrets("nothing here", {"", "zz"}), "nothing here");
}

TEST(HttpTrace, TextThatIsNotUtf8StillMakesJson) {
    const std::string bytes = std::string("ok \xD9\xBE ") + "\xFF\xC3" + "(" + "\xE2\x82";
    const std::string clean = validUtf8(bytes);
    EXPECT_NO_THROW((void)Json(clean).dump());
    EXPECT_EQ(clean.rfind("ok \xD9\xBE ", 0), 0u);  // valid Persian text is kept as it is
}

}  // namespace
}  // namespace pebble::test
