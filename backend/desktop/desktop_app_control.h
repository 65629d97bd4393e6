#pragma once
// The window's links and exit: an allowed link goes to the desktop's opener (xdg-open) as one
// argument, started directly, never through a shell.
#include <sys/types.h>

#include <vector>

#include "runtime/platform/app_control.h"

namespace pebble {

class DesktopAppControl : public AppControl {
public:
    DesktopAppControl(std::string storeScheme, std::function<void()> stopLoop,
                      std::string opener = "xdg-open");
    ~DesktopAppControl() override;

protected:
    bool launch(const std::string& url) override;

private:
    // Openers finish on their own; collect them without waiting so none stays a zombie.
    void reap();

    std::string opener_;
    std::vector<pid_t> children_;
};

}  // namespace pebble
