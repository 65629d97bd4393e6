/*
 * Starts child processes with posix_spawnp and ends them again: an X server of the test's own, and
 * the game. An Xvfb object learns its display from the server through a pipe; a test hands that
 * string to GameProcess, which passes it on as DISPLAY and gathers both output streams through
 * pipes. Failed starts throw nothing: pid_ stays at -1, and endProcess and the wait methods take
 * that as "nothing runs". Output is read only inside waitFor and waitExit, so err() and out() grow
 * no further between those calls.
 */
#include "tests/support/window_process.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <string>
#include <thread>

extern char** environ;

namespace pebble::test {
namespace {

using Clock = std::chrono::steady_clock;

// Returns the child's pid, or -1 when it could not be started. A negative outFd or errFd sends
// that stream to /dev/null. The pointer arrays borrow the callers' strings, which need to live
// only until posix_spawnp returns.
int spawn(const std::string& file, const std::vector<std::string>& args, const std::vector<std::string>& env,
          int outFd, int errFd) {
    std::vector<char*> argv;
    argv.push_back(const_cast<char*>(file.c_str()));
    for (auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    // The test's own values come first: the first of a name is the one a program sees.
    std::vector<char*> envp;
    for (auto& e : env) envp.push_back(const_cast<char*>(e.c_str()));
    for (char** e = environ; *e; ++e) envp.push_back(*e);
    envp.push_back(nullptr);
    posix_spawn_file_actions_t fa;
    posix_spawn_file_actions_init(&fa);
    int devnull = open("/dev/null", O_RDWR);
    posix_spawn_file_actions_adddup2(&fa, devnull, 0);
    posix_spawn_file_actions_adddup2(&fa, outFd >= 0 ? outFd : devnull, 1);
    posix_spawn_file_actions_adddup2(&fa, errFd >= 0 ? errFd : devnull, 2);
    pid_t pid = -1;
    int rc = posix_spawnp(&pid, file.c_str(), &fa, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&fa);
    close(devnull);
    return rc == 0 ? pid : -1;
}

void endProcess(int pid) {
    // kill with 0 or -1 would signal a whole group of processes, the test itself among them.
    if (pid <= 0) return;
    kill(pid, SIGTERM);
    // 200 rounds of 10 ms give the child about two seconds to leave on SIGTERM before SIGKILL.
    // waitpid also reaps it, so no zombie stays behind.
    for (int i = 0; i < 200; ++i) {
        if (waitpid(pid, nullptr, WNOHANG) == pid) return;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
}

}  // namespace

Xvfb::Xvfb(int width, int height) {
    // The server picks a free display number itself and writes it to the pipe once it listens:
    // tests run side by side, and choosing the number here raced with a neighbour's server.
    int fds[2];
    if (pipe(fds) != 0) return;
    fcntl(fds[0], F_SETFD, FD_CLOEXEC);
    std::string screen = std::to_string(width) + "x" + std::to_string(height) + "x24";
    int pid = spawn("Xvfb", {"-displayfd", std::to_string(fds[1]), "-screen", "0", screen, "-nolisten", "tcp"}, {},
                    -1, -1);
    // With the server as the one holder of the write end, its death shows as end of file in the
    // loop below instead of a ten-second wait.
    close(fds[1]);
    if (pid <= 0) {
        close(fds[0]);
        return;
    }
    std::string number;
    auto until = Clock::now() + std::chrono::seconds(10);
    while (Clock::now() < until) {
        pollfd pfd{fds[0], POLLIN, 0};
        if (poll(&pfd, 1, 50) <= 0) continue;
        char c;
        if (read(fds[0], &c, 1) != 1) break;  // the server ended without a display
        if (c == '\n') break;
        number += c;
    }
    close(fds[0]);
    if (number.empty() || number.find_first_not_of("0123456789") != std::string::npos) {
        endProcess(pid);
        return;
    }
    pid_ = pid;
    display_ = ":" + number;
}

Xvfb::~Xvfb() { endProcess(pid_); }

GameProcess::GameProcess(const std::vector<std::string>& args, const std::string& display,
                         const std::vector<std::string>& moreEnv) {
    int err[2], out[2];
    if (pipe(err) != 0) return;
    if (pipe(out) != 0) {
        close(err[0]);
        close(err[1]);
        return;
    }
    std::vector<std::string> env = moreEnv;
    if (!display.empty()) env.push_back("DISPLAY=" + display);
    env.push_back("SDL_AUDIODRIVER=dummy");
    env.push_back("PEBBLEHOP_REPORT_FIRST_FRAME=1");
    pid_ = spawn(PEBBLE_BINARY, args, env, out[1], err[1]);
    // The child has its own copies of the write ends; the parent keeps just the read ends.
    close(err[1]);
    close(out[1]);
    errFd_ = err[0];
    outFd_ = out[0];
}

GameProcess::~GameProcess() {
    endProcess(pid_);
    if (errFd_ >= 0) close(errFd_);
    if (outFd_ >= 0) close(outFd_);
}

// Waits up to ms for either stream, then takes at most 4096 bytes from each one that is ready.
// Draining both keeps the child from blocking on a full pipe.
void GameProcess::readSome(int ms) {
    pollfd fds[2] = {{errFd_, POLLIN, 0}, {outFd_, POLLIN, 0}};
    if (poll(fds, 2, ms) <= 0) return;
    char buf[4096];
    if (fds[0].revents) {
        ssize_t n = read(errFd_, buf, sizeof buf);
        if (n > 0) err_.append(buf, static_cast<size_t>(n));
    }
    if (fds[1].revents) {
        ssize_t n = read(outFd_, buf, sizeof buf);
        if (n > 0) out_.append(buf, static_cast<size_t>(n));
    }
}

bool GameProcess::waitFor(const std::string& text, int ms) {
    auto until = Clock::now() + std::chrono::milliseconds(ms);
    // Searches all that was gathered so far, so a text that came before the call counts, and one
    // split over two reads is found.
    while (err_.find(text) == std::string::npos) {
        auto left = std::chrono::duration_cast<std::chrono::milliseconds>(until - Clock::now()).count();
        if (left <= 0 || pid_ <= 0) return false;
        readSome(static_cast<int>(std::min<long long>(left, 50)));
    }
    return true;
}

int GameProcess::waitExit(int ms) {
    auto until = Clock::now() + std::chrono::milliseconds(ms);
    while (pid_ > 0 && Clock::now() < until) {
        readSome(20);
        int status = 0;
        if (waitpid(pid_, &status, WNOHANG) == pid_) {
            // The pid is reaped and may be given to another process, so the destructor must not
            // signal it.
            pid_ = -1;
            // Picks up output still in the pipes, up to 5 * 4096 = 20480 bytes a stream.
            for (int i = 0; i < 5; ++i) readSome(0);
            return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        }
    }
    return -1;
}

}  // namespace pebble::test
