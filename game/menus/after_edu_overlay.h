#pragma once
// The overlay "afteredu": the well-done board after a home or a lesson, with retry, home and
// next. Built afresh at every showing; its buttons read the context's hand-over on release.
#include <string>

#include "game/menus/menu_overlay.h"

namespace pebble {

class AfterEduOverlay : public MenuOverlay {
public:
    using MenuOverlay::MenuOverlay;
    void create(const SceneEvent&) override;

private:
    // `under` is the scene the overlay was shown over: the one its buttons remove.
    void onButton(const std::string& type, const std::string& under);
    void leaveToMenu(bool isGame);
};

// What the overlay follows, read from the hand-over: a number out of its section's range (six
// homes, nine lessons) is brought into it.
struct AfterEduState {
    bool isGame = false;
    int number = 1;
};
AfterEduState afterEduState(const HandOver& handOver);

}  // namespace pebble
