#pragma once
// A small HTTP/1.1 server on 127.0.0.1 for the network tests and the scenarios: one request
// per connection, each connection on its own thread, so a handler can answer, hang or drop the line.
// Written on plain sockets because it must see a GET's body too.
#include <atomic>
#include <chrono>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace pebble::test {

struct LoopbackRequest {
    std::string method;
    std::string path;                            // with the query
    std::map<std::string, std::string> headers;  // names in lower case
    std::string body;
};

class LoopbackConnection {
public:
    LoopbackConnection(int fd, const std::atomic<bool>& stopping) : fd_(fd), stopping_(stopping) {}
    // Raw bytes; false once the client has gone.
    bool send(const std::string& bytes);
    // Status line, Content-Length (unless chunked or declared otherwise), the headers, the body.
    bool respond(int status, const std::string& body, const std::vector<std::string>& headers = {});
    // Waits up to ms; false when the server stops first.
    bool hold(std::chrono::milliseconds ms);

private:
    int fd_;
    const std::atomic<bool>& stopping_;
};

using LoopbackHandler = std::function<void(const LoopbackRequest&, LoopbackConnection&)>;

class LoopbackServer {
public:
    LoopbackServer();
    ~LoopbackServer();

    void on(const std::string& path, LoopbackHandler handler);  // path without the query
    std::string url(const std::string& path) const;
    int port() const { return port_; }
    std::vector<LoopbackRequest> received() const;

private:
    void acceptLoop();
    void serve(int fd);

    int listenFd_ = -1;
    int port_ = 0;
    std::atomic<bool> stopping_{false};
    mutable std::mutex mutex_;
    std::map<std::string, LoopbackHandler> routes_;
    std::vector<LoopbackRequest> received_;
    std::vector<std::thread> workers_;
    std::thread acceptor_;
};

// A port on 127.0.0.1 with nobody listening.
int unusedPort();

// A string of n bytes that is not all one byte, so truncation shows.
std::string patternBytes(std::size_t n);

}  // namespace pebble::test
