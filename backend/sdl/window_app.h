#pragma once
// The desktop window: letterboxed, resizable, the mouse as a finger, Escape and Backspace as the
// back key. Runs the loop in real time until the app asks to leave or the window is closed.
#include <functional>
#include <optional>
#include <utility>

#include "backend/sdl/sdl_media.h"
#include "runtime/runtime.h"

namespace pebble {

struct WindowHooks {
    std::function<void()> poll;  // each turn of the loop (the network, for one)
};

// Returns the process exit status; a missing display gives one clear line and status 1.
// A frame is painted only when the picture changed, at most once a loop frame (30 a second), and
// with the software renderer only where it changed; a still screen sleeps until its next timer,
// sound end or input.
int runWindow(Runtime& runtime, SdlMedia& media, WindowHooks hooks);

// The display's own size in pixels, for --fullscreen: the content area is built from it before
// the window opens. Nothing when there is no display.
std::optional<std::pair<int, int>> displaySize();

}  // namespace pebble
