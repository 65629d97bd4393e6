/*
 * Starts the game as a child with pipes on its standard input and output and trades one line of
 * JSON for another with it. The commands go through send to sendLine, which blocks until the reply
 * is in and adds its events to the running list that eventsNamed and prints search. A game that
 * dies or falls silent shows as an exception. After quit the child is gone and its status known;
 * without quit the destructor ends it.
 */
#include "tests/support/driver_client.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <stdexcept>

extern char** environ;

namespace pebble::test {

DriverClient::DriverClient(const std::vector<std::string>& args, const std::string& stderrPath) {
    int in[2], out[2];
    if (pipe(in) != 0 || pipe(out) != 0) throw std::runtime_error("pipe");
    posix_spawn_file_actions_t fa;
    posix_spawn_file_actions_init(&fa);
    posix_spawn_file_actions_adddup2(&fa, in[0], 0);
    posix_spawn_file_actions_adddup2(&fa, out[1], 1);
    // The child drops its copies of our two ends; holding the write end of its own input, it would
    // never see that input close.
    posix_spawn_file_actions_addclose(&fa, in[1]);
    posix_spawn_file_actions_addclose(&fa, out[0]);
    if (!stderrPath.empty())
        posix_spawn_file_actions_addopen(&fa, 2, stderrPath.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0644);
    std::vector<std::string> all{PEBBLE_BINARY, "--headless", "--resources", PEBBLE_RESOURCES};
    all.insert(all.end(), args.begin(), args.end());
    std::vector<char*> argv;
    // These pointers lead into the strings of `all`, which must stay unchanged until the spawn has
    // returned.
    for (auto& a : all) argv.push_back(a.data());
    argv.push_back(nullptr);
    if (posix_spawn(&pid_, PEBBLE_BINARY, &fa, nullptr, argv.data(), environ) != 0) {
        throw std::runtime_error("cannot start the game");
    }
    posix_spawn_file_actions_destroy(&fa);
    // Our copies of the child's ends must go as well: while we held out[1], a dead game would
    // never show as end of output in sendLine.
    close(in[0]);
    close(out[1]);
    toChild_ = in[1];
    fromChild_ = out[0];
    // Writing to a dead game now returns an error, which sendLine throws, instead of ending the
    // test process.
    signal(SIGPIPE, SIG_IGN);
}

DriverClient::~DriverClient() {
    if (pid_ > 0) {
        if (toChild_ >= 0) close(toChild_);
        int status = 0;
        // Give it a moment to end by itself once its input is closed.
        for (int i = 0; i < 200 && waitpid(pid_, &status, WNOHANG) == 0; ++i) usleep(10000);
        // Zero means still running after about two seconds, 200 waits of 10 ms. If the loop has
        // already reaped the child this gives -1, and no signal is sent.
        if (waitpid(pid_, &status, WNOHANG) == 0) {
            kill(pid_, SIGKILL);
            waitpid(pid_, &status, 0);
        }
    }
    if (fromChild_ >= 0) close(fromChild_);
}

Json DriverClient::send(const Json& cmd) { return sendLine(cmd.dump()); }

Json DriverClient::sendLine(const std::string& line) {
    std::string l = line + "\n";
    size_t off = 0;
    while (off < l.size()) {
        ssize_t n = write(toChild_, l.data() + off, l.size() - off);
        if (n <= 0) throw std::runtime_error("the game is gone");
        off += static_cast<size_t>(n);
    }
    for (;;) {
        // A read may bring part of a line or more than one line; what follows the newline stays in
        // buffer_ for the next call.
        auto nl = buffer_.find('\n');
        if (nl != std::string::npos) {
            std::string reply = buffer_.substr(0, nl);
            buffer_.erase(0, nl + 1);
            Json j = Json::parse(reply);
            if (j.contains("events")) {
                for (auto& e : j["events"]) events.push_back(e);
            }
            return j;
        }
        pollfd p{fromChild_, POLLIN, 0};
        if (poll(&p, 1, replyTimeoutMs_) <= 0) throw std::runtime_error("no reply from the game");
        char buf[65536];
        ssize_t n = read(fromChild_, buf, sizeof buf);
        if (n <= 0) throw std::runtime_error("the game closed its output");
        buffer_.append(buf, static_cast<size_t>(n));
    }
}

Json DriverClient::find(const std::string& field, const Json& value) {
    Json t = tree();
    for (auto& o : t["objects"]) {
        if (o["fields"].contains(field) && o["fields"][field] == value) return o;
    }
    return Json();
}

int DriverClient::quit() {
    send({{"cmd", "quit"}});
    close(toChild_);
    // With this and pid_ at -1 the destructor neither closes the pipe again nor waits for a child
    // already reaped.
    toChild_ = -1;
    int status = 0;
    waitpid(pid_, &status, 0);
    pid_ = -1;
    // A game ended by a signal has no exit status and gives -1.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

std::vector<Json> DriverClient::eventsNamed(const std::string& ev) const {
    std::vector<Json> out;
    for (auto& e : events)
        if (e["ev"] == ev) out.push_back(e);
    return out;
}

std::vector<std::string> DriverClient::prints() const {
    std::vector<std::string> out;
    for (auto& e : events)
        if (e["ev"] == "print") out.push_back(e["text"]);
    return out;
}

TempDir::TempDir() {
    std::string tmpl = (std::filesystem::temp_directory_path() / "pebblehop-test-XXXXXX").string();
    if (!mkdtemp(tmpl.data())) throw std::runtime_error("mkdtemp");
    path = tmpl;
}

TempDir::~TempDir() {
    std::error_code ec;
    // The error code keeps a failed removal from throwing out of a destructor.
    std::filesystem::remove_all(path, ec);
}

}  // namespace pebble::test
