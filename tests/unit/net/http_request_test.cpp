#include <chrono>

#include "tests/support/loopback_server.h"
#include "tests/unit/net/net_fixture.h"

namespace pebble::test {
namespace {

using namespace std::chrono_literals;

class HttpRequestTest : public NetTest {
protected:
    LoopbackServer server;
};

TEST_F(HttpRequestTest, MethodHeadersAndBodyArriveAndTheAnswerComesBack) {
    server.on("/echo", [](const LoopbackRequest& q, LoopbackConnection& c) {
        c.respond(200, q.method + "|" + q.body);
    });
    struct Case {
        std::string method;
        std::string body;
    };
    const Case cases[] = {
        {"GET", R"({"version":"1","coin":0,"gem":0,"email":"a@b.c","password":"123"})"},  // a GET with a body
        {"POST", R"({"version":"1","market":"cafebazaar"})"},
        {"GET", ""},
        {"POST", ""},
        {"PUT", "x"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.method + " with body \"" + c.body + "\"");
        HttpRequest r;
        r.method = c.method;
        r.url = server.url("/echo?q=1");
        r.headers = {{"Content-Type", "application/json"}, {"Accept", "application/json"}, {"X-Empty", ""}};
        r.body = c.body;
        const int id = client->request(r, recorder());
        const HttpResponse& a = await(id);
        EXPECT_FALSE(a.isError) << a.errorMessage;
        EXPECT_EQ(a.status, 200);
        EXPECT_EQ(a.body, c.method + "|" + c.body);
        EXPECT_TRUE(a.file.empty());

        LoopbackRequest seen = server.received().back();
        EXPECT_EQ(seen.method, c.method);
        EXPECT_EQ(seen.path, "/echo?q=1");
        EXPECT_EQ(seen.headers["content-type"], "application/json");
        EXPECT_EQ(seen.headers["accept"], "application/json");
        EXPECT_EQ(seen.headers.count("x-empty"), 1u);
        EXPECT_EQ(seen.headers.count("expect"), 0u) << "a body must not wait for 100-continue";
        EXPECT_EQ(seen.body, c.body);
    }
}

TEST_F(HttpRequestTest, ErrorStatusesAreCompletedExchanges) {
    server.on("/fail", [](const LoopbackRequest&, LoopbackConnection& c) { c.respond(500, "broken"); });
    for (const std::string path : {"/fail", "/nowhere"}) {
        const int id = client->request(requestTo(server.url(path)), recorder());
        const HttpResponse& a = await(id);
        EXPECT_FALSE(a.isError) << path;
        EXPECT_EQ(a.status, path == "/fail" ? 500 : 404);
        EXPECT_EQ(a.body, path == "/fail" ? "broken" : "not here");
    }
}

TEST_F(HttpRequestTest, NetworkFailuresAreErrors) {
    server.on("/hang", [](const LoopbackRequest&, LoopbackConnection& c) { c.hold(5s); });
    server.on("/drop", [](const LoopbackRequest&, LoopbackConnection& c) {
        c.send("HTTP/1.1 200 OK\r\nContent-Length: 100\r\n\r\nonly part");
    });
    struct Case {
        const char* what;
        std::string url;
        int timeoutMs;
    };
    const Case cases[] = {
        {"refused", "http://127.0.0.1:" + std::to_string(unusedPort()) + "/", 0},
        {"time-out", server.url("/hang"), 300},
        {"cut short", server.url("/drop"), 0},
        {"not http", "ftp://127.0.0.1:" + std::to_string(server.port()) + "/", 0},
        {"file scheme", "file:///etc/hostname", 0},
        {"no host", "http://", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto started = std::chrono::steady_clock::now();
        const int id = client->request(requestTo(c.url, c.timeoutMs), recorder());
        const HttpResponse& a = await(id);
        EXPECT_TRUE(a.isError);
        EXPECT_TRUE(a.body.empty());
        EXPECT_FALSE(a.errorMessage.empty());
        EXPECT_LT(std::chrono::steady_clock::now() - started, 3s);
    }
}

TEST_F(HttpRequestTest, AnswersOverTheLimitAreErrors) {
    const std::size_t mib = HttpRequest::kDefaultMaxAnswerBytes;
    server.on("/sized", [](const LoopbackRequest& q, LoopbackConnection& c) {
        c.respond(200, patternBytes(std::stoul(q.path.substr(q.path.find('=') + 1))));
    });
    // No declared length: the limit must hold while the data streams in.
    server.on("/unsized", [](const LoopbackRequest& q, LoopbackConnection& c) {
        const std::size_t n = std::stoul(q.path.substr(q.path.find('=') + 1));
        const std::string all = patternBytes(n);
        c.send("HTTP/1.1 200 OK\r\nConnection: close\r\n\r\n");
        for (std::size_t sent = 0; sent < n; sent += 4096) {
            if (!c.send(all.substr(sent, 4096))) return;
        }
    });
    struct Case {
        std::string path;
        std::size_t size;
        std::size_t maxBytes;
        bool error;
    };
    const Case cases[] = {
        {"/sized", mib, 0, false},      {"/sized", mib + 1, 0, true},      {"/unsized", mib, 0, false},
        {"/unsized", mib + 1, 0, true}, {"/sized", 1001, 1000, true},     {"/unsized", 1000, 1000, false},
        {"/unsized", 4 * mib, 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path + " " + std::to_string(c.size) + " bytes, limit " + std::to_string(c.maxBytes));
        const int id =
            client->request(requestTo(server.url(c.path + "?n=" + std::to_string(c.size)), 0, c.maxBytes), recorder());
        const HttpResponse& a = await(id);
        EXPECT_EQ(a.isError, c.error) << a.errorMessage;
        if (c.error) {
            EXPECT_TRUE(a.body.empty());
        } else {
            EXPECT_TRUE(a.body == patternBytes(c.size)) << "body of " << a.body.size() << " bytes differs";
        }
    }
}

TEST_F(HttpRequestTest, RedirectsAreFollowedFiveTimesAtMostAndOnlyToHttp) {
    server.on("/hop", [this](const LoopbackRequest& q, LoopbackConnection& c) {
        const int left = std::stoi(q.path.substr(q.path.find('=') + 1));
        if (left == 0) {
            c.respond(200, "landed");
        } else {
            c.respond(302, "", {"Location: " + server.url("/hop?left=" + std::to_string(left - 1))});
        }
    });
    server.on("/tofile", [](const LoopbackRequest&, LoopbackConnection& c) {
        c.respond(302, "", {"Location: file:///etc/hostname"});
    });
    struct Case {
        std::string path;
        bool error;
    };
    for (const Case& c : {Case{"/hop?left=5", false}, Case{"/hop?left=6", true}, Case{"/tofile", true}}) {
        SCOPED_TRACE(c.path);
        const HttpResponse& a = await(client->request(requestTo(server.url(c.path)), recorder()));
        EXPECT_EQ(a.isError, c.error);
        EXPECT_EQ(a.body, c.error ? "" : "landed");
    }
}

TEST_F(HttpRequestTest, CancelledRequestDeliversNothing) {
    server.on("/slow", [](const LoopbackRequest&, LoopbackConnection& c) {
        c.send("HTTP/1.1 200 OK\r\nContent-Length: 1000\r\n\r\nfirst");
        c.hold(600ms);
        c.send(patternBytes(995));
    });
    server.on("/quick", [](const LoopbackRequest&, LoopbackConnection& c) { c.respond(200, "quick"); });

    const int slow = client->request(requestTo(server.url("/slow")), recorder());
    for (int i = 0; i < 300 && server.received().empty(); ++i) pollFor(10);
    ASSERT_EQ(server.received().size(), 1u);
    pollFor(50);  // the first bytes are in
    client->cancel(slow);
    client->cancel(slow);  // twice is harmless
    EXPECT_EQ(client->pending(), 0u);
    pollFor(800);
    EXPECT_EQ(answers.count(slow), 0u);

    // Whichever answer comes first cancels the other: nothing more comes of it, whether it was
    // still under way or already in and waiting for delivery.
    int first = 0, second = 0;
    const auto cancelOther = [&](const HttpResponse& r) {
        answers[r.id] = r;
        client->cancel(r.id == first ? second : first);
    };
    first = client->request(requestTo(server.url("/quick")), cancelOther);
    second = client->request(requestTo(server.url("/quick")), cancelOther);
    client->waitIdle(3000);
    EXPECT_EQ(answers.count(first) + answers.count(second), 1u);
    EXPECT_EQ(client->pending(), 0u);

    EXPECT_EQ(eventsNamed("http.cancel").size(), 3u);
    for (const Json& e : eventsNamed("http.response")) EXPECT_NE(e["id"], slow);
}

TEST_F(HttpRequestTest, AnswersComeOnlyFromPollAndListenersMayStartMore) {
    server.on("/n", [](const LoopbackRequest& q, LoopbackConnection& c) { c.respond(200, q.path); });
    std::vector<std::string> chain;
    std::function<void(const HttpResponse&)> next = [&](const HttpResponse& r) {
        chain.push_back(r.body);
        if (chain.size() < 3) client->request(requestTo(server.url("/n?" + std::to_string(chain.size()))), next);
    };
    client->request(requestTo(server.url("/n?0")), next);
    EXPECT_EQ(client->pending(), 1u);
    const auto until = std::chrono::steady_clock::now() + 200ms;
    while (std::chrono::steady_clock::now() < until) std::this_thread::sleep_for(5ms);
    EXPECT_TRUE(chain.empty()) << "delivered outside poll";
    EXPECT_EQ(client->waitIdle(5000), 0u);
    EXPECT_EQ(chain, (std::vector<std::string>{"/n?0", "/n?1", "/n?2"}));
}

}  // namespace
}  // namespace pebble::test
