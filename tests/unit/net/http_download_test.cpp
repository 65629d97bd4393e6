/*
 * Runs the client's downloads against a loopback server and checks both sides of the result: the
 * answer given to the listener and what then lies in the destination folder. A test sets a handler
 * for a path, starts a download into the folder and drives the client by polling or waiting until
 * the answer comes. Data in transit sits under a hidden part name, so the folder's listing shows
 * whether a transfer is running, finished or tidied away. The failing paths are held to one rule:
 * no file named in the answer and none left behind.
 */
#include <chrono>
#include <fstream>
#include <sstream>

#include "tests/support/loopback_server.h"
#include "tests/unit/net/net_fixture.h"

namespace pebble::test {
namespace {

using namespace std::chrono_literals;

class HttpDownloadTest : public NetTest {
protected:
    // Binary mode keeps the bytes as they are, so the result can be compared exactly with what the
    // server sent. A missing file reads as an empty string.
    std::string read(const std::string& name) const {
        std::ifstream in(std::filesystem::path(folder) / name, std::ios::binary);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }
    bool exists(const std::string& name) const { return std::filesystem::exists(std::filesystem::path(folder) / name); }

    LoopbackServer server;
};

TEST_F(HttpDownloadTest, CompletedDownloadLandsUnderItsNameWithNothingLeftBeside) {
    const std::string picture = patternBytes(300000);
    server.on("/ads1", [&](const LoopbackRequest&, LoopbackConnection& c) { c.respond(200, picture); });
    // The temporary stream closes at the end of this statement, so the old content is on disk
    // before the download starts and has to be replaced.
    std::ofstream(std::filesystem::path(folder) / "ads1.png") << "an older picture";

    const int id = client->download(requestTo(server.url("/ads1")), folder, "ads1.png", recorder());
    const HttpResponse& a = await(id);
    EXPECT_FALSE(a.isError) << a.errorMessage;
    EXPECT_EQ(a.status, 200);
    EXPECT_TRUE(a.body.empty());
    EXPECT_EQ(a.file, (std::filesystem::path(folder) / "ads1.png").string());
    EXPECT_EQ(read("ads1.png"), picture);
    EXPECT_EQ(filesInFolder(), std::vector<std::string>{"ads1.png"});
}

TEST_F(HttpDownloadTest, PartialDownloadIsNeverVisibleUnderItsFinalName) {
    // Atomic because the handler waits on it while the test is still polling, so the two run at
    // the same time.
    std::atomic<bool> release{false};
    server.on("/half", [&](const LoopbackRequest&, LoopbackConnection& c) {
        // Half of the declared 20000 bytes, so the end of the connection is a broken transfer and
        // not a complete short file.
        c.send("HTTP/1.1 200 OK\r\nContent-Length: 20000\r\n\r\n" + patternBytes(10000));
        while (!release && c.hold(5ms)) {
        }
        // then the line drops with half the picture sent
    });
    const int id = client->download(requestTo(server.url("/half")), folder, "ads2.png", recorder());
    // With no part file the loop ends after 3 s and the expectation below fails, instead of the
    // test hanging.
    const auto until = std::chrono::steady_clock::now() + 3s;
    bool sawPart = false;
    while (!sawPart && std::chrono::steady_clock::now() < until) {
        client->poll();
        EXPECT_FALSE(exists("ads2.png"));
        for (const auto& name : filesInFolder()) {
            // rfind from position 0 matches only a prefix. The size must be above zero, as a part
            // just created would not prove that data is written while it arrives.
            if (name.rfind(".ads2.png.part-", 0) == 0 && std::filesystem::file_size(std::filesystem::path(folder) / name) > 0) {
                sawPart = true;
            }
        }
    }
    EXPECT_TRUE(sawPart) << "the data should be written aside while it arrives";
    release = true;
    const HttpResponse& a = await(id);
    EXPECT_TRUE(a.isError);
    EXPECT_TRUE(a.file.empty());
    EXPECT_TRUE(filesInFolder().empty());
}

TEST_F(HttpDownloadTest, FailedOrRefusedDownloadsLeaveNoFile) {
    server.on("/hang", [](const LoopbackRequest&, LoopbackConnection& c) {
        c.send("HTTP/1.1 200 OK\r\nContent-Length: 5000\r\n\r\nabc");
        c.hold(5s);
    });
    server.on("/missing", [](const LoopbackRequest&, LoopbackConnection& c) { c.respond(404, "<html>no</html>"); });
    // Without a Content-Length the limit can only be noticed by counting what arrives. The handler
    // stops once a send fails.
    server.on("/big", [](const LoopbackRequest&, LoopbackConnection& c) {
        c.send("HTTP/1.1 200 OK\r\nConnection: close\r\n\r\n");
        const std::string block = patternBytes(65536);
        for (int i = 0; i < 200; ++i) {  // 12.5 MiB, undeclared
            if (!c.send(block)) return;
        }
    });
    server.on("/declaredbig", [](const LoopbackRequest&, LoopbackConnection& c) {
        c.respond(200, patternBytes(HttpRequest::kDefaultMaxDownloadBytes + 1));
    });
    struct Case {
        const char* what;
        std::string url;
        int timeoutMs;
        std::size_t maxBytes;
        bool error;
        int status;
    };
    // A maxBytes of 0 leaves the default limit in force, while 1000 lowers it for the same url. A
    // 404 is a complete answer and so no error, yet its body must not be kept as a file.
    const Case cases[] = {
        {"time-out mid-transfer", server.url("/hang"), 300, 0, true, 200},
        {"over 8 MiB, streamed", server.url("/big"), 0, 0, true, 200},
        {"over 8 MiB, declared", server.url("/declaredbig"), 0, 0, true, 200},
        {"over a given limit", server.url("/declaredbig"), 0, 1000, true, 200},
        {"refused", "http://127.0.0.1:" + std::to_string(unusedPort()) + "/", 0, 0, true, 0},
        {"not found: the error page is no picture", server.url("/missing"), 0, 0, false, 404},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const HttpResponse& a =
            await(client->download(requestTo(c.url, c.timeoutMs, c.maxBytes), folder, "ads3.png", recorder()));
        EXPECT_EQ(a.isError, c.error) << a.errorMessage;
        if (!c.error) {
            EXPECT_EQ(a.status, c.status);
        }
        EXPECT_TRUE(a.file.empty());
        EXPECT_TRUE(filesInFolder().empty());
    }
}

TEST_F(HttpDownloadTest, CancelMidTransferDeliversNothingAndRemovesThePart) {
    server.on("/slow", [](const LoopbackRequest&, LoopbackConnection& c) {
        c.send("HTTP/1.1 200 OK\r\nContent-Length: 10000\r\n\r\n" + patternBytes(5000));
        if (c.hold(500ms)) c.send(patternBytes(5000));
    });
    const int id = client->download(requestTo(server.url("/slow")), folder, "ads1.png", recorder());
    // 150 ms falls inside the handler's 500 ms pause, so the cancel meets a half-written part.
    // Without a part there, the empty folder afterwards would prove nothing.
    pollFor(150);
    ASSERT_FALSE(filesInFolder().empty());
    client->cancel(id);
    EXPECT_TRUE(filesInFolder().empty());
    // Polls beyond the moment the second half is due, so a transfer that survived the cancel would
    // show itself by an answer or a file.
    pollFor(700);
    EXPECT_TRUE(answers.empty());
    EXPECT_TRUE(filesInFolder().empty());
    ASSERT_EQ(eventsNamed("http.cancel").size(), 1u);
    EXPECT_EQ(eventsNamed("http.cancel")[0]["id"], id);
    EXPECT_TRUE(eventsNamed("http.response").empty());
}

TEST_F(HttpDownloadTest, OnlyPlainFileNamesAreAccepted) {
    server.on("/x", [](const LoopbackRequest&, LoopbackConnection& c) { c.respond(200, "x"); });
    std::filesystem::create_directory(std::filesystem::path(folder) / "sub");
    // The explicit length 3 keeps the NUL inside the name; the bare literal would end at "a", a
    // plain name.
    for (const std::string& name : std::vector<std::string>{"", ".", "..", "../ads1.png", "sub/ads1.png", "/tmp/ads1.png", "a\\b",
                                   std::string("a\0b", 3)}) {
        SCOPED_TRACE("name \"" + name + "\"");
        // Cleared for each name, so that the single print counted below belongs to this refusal.
        events.clear();
        const int id = client->download(requestTo(server.url("/x")), folder, name, recorder());
        EXPECT_EQ(answers.count(id), 0u) << "the refusal must come from poll, not at once";
        const HttpResponse& a = await(id);
        EXPECT_TRUE(a.isError);
        EXPECT_TRUE(a.file.empty());
        EXPECT_EQ(eventsNamed("print").size(), 1u);
    }
    // The names were refused before any request went out.
    EXPECT_TRUE(server.received().empty());
    EXPECT_EQ(filesInFolder(), std::vector<std::string>{"sub"});
    EXPECT_TRUE(std::filesystem::is_empty(std::filesystem::path(folder) / "sub"));

    // A folder that is not there is an error answer too, not a crash.
    const HttpResponse& a = await(client->download(requestTo(server.url("/x")), folder + "/absent", "ads1.png", recorder()));
    EXPECT_TRUE(a.isError);
}

TEST_F(HttpDownloadTest, ChainedDownloadsFromTheListener) {
    server.on("/p", [](const LoopbackRequest& q, LoopbackConnection& c) { c.respond(200, "picture " + q.path); });
    int step = 0;
    // Captures itself and step by reference, so both must live until the chain is over; waitIdle
    // below sees to that. After the first answer step is 1 and ads2.png is requested, after the
    // second ads3.png, and the third starts nothing.
    std::function<void(const HttpResponse&)> next = [&](const HttpResponse& r) {
        ASSERT_FALSE(r.isError);
        if (++step < 3) {
            const std::string n = std::to_string(step + 1);
            client->download(requestTo(server.url("/p?" + n)), folder, "ads" + n + ".png", next);
        }
    };
    client->download(requestTo(server.url("/p?1")), folder, "ads1.png", next);
    EXPECT_EQ(client->waitIdle(5000), 0u);
    EXPECT_EQ(filesInFolder(), (std::vector<std::string>{"ads1.png", "ads2.png", "ads3.png"}));
    EXPECT_EQ(read("ads3.png"), "picture /p?3");
}

}  // namespace
}  // namespace pebble::test
