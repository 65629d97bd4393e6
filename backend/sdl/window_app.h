#pragma once
// The desktop window: letterboxed, resizable, the mouse as a finger, Escape and Backspace as the
// back key. Runs the loop in real time until the app asks to leave or the window is closed.
#include <functional>

#include "backend/sdl/sdl_media.h"
#include "runtime/runtime.h"

namespace pebble {

struct WindowHooks {
    std::function<void()> poll;  // each turn of the loop (the network, for one)
};

// Returns the process exit status; a missing display gives one clear line and status 1.
int runWindow(Runtime& runtime, SdlMedia& media, WindowHooks hooks);

}  // namespace pebble
