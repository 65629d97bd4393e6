#pragma once
// The game in a real window: a private Xvfb server on a free display number, and the game run on
// it with its standard error read line by line. Tests that need them skip when Xvfb cannot start.
#include <string>
#include <vector>

namespace pebble::test {

class Xvfb {
public:
    // Starts `Xvfb -screen 0 WxHx24` on a display number it picks; ok() tells whether it runs.
    Xvfb(int width, int height);
    ~Xvfb();
    Xvfb(const Xvfb&) = delete;
    Xvfb& operator=(const Xvfb&) = delete;
    bool ok() const { return pid_ > 0; }
    const std::string& display() const { return display_; }

private:
    int pid_ = -1;
    std::string display_;
};

// Runs the game's binary with these arguments (and DISPLAY set when given); its standard error
// is collected. The process is ended when the object goes.
class GameProcess {
public:
    // moreEnv: NAME=VALUE settings that stand before the defaults of a test run.
    GameProcess(const std::vector<std::string>& args, const std::string& display = "",
                const std::vector<std::string>& moreEnv = {});
    ~GameProcess();
    GameProcess(const GameProcess&) = delete;
    GameProcess& operator=(const GameProcess&) = delete;
    // Reads standard error until a line contains `text` or `ms` pass; returns whether it came.
    bool waitFor(const std::string& text, int ms);
    // Waits up to `ms` for the process to end by itself; returns its exit status, or -1.
    int waitExit(int ms);
    const std::string& err() const { return err_; }
    const std::string& out() const { return out_; }

private:
    void readSome(int ms);
    int pid_ = -1;
    int errFd_ = -1, outFd_ = -1;
    std::string err_, out_;
};

}  // namespace pebble::test
