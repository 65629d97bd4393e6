/*
 * Starts the opener as a child process with the URL as its one argument, and reports only whether
 * it started, not how it ended. Running children are tracked by pid and collected at the next
 * launch or on destruction.
 */
#include "backend/desktop/desktop_app_control.h"

#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstring>

#include "runtime/core/trace.h"

extern char** environ;

namespace pebble {

DesktopAppControl::DesktopAppControl(std::string storeScheme, std::function<void()> stopLoop,
                                     std::string opener)
    : AppControl(std::move(storeScheme), std::move(stopLoop)), opener_(std::move(opener)) {}

DesktopAppControl::~DesktopAppControl() { reap(); }

void DesktopAppControl::reap() {
    children_.erase(std::remove_if(children_.begin(), children_.end(),
                                   [](pid_t pid) {
                                       int status = 0;
                                       // With WNOHANG the result is 0 while the child still runs,
                                       // and that alone keeps its pid. A finished child gives its
                                       // pid and an unknown one gives -1, and both are dropped.
                                       return ::waitpid(pid, &status, WNOHANG) != 0;
                                   }),
                    children_.end());
}

bool DesktopAppControl::launch(const std::string& url) {
    reap();
    std::string program = opener_;
    std::string arg = url;
    char* argv[] = {program.data(), arg.data(), nullptr};
    pid_t pid = 0;
    int rc = ::posix_spawnp(&pid, program.c_str(), nullptr, nullptr, argv, environ);
    // posix_spawnp returns the error number itself, so the message uses rc and not errno.
    if (rc != 0) {
        consoleLine("Could not start " + program + ": " + std::strerror(rc));
        return false;
    }
    children_.push_back(pid);
    return true;
}

}  // namespace pebble
