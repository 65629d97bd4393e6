#pragma once
// The device's back key, for every scene: the app's one key listener. Scenes record in
// `prevScene` where it goes from them; on the main menu it asks whether to leave the app.
#include <string>

#include "runtime/runtime.h"
#include "runtime/scene/scene_manager.h"

namespace pebble {

class Context;

// How the back key leaves the scene on screen for `prevScene`: the two menus by their own ways,
// a level (a row of the level table) by a short fade, any other scene by a slide.
struct BackChange {
    Effect effect = Effect::SlideRight;
    double time = 1000;
    bool removeLater = false;  // a menu is removed 1000 ms after the press
};
BackChange backChangeFor(const std::string& current);

inline constexpr double backGuardMs = 1000;
inline constexpr double removeOnBackMs = 1000;

// True when the event was the back key's (always consumed), false for any other key.
bool onKeyEvent(Context& context, const KeyEvent& ev);

}  // namespace pebble
