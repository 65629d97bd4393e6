/*
 * Accepts connections on a loopback port, reads one request from each and lets the handler
 * registered for its path write the answer. One thread accepts and starts a worker per connection;
 * the worker records the request, looks up the handler and closes the socket when the handler
 * returns. The mutex guards the routes and the recorded requests, while the stop flag is polled in
 * each waiting loop, so that the destructor can join the threads. Handlers run at the same time as
 * each other and must guard what they share.
 */
#include "tests/support/loopback_server.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <stdexcept>

namespace pebble::test {
namespace {

std::string lower(std::string s) {
    // Taken as unsigned char because tolower is undefined for negative values, which a plain char
    // above 127 can be.
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s;
}

int bindLoopback(int& port) {
    const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0) throw std::runtime_error("socket");
    const int yes = 1;
    ::setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // Port 0 lets the system choose a free one; getsockname below reads back which it was.
    addr.sin_port = 0;
    if (::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0) {
        ::close(fd);
        throw std::runtime_error("bind");
    }
    socklen_t len = sizeof addr;
    ::getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len);
    port = ntohs(addr.sin_port);
    return fd;
}

// Reads until the headers and the declared body are in, the peer goes, or the server stops.
bool readRequest(int fd, const std::atomic<bool>& stopping, LoopbackRequest& out) {
    std::string data;
    std::size_t headerEnd = std::string::npos;
    std::size_t want = 0;
    char buf[16384];
    for (;;) {
        if (headerEnd == std::string::npos) {
            headerEnd = data.find("\r\n\r\n");
            if (headerEnd != std::string::npos) {
                std::size_t lineEnd = data.find("\r\n");
                const std::string requestLine = data.substr(0, lineEnd);
                const auto sp1 = requestLine.find(' ');
                // For "GET /a?x=1 HTTP/1.1" the spaces are at 3 and 10, so the path is the 6
                // characters from 4: "/a?x=1".
                const auto sp2 = requestLine.find(' ', sp1 + 1);
                out.method = requestLine.substr(0, sp1);
                out.path = requestLine.substr(sp1 + 1, sp2 - sp1 - 1);
                for (std::size_t at = lineEnd + 2; at < headerEnd;) {
                    const std::size_t end = data.find("\r\n", at);
                    const std::string line = data.substr(at, end - at);
                    const auto colon = line.find(':');
                    std::string value = colon == std::string::npos ? "" : line.substr(colon + 1);
                    // A value that is empty or all spaces finds no such position, and the erase
                    // then clears it whole.
                    value.erase(0, value.find_first_not_of(' '));
                    // A line without a colon is stored whole as a name with an empty value; a
                    // repeated header keeps its last value.
                    out.headers[lower(line.substr(0, colon))] = value;
                    at = end + 2;
                }
                auto cl = out.headers.find("content-length");
                want = cl == out.headers.end() ? 0 : std::stoul(cl->second);
            }
        }
        // The 4 is the blank line's "\r\n\r\n". With headerEnd at 50 and a declared length of 10,
        // the request is complete at 64 bytes.
        if (headerEnd != std::string::npos && data.size() >= headerEnd + 4 + want) {
            out.body = data.substr(headerEnd + 4, want);
            return true;
        }
        pollfd p{fd, POLLIN, 0};
        // The short wait lets a worker with a silent client notice the stop within about 20 ms, as
        // the destructor's join needs.
        if (::poll(&p, 1, 20) <= 0) {
            if (stopping) return false;
            continue;
        }
        const ssize_t n = ::recv(fd, buf, sizeof buf, 0);
        if (n <= 0) return false;
        data.append(buf, static_cast<std::size_t>(n));
    }
}

}  // namespace

bool LoopbackConnection::send(const std::string& bytes) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        // MSG_NOSIGNAL makes a client that hung up an error return instead of a SIGPIPE. One call
        // may take only part of the bytes, hence the loop.
        const ssize_t n = ::send(fd_, bytes.data() + done, bytes.size() - done, MSG_NOSIGNAL);
        if (n <= 0) return false;
        done += static_cast<std::size_t>(n);
    }
    return true;
}

bool LoopbackConnection::respond(int status, const std::string& body, const std::vector<std::string>& headers) {
    std::string head = "HTTP/1.1 " + std::to_string(status) + " X\r\nConnection: close\r\n";
    bool declared = false;
    for (const auto& h : headers) {
        const std::string name = lower(h.substr(0, h.find(':')));
        // A handler that declares either header itself decides the framing, so it can announce a
        // length that differs from the body or pass a body it has already cut into chunks.
        if (name == "content-length" || name == "transfer-encoding") declared = true;
        head += h + "\r\n";
    }
    if (!declared) head += "Content-Length: " + std::to_string(body.size()) + "\r\n";
    return send(head + "\r\n" + body);
}

bool LoopbackConnection::hold(std::chrono::milliseconds ms) {
    const auto until = std::chrono::steady_clock::now() + ms;
    while (std::chrono::steady_clock::now() < until) {
        // Sleeping in 5 ms slices keeps a long hold from delaying the server's destructor.
        if (stopping_) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return !stopping_;
}

LoopbackServer::LoopbackServer() {
    listenFd_ = bindLoopback(port_);
    ::listen(listenFd_, 64);
    // Started last, since the loop uses the listening socket at once.
    acceptor_ = std::thread([this] { acceptLoop(); });
}

LoopbackServer::~LoopbackServer() {
    stopping_ = true;
    // The acceptor goes first because it alone appends to workers_; once it has ended, the list
    // can be walked without a lock.
    acceptor_.join();
    for (auto& w : workers_) w.join();
    ::close(listenFd_);
}

void LoopbackServer::on(const std::string& path, LoopbackHandler handler) {
    std::lock_guard<std::mutex> lock(mutex_);
    routes_[path] = std::move(handler);
}

std::string LoopbackServer::url(const std::string& path) const {
    return "http://127.0.0.1:" + std::to_string(port_) + path;
}

std::vector<LoopbackRequest> LoopbackServer::received() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return received_;
}

void LoopbackServer::acceptLoop() {
    while (!stopping_) {
        pollfd p{listenFd_, POLLIN, 0};
        if (::poll(&p, 1, 20) <= 0) continue;
        // Close-on-exec keeps a game started meanwhile from inheriting the socket, which would
        // hold the connection open after serve closes it.
        const int fd = ::accept4(listenFd_, nullptr, nullptr, SOCK_CLOEXEC);
        if (fd < 0) continue;
        workers_.emplace_back([this, fd] { serve(fd); });
    }
}

void LoopbackServer::serve(int fd) {
    LoopbackRequest request;
    if (readRequest(fd, stopping_, request)) {
        LoopbackHandler handler;
        {
            std::lock_guard<std::mutex> lock(mutex_);
            // Recorded before the handler runs, so received() also shows requests still being
            // answered and those without a route.
            received_.push_back(request);
            auto it = routes_.find(request.path.substr(0, request.path.find('?')));
            // The handler is copied and called outside the lock, so it may itself call on() or
            // received(), and a slow one does not block the others.
            if (it != routes_.end()) handler = it->second;
        }
        LoopbackConnection connection(fd, stopping_);
        if (handler) {
            handler(request, connection);
        } else {
            connection.respond(404, "not here");
        }
    }
    ::close(fd);
}

int unusedPort() {
    int port = 0;
    // The socket is bound but never listens, so once closed a connection to its port is refused
    // unless someone else has taken it.
    const int fd = bindLoopback(port);
    ::close(fd);
    return port;
}

std::string patternBytes(std::size_t n) {
    std::string s(n, '\0');
    // Starts a, h, o, v, c. The i / 26 shifts each block of 26 by one letter, so byte 26 is b and
    // the pattern repeats only after 676 bytes.
    for (std::size_t i = 0; i < n; ++i) s[i] = static_cast<char>('a' + (i * 7 + i / 26) % 26);
    return s;
}

}  // namespace pebble::test
