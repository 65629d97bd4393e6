#include "backend/sdl/window_app.h"

#include <SDL.h>
#include <SDL_image.h>
#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <limits>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "backend/sdl/drawing_path.h"
#include "backend/sdl/stage_renderer.h"
#include "runtime/core/scope.h"
#include "runtime/core/trace.h"
#include "runtime/net/http.h"

namespace pebble {
namespace {

std::string keyName(SDL_Keycode k) {
    if (k == SDLK_ESCAPE || k == SDLK_BACKSPACE || k == SDLK_AC_BACK) return "back";
    std::string n = SDL_GetKeyName(k);
    for (auto& c : n) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return n;
}

}  // namespace

std::optional<std::pair<int, int>> displaySize() {
    // Left initialised: the window opens on the same display right after.
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return std::nullopt;
    SDL_DisplayMode mode{};
    if (SDL_GetDesktopDisplayMode(0, &mode) != 0 || mode.w <= 0 || mode.h <= 0) return std::nullopt;
    return std::make_pair(mode.w, mode.h);
}

std::pair<int, int> fitWindowSize(int width, int height, int maxWidth, int maxHeight) {
    if (width <= 0 || height <= 0 || maxWidth <= 0 || maxHeight <= 0) return {std::max(width, 1), std::max(height, 1)};
    if (width <= maxWidth && height <= maxHeight) return {width, height};
    // Both sides by the one factor, in whole numbers: the side that limits takes the room's
    // size, the other one is rounded down so the window stays inside.
    const long long w = width, h = height;
    if (w * maxHeight <= static_cast<long long>(maxWidth) * h)
        return {static_cast<int>(std::max(1LL, w * maxHeight / h)), maxHeight};
    return {maxWidth, static_cast<int>(std::max(1LL, h * maxWidth / w))};
}

namespace {

// The room a window may take on the first display, in window points: its usable part (without
// panels and docks), else a bound that no display's window needs to pass.
std::pair<int, int> windowRoom() {
    SDL_Rect usable{};
    if (SDL_GetDisplayUsableBounds(0, &usable) == 0 && usable.w > 0 && usable.h > 0) return {usable.w, usable.h};
    return {kMaxWindowSide, kMaxWindowSide};
}

}  // namespace

int runWindow(Runtime& rt, SdlMedia& media, WindowHooks hooks) {
#if defined(__GLIBC__)
    // Pictures are large blocks that come and go with the scenes: kept out of the heap, each goes
    // back to the system when its texture is freed (else the heap keeps what a removed scene used).
    mallopt(M_MMAP_THRESHOLD, 256 * 1024);
#endif
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        std::fprintf(stderr, "pebblehop: no display to open a window on (%s); try --headless\n", SDL_GetError());
        return 1;
    }
    // With no display SDL falls back to drivers that draw nowhere; a window nobody sees is no window.
    std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
    if ((driver == "offscreen" || driver == "dummy") && !SDL_getenv("SDL_VIDEODRIVER")) {
        std::fprintf(stderr, "pebblehop: no display to open a window on; try --headless\n");
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        return 1;
    }
    DrawingPath path = chooseDrawingPath(rt.options.renderer, hasRenderNode());
    // Without this SDL puts the software renderer's window surface behind an OpenGL texture.
    if (path == DrawingPath::Software) SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    int x = SDL_WINDOWPOS_CENTERED, y = SDL_WINDOWPOS_CENTERED;
    if (rt.options.fullscreen) {
        // Made at the display's size in its corner, so that it fills the screen also where no window
        // manager acts on the fullscreen request.
        flags |= SDL_WINDOW_FULLSCREEN_DESKTOP | SDL_WINDOW_BORDERLESS;
        x = y = 0;
    }
    int width = rt.options.screenWidth, height = rt.options.screenHeight;
    auto [roomW, roomH] = windowRoom();
    if (!rt.options.fullscreen) {
        // A window larger than the display runs off it (and costs its pixels in memory): shrunk
        // to fit, keeping its shape. The content area was fixed from the size asked for, and the
        // letterbox keeps it whole.
        std::tie(width, height) = fitWindowSize(width, height, std::min(roomW, kMaxWindowSide),
                                                std::min(roomH, kMaxWindowSide));
    }
    SDL_Window* window = SDL_CreateWindow("Pebble Hop", x, y, width, height, flags);
    if (!window) {
        std::fprintf(stderr, "pebblehop: cannot open a window (%s)\n", SDL_GetError());
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        return 1;
    }
    if (!rt.options.fullscreen) {
        // The frame of the window manager (a title bar) takes room of the display too.
        int top = 0, left = 0, bottom = 0, right = 0;
        if (SDL_GetWindowBordersSize(window, &top, &left, &bottom, &right) == 0 && top + bottom + left + right > 0) {
            auto [w, h] = fitWindowSize(width, height, roomW - left - right, roomH - top - bottom);
            if (w != width || h != height) {
                SDL_SetWindowSize(window, w, h);
                SDL_SetWindowPosition(window, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
            }
        }
    }
    SDL_SetWindowMinimumSize(window, 240, 160);
    SDL_Renderer* renderer = nullptr;
    if (path == DrawingPath::Gpu) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED);
    if (!renderer) {
        path = DrawingPath::Software;
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
        renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    }
    if (!renderer) {
        std::fprintf(stderr, "pebblehop: cannot draw in the window (%s)\n", SDL_GetError());
        SDL_DestroyWindow(window);
        return 1;
    }
    // The software renderer draws straight into the window's surface, which keeps its pixels, so
    // only the changed rectangles are painted and sent; swapped GPU buffers keep none.
    const bool keepsPixels = path == DrawingPath::Software;
    auto painter = std::make_unique<StageRenderer>(renderer, media);
    painter->setFitPictures(keepsPixels);

    auto box = [&] {
        int w = 0, h = 0;
        SDL_GetRendererOutputSize(renderer, &w, &h);
        return letterbox(rt.area, w, h);
    };
    // Mouse positions come in window points; the renderer may have more pixels (HiDPI).
    auto toContent = [&](int mx, int my, double& cx, double& cy) {
        int ww = 1, wh = 1, pw = 1, ph = 1;
        SDL_GetWindowSize(window, &ww, &wh);
        SDL_GetRendererOutputSize(renderer, &pw, &ph);
        double px = mx * (pw / double(ww)), py = my * (ph / double(wh));
        Letterbox l = box();
        cx = (px - l.offsetX) / l.scale;
        cy = (py - l.offsetY) / l.scale;
    };

    Uint64 start = SDL_GetTicks64();
    auto clock = [&] { return static_cast<double>(SDL_GetTicks64() - start); };
    bool pressed = false;
    bool firstFrameShown = false;
    bool whole = true;        // every pixel of the window must be painted (first frame, resize, expose)
    bool drawWanted = true;   // something happened that may have changed the picture
    std::uint64_t presentedFrame = 0;
    bool presentedAny = false;
    constexpr double kNever = std::numeric_limits<double>::infinity();
    while (!rt.loop.stopRequested()) {
        // Sleep until something can change the picture: a timer or sound end, the next frame while
        // a transition runs, the network while an exchange is open, or a frame held back.
        double now = clock();
        double wake = kNever;
        if (auto due = rt.loop.nextDue()) wake = std::min(wake, *due);
        if (liveScopeTweens() > 0 || drawWanted) wake = std::min(wake, rt.loop.nextFrameTime());
        if (drawWanted && (!presentedAny || rt.loop.frameCount() != presentedFrame)) wake = now;
        if (rt.http && rt.http->pending() > 0) wake = std::min(wake, now + 10);
        SDL_Event e;
        bool got = false;
        if (wake == kNever) {
            got = SDL_WaitEvent(&e) != 0;
        } else {
            int waitMs = static_cast<int>(std::ceil(std::max(0.0, wake - now)));
            got = waitMs > 0 ? SDL_WaitEventTimeout(&e, waitMs) != 0 : SDL_PollEvent(&e) != 0;
        }
        while (got) {
            rt.loop.advanceTo(clock());
            double cx = 0, cy = 0;
            switch (e.type) {
                case SDL_QUIT: rt.loop.requestStop(); break;
                case SDL_MOUSEBUTTONDOWN:
                    if (e.button.button == SDL_BUTTON_LEFT) {
                        toContent(e.button.x, e.button.y, cx, cy);
                        pressed = true;
                        rt.stage.touch(TouchPhase::Began, cx, cy);
                    }
                    break;
                case SDL_MOUSEMOTION:
                    if (pressed) {
                        toContent(e.motion.x, e.motion.y, cx, cy);
                        rt.stage.touch(TouchPhase::Moved, cx, cy);
                    }
                    break;
                case SDL_MOUSEBUTTONUP:
                    if (e.button.button == SDL_BUTTON_LEFT && pressed) {
                        toContent(e.button.x, e.button.y, cx, cy);
                        pressed = false;
                        rt.stage.touch(TouchPhase::Ended, cx, cy);
                    }
                    break;
                case SDL_WINDOWEVENT:
                    if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST && pressed) {
                        pressed = false;
                        rt.stage.touch(TouchPhase::Cancelled, cx, cy);
                    }
                    if (e.window.event == SDL_WINDOWEVENT_EXPOSED || e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED ||
                        e.window.event == SDL_WINDOWEVENT_RESIZED || e.window.event == SDL_WINDOWEVENT_SHOWN ||
                        e.window.event == SDL_WINDOWEVENT_RESTORED) {
                        whole = true;
                    }
                    break;
                case SDL_KEYDOWN:
                case SDL_KEYUP:
                    if (e.key.repeat == 0) {
                        rt.key(KeyEvent{keyName(e.key.keysym.sym), e.type == SDL_KEYDOWN ? "down" : "up"});
                    }
                    break;
                case SDL_RENDER_TARGETS_RESET:
                case SDL_RENDER_DEVICE_RESET:
                    painter->forget();
                    whole = true;
                    break;
                default: break;
            }
            rt.loop.runDueNow();
            got = SDL_PollEvent(&e) != 0;
        }
        if (hooks.poll) hooks.poll();
        rt.loop.advanceTo(clock());
        // Whatever woke the loop (a timer, a sound's end, a frame of a transition, an answer) may
        // have changed the picture; the comparison of frames tells.
        drawWanted = true;
        // At most one frame per loop frame, so never more than 30 a second.
        if (!drawWanted || (presentedAny && rt.loop.frameCount() == presentedFrame)) continue;
        drawWanted = false;
        std::vector<SDL_Rect> painted = painter->update(rt.stage, box(), whole, keepsPixels);
        whole = false;
        if (painted.empty()) continue;
        if (keepsPixels) {
            SDL_RenderFlush(renderer);
            SDL_UpdateWindowSurfaceRects(window, painted.data(), static_cast<int>(painted.size()));
        } else {
            SDL_RenderPresent(renderer);
        }
        presentedAny = true;
        presentedFrame = rt.loop.frameCount();
        if (!firstFrameShown) {
            firstFrameShown = true;
            int pw = 0, ph = 0;
            SDL_GetRendererOutputSize(renderer, &pw, &ph);
            consoleLine("window " + std::to_string(pw) + "x" + std::to_string(ph) + " pixels, content area " +
                        std::to_string(rt.area.width) + "x" + std::to_string(rt.area.height) + ", " +
                        drawingPathName(path) + " drawing");
            // For the start-up benchmark: the wall clock when the first frame is on screen.
            if (SDL_getenv("PEBBLEHOP_REPORT_FIRST_FRAME")) {
                auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(
                              std::chrono::system_clock::now().time_since_epoch())
                              .count();
                std::fprintf(stderr, "first frame at %lld\n", static_cast<long long>(ms));
            }
        }
    }
    painter.reset();
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    return 0;
}

}  // namespace pebble
