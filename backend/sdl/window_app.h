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

// A window never opens larger than this on a side, whatever the display.
inline constexpr int kMaxWindowSide = 8192;

// The size of a window asked for as width x height that fits in maxWidth x maxHeight: the same
// when it fits, else both sides scaled down by one factor, so the shape stays.
std::pair<int, int> fitWindowSize(int width, int height, int maxWidth, int maxHeight);

// The display's own size in pixels, for --fullscreen: the content area is built from it before
// the window opens. Nothing when there is no display.
std::optional<std::pair<int, int>> displaySize();

}  // namespace pebble
