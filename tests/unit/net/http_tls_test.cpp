// A TLS server whose certificate nobody vouches for: the exchange must fail. The server is the
// openssl command with a certificate made for this run.
#include <arpa/inet.h>
#include <curl/curl.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <signal.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>

#include "tests/support/loopback_server.h"
#include "tests/unit/net/net_fixture.h"

extern char** environ;

namespace pebble::test {
namespace {

using namespace std::chrono_literals;

bool canConnect(int port) {
    const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    addr.sin_port = htons(static_cast<uint16_t>(port));
    const bool ok = ::connect(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) == 0;
    ::close(fd);
    return ok;
}

class SelfSignedServer {
public:
    explicit SelfSignedServer(const std::string& dir) {
        const std::string key = dir + "/key.pem", cert = dir + "/cert.pem";
        const std::string make = "openssl req -x509 -newkey rsa:2048 -nodes -days 1 -subj /CN=127.0.0.1 "
                                 "-addext subjectAltName=IP:127.0.0.1 -keyout '" + key + "' -out '" + cert +
                                 "' >/dev/null 2>&1";
        if (std::system(make.c_str()) != 0) return;
        port_ = unusedPort();
        const std::string accept = "127.0.0.1:" + std::to_string(port_);
        const char* argv[] = {"openssl", "s_server", "-quiet", "-www", "-accept", accept.c_str(),
                              "-cert", cert.c_str(), "-key", key.c_str(), nullptr};
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
        posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
        posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
        if (posix_spawnp(&pid_, "openssl", &actions, nullptr, const_cast<char**>(argv), environ) != 0) pid_ = 0;
        posix_spawn_file_actions_destroy(&actions);
        const auto until = std::chrono::steady_clock::now() + 10s;
        while (pid_ && !canConnect(port_) && std::chrono::steady_clock::now() < until) std::this_thread::sleep_for(20ms);
    }
    ~SelfSignedServer() {
        if (pid_ > 0) {
            ::kill(pid_, SIGTERM);
            ::waitpid(pid_, nullptr, 0);
        }
    }
    bool running() const { return pid_ > 0 && canConnect(port_); }
    std::string url() const { return "https://127.0.0.1:" + std::to_string(port_) + "/"; }

private:
    pid_t pid_ = 0;
    int port_ = 0;
};

size_t discard(char*, size_t size, size_t count, void*) { return size * count; }

// The same server answers when nobody checks it: the failure below is the check, not the server.
long statusWithoutVerification(const std::string& url) {
    CURL* e = curl_easy_init();
    curl_easy_setopt(e, CURLOPT_URL, url.c_str());
    curl_easy_setopt(e, CURLOPT_SSL_VERIFYPEER, 0L);
    curl_easy_setopt(e, CURLOPT_SSL_VERIFYHOST, 0L);
    curl_easy_setopt(e, CURLOPT_TIMEOUT_MS, 5000L);
    curl_easy_setopt(e, CURLOPT_WRITEFUNCTION, discard);
    long status = 0;
    if (curl_easy_perform(e) == CURLE_OK) curl_easy_getinfo(e, CURLINFO_RESPONSE_CODE, &status);
    curl_easy_cleanup(e);
    return status;
}

class HttpTlsTest : public NetTest {};

TEST_F(HttpTlsTest, SelfSignedCertificateIsAnError) {
    SelfSignedServer server(folder);
    ASSERT_TRUE(server.running()) << "needs the openssl command";
    ASSERT_EQ(statusWithoutVerification(server.url()), 200);

    const HttpResponse& a = await(client->request(requestTo(server.url()), recorder()));
    EXPECT_TRUE(a.isError);
    EXPECT_TRUE(a.body.empty());

    const HttpResponse& d = await(client->download(requestTo(server.url()), folder, "ads1.png", recorder()));
    EXPECT_TRUE(d.isError);
    EXPECT_FALSE(std::filesystem::exists(std::filesystem::path(folder) / "ads1.png"));
}

}  // namespace
}  // namespace pebble::test
