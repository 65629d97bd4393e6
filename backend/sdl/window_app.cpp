#include "backend/sdl/window_app.h"

#include <SDL.h>
#include <SDL_image.h>

#include <chrono>
#include <cstdio>
#include <memory>
#include <string>

#include "backend/sdl/stage_renderer.h"
#include "runtime/core/trace.h"

namespace pebble {
namespace {

std::string keyName(SDL_Keycode k) {
    if (k == SDLK_ESCAPE || k == SDLK_BACKSPACE || k == SDLK_AC_BACK) return "back";
    std::string n = SDL_GetKeyName(k);
    for (auto& c : n) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return n;
}

}  // namespace

int runWindow(Runtime& rt, SdlMedia& media, WindowHooks hooks) {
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
    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (rt.options.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    SDL_Window* window = SDL_CreateWindow("Pebble Hop", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                          rt.options.screenWidth, rt.options.screenHeight, flags);
    if (!window) {
        std::fprintf(stderr, "pebblehop: cannot open a window (%s)\n", SDL_GetError());
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        return 1;
    }
    SDL_SetWindowMinimumSize(window, 240, 160);
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED);
    if (!renderer) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    if (!renderer) {
        std::fprintf(stderr, "pebblehop: cannot draw in the window (%s)\n", SDL_GetError());
        SDL_DestroyWindow(window);
        return 1;
    }
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    auto painter = std::make_unique<StageRenderer>(renderer, media);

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
    double nextDraw = 0;
    while (!rt.loop.stopRequested()) {
        double untilDraw = nextDraw - clock();
        SDL_Event e;
        int waitMs = untilDraw > 0 ? static_cast<int>(untilDraw) : 0;
        bool got = SDL_WaitEventTimeout(&e, std::max(waitMs, 1)) != 0;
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
                    break;
                case SDL_KEYDOWN:
                case SDL_KEYUP:
                    if (e.key.repeat == 0) {
                        rt.key(KeyEvent{keyName(e.key.keysym.sym), e.type == SDL_KEYDOWN ? "down" : "up"});
                    }
                    break;
                case SDL_RENDER_TARGETS_RESET:
                case SDL_RENDER_DEVICE_RESET: painter->forget(); break;
                default: break;
            }
            rt.loop.runDueNow();
            got = SDL_PollEvent(&e) != 0;
        }
        if (hooks.poll) hooks.poll();
        rt.loop.advanceTo(clock());
        if (clock() >= nextDraw) {
            painter->draw(rt.stage, box());
            SDL_RenderPresent(renderer);
            if (!firstFrameShown) {
                firstFrameShown = true;
                // For the start-up benchmark: the wall clock when the first frame is on screen.
                if (SDL_getenv("PEBBLEHOP_REPORT_FIRST_FRAME")) {
                    auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(
                                  std::chrono::system_clock::now().time_since_epoch())
                                  .count();
                    std::fprintf(stderr, "first frame at %lld\n", static_cast<long long>(ms));
                }
            }
            nextDraw += Loop::kFrameMs;
            if (nextDraw < clock()) nextDraw = clock() + Loop::kFrameMs;
        }
    }
    painter.reset();
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    return 0;
}

}  // namespace pebble
