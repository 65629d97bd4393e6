#pragma once
// Runs the game headless as a child process and speaks the driver's line protocol with it.
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace pebble::test {

using Json = nlohmann::json;

class DriverClient {
public:
    // Starts build/pebblehop --headless with these extra arguments; its standard error goes to
    // `stderrPath` when one is given (to read sanitizer reports back), else to ours.
    explicit DriverClient(const std::vector<std::string>& args = {}, const std::string& stderrPath = {});
    ~DriverClient();
    DriverClient(const DriverClient&) = delete;
    DriverClient& operator=(const DriverClient&) = delete;

    // Sends one command and returns its reply; the reply's events are also kept in `events`.
    Json send(const Json& cmd);
    Json sendLine(const std::string& line);
    Json advance(double ms) { return send({{"cmd", "advance"}, {"ms", ms}}); }
    Json tap(double x, double y) { return send({{"cmd", "tap"}, {"x", x}, {"y", y}}); }
    Json touch(const std::string& phase, double x, double y) {
        return send({{"cmd", "touch"}, {"phase", phase}, {"x", x}, {"y", y}});
    }
    Json key(const std::string& name, const std::string& phase = "") {
        Json c{{"cmd", "key"}, {"name", name}};
        if (!phase.empty()) c["phase"] = phase;
        return send(c);
    }
    // The reply lives in the client until the next call, so that `for (auto& o : d.tree()["objects"])`
    // is safe.
    const Json& tree() {
        lastTree_ = send({{"cmd", "tree"}});
        return lastTree_;
    }
    // The first object of the tree whose fields hold name == value.
    Json find(const std::string& field, const Json& value);
    int quit();  // returns the exit status
    // How long a reply may take before the game counts as hung (the default is two minutes).
    void setReplyTimeout(int ms) { replyTimeoutMs_ = ms; }
    // The game's process, to read its memory from /proc.
    int pid() const { return pid_; }

    std::vector<Json> events;  // every event so far, in order
    // The events named `ev` seen so far.
    std::vector<Json> eventsNamed(const std::string& ev) const;
    // The texts of the print events so far.
    std::vector<std::string> prints() const;
    void clearEvents() { events.clear(); }

private:
    int pid_ = -1;
    int toChild_ = -1, fromChild_ = -1;
    std::string buffer_;
    Json lastTree_;
    int replyTimeoutMs_ = 120000;
};

// A folder of its own under the system's temporary folder, removed with the object.
struct TempDir {
    TempDir();
    ~TempDir();
    std::string path;
};

}  // namespace pebble::test
