#pragma once
// The overlay "afteredu": the well-done board after a home or a lesson, with retry, home and
// next. Built afresh at every showing; its buttons read `numberToLearn` and `isGame` on release.
#include <string>

#include "runtime/scene/scene.h"

namespace pebble {

class AfterEduOverlay : public Scene {
public:
    AfterEduOverlay();
    void create(const SceneEvent&) override;

private:
    static void onButton(const std::string& type);
};

// What the overlay follows, read from the scene variables: unset `isGame` means a lesson, and a
// number out of its section's range is brought into it.
struct AfterEduState {
    bool isGame = false;
    int number = 1;
};
AfterEduState afterEduState(const nlohmann::json& isGame, const nlohmann::json& numberToLearn);

}  // namespace pebble
