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

constexpr double kNever = std::numeric_limits<double>::infinity();

// The window, its renderer and its painter, and the state of the loop that runs in them.
class WindowLoop {
public:
    WindowLoop(Runtime& rt, SdlMedia& media, WindowHooks hooks) : rt_(rt), media_(media), hooks_(std::move(hooks)) {}
    ~WindowLoop();
    WindowLoop(const WindowLoop&) = delete;
    WindowLoop& operator=(const WindowLoop&) = delete;

    // Opens the window; false, with one line on the terminal, when there is none to draw in.
    bool open();
    void run();

private:
    bool openWindow();
    bool openRenderer();
    double clock() const { return static_cast<double>(SDL_GetTicks64() - start_); }
    Letterbox box() const;
    void toContent(int mx, int my, double& cx, double& cy) const;
    // A frame was put on screen in this loop frame already: the next one waits for the next.
    bool frameHeldBack() const { return presentedAny_ && rt_.loop.frameCount() == presentedFrame_; }
    double wakeTime(double now) const;
    bool waitForEvent(SDL_Event& e) const;
    void translate(const SDL_Event& e);
    void paint();
    void reportFirstFrame() const;

    Runtime& rt_;
    SdlMedia& media_;
    WindowHooks hooks_;
    bool videoUp_ = false;
    DrawingPath path_ = DrawingPath::Software;
    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    std::unique_ptr<StageRenderer> painter_;
    // The software renderer draws straight into the window's surface, which keeps its pixels, so
    // only the changed rectangles are painted and sent; swapped GPU buffers keep none.
    bool keepsPixels_ = true;
    Uint64 start_ = 0;
    bool pressed_ = false;
    bool firstFrameShown_ = false;
    bool whole_ = true;       // every pixel of the window must be painted (first frame, resize, expose)
    bool drawWanted_ = true;  // a frame is owed: the first one, or one held back to its loop frame
    std::uint64_t presentedFrame_ = 0;
    bool presentedAny_ = false;
};

WindowLoop::~WindowLoop() {
    painter_.reset();
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (window_) SDL_DestroyWindow(window_);
    if (videoUp_) SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

bool WindowLoop::open() {
#if defined(__GLIBC__)
    // Pictures are large blocks that come and go with the scenes: kept out of the heap, each goes
    // back to the system when its texture is freed (else the heap keeps what a removed scene used).
    mallopt(M_MMAP_THRESHOLD, 256 * 1024);
#endif
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        std::fprintf(stderr, "pebblehop: no display to open a window on (%s); try --headless\n", SDL_GetError());
        return false;
    }
    videoUp_ = true;
    // With no display SDL falls back to drivers that draw nowhere; a window nobody sees is no window.
    std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
    if ((driver == "offscreen" || driver == "dummy") && !SDL_getenv("SDL_VIDEODRIVER")) {
        std::fprintf(stderr, "pebblehop: no display to open a window on; try --headless\n");
        return false;
    }
    path_ = chooseDrawingPath(rt_.options.renderer, hasRenderNode());
    // Without this SDL puts the software renderer's window surface behind an OpenGL texture.
    if (path_ == DrawingPath::Software) SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    if (!openWindow() || !openRenderer()) return false;
    keepsPixels_ = path_ == DrawingPath::Software;
    painter_ = std::make_unique<StageRenderer>(renderer_, media_);
    painter_->setFitPictures(keepsPixels_);
    start_ = SDL_GetTicks64();
    return true;
}

bool WindowLoop::openWindow() {
    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    int x = SDL_WINDOWPOS_CENTERED, y = SDL_WINDOWPOS_CENTERED;
    const bool fullscreen = rt_.options.fullscreen;
    if (fullscreen) {
        // Made at the display's size in its corner, so that it fills the screen also where no window
        // manager acts on the fullscreen request.
        flags |= SDL_WINDOW_FULLSCREEN_DESKTOP | SDL_WINDOW_BORDERLESS;
        x = y = 0;
    }
    int width = rt_.options.screenWidth, height = rt_.options.screenHeight;
    auto [roomW, roomH] = windowRoom();
    if (!fullscreen) {
        // A window larger than the display runs off it (and costs its pixels in memory): shrunk
        // to fit, keeping its shape. The content area was fixed from the size asked for, and the
        // letterbox keeps it whole.
        std::tie(width, height) = fitWindowSize(width, height, std::min(roomW, kMaxWindowSide),
                                                std::min(roomH, kMaxWindowSide));
    }
    window_ = SDL_CreateWindow("Pebble Hop", x, y, width, height, flags);
    if (!window_) {
        std::fprintf(stderr, "pebblehop: cannot open a window (%s)\n", SDL_GetError());
        return false;
    }
    if (!fullscreen) {
        // The frame of the window manager (a title bar) takes room of the display too.
        int top = 0, left = 0, bottom = 0, right = 0;
        if (SDL_GetWindowBordersSize(window_, &top, &left, &bottom, &right) == 0 && top + bottom + left + right > 0) {
            auto [w, h] = fitWindowSize(width, height, roomW - left - right, roomH - top - bottom);
            if (w != width || h != height) {
                SDL_SetWindowSize(window_, w, h);
                SDL_SetWindowPosition(window_, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
            }
        }
    }
    SDL_SetWindowMinimumSize(window_, 240, 160);
    return true;
}

bool WindowLoop::openRenderer() {
    if (path_ == DrawingPath::Gpu) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED);
    if (!renderer_) {
        path_ = DrawingPath::Software;
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
        renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
    }
    if (!renderer_) {
        std::fprintf(stderr, "pebblehop: cannot draw in the window (%s)\n", SDL_GetError());
        return false;
    }
    return true;
}

Letterbox WindowLoop::box() const {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    return letterbox(rt_.area, w, h);
}

// Mouse positions come in window points; the renderer may have more pixels (HiDPI).
void WindowLoop::toContent(int mx, int my, double& cx, double& cy) const {
    int ww = 1, wh = 1, pw = 1, ph = 1;
    SDL_GetWindowSize(window_, &ww, &wh);
    SDL_GetRendererOutputSize(renderer_, &pw, &ph);
    double px = mx * (pw / double(ww)), py = my * (ph / double(wh));
    Letterbox l = box();
    cx = (px - l.offsetX) / l.scale;
    cy = (py - l.offsetY) / l.scale;
}

// When something can change the picture: a timer or sound end, the next frame while a transition
// runs, the network while an exchange is open, or a frame owed (at once, unless it is held back to
// the next loop frame).
double WindowLoop::wakeTime(double now) const {
    double wake = kNever;
    if (auto due = rt_.loop.nextDue()) wake = std::min(wake, *due);
    if (rt_.loop.framesWanted() || drawWanted_) wake = std::min(wake, rt_.loop.nextFrameTime());
    if (drawWanted_ && !frameHeldBack()) wake = now;
    if (rt_.http && rt_.http->pending() > 0) wake = std::min(wake, now + 10);
    return wake;
}

// Sleeps until the wake time or an event, whichever comes first; true with an event in `e`.
bool WindowLoop::waitForEvent(SDL_Event& e) const {
    double now = clock();
    double wake = wakeTime(now);
    if (wake == kNever) return SDL_WaitEvent(&e) != 0;
    int waitMs = static_cast<int>(std::ceil(std::max(0.0, wake - now)));
    return waitMs > 0 ? SDL_WaitEventTimeout(&e, waitMs) != 0 : SDL_PollEvent(&e) != 0;
}

// One SDL event as the runtime's touch or key: the left mouse button is a finger.
void WindowLoop::translate(const SDL_Event& e) {
    double cx = 0, cy = 0;
    switch (e.type) {
        case SDL_QUIT: rt_.loop.requestStop(); break;
        case SDL_MOUSEBUTTONDOWN:
            if (e.button.button == SDL_BUTTON_LEFT) {
                toContent(e.button.x, e.button.y, cx, cy);
                pressed_ = true;
                rt_.stage.touch(TouchPhase::Began, cx, cy);
            }
            break;
        case SDL_MOUSEMOTION:
            if (pressed_) {
                toContent(e.motion.x, e.motion.y, cx, cy);
                rt_.stage.touch(TouchPhase::Moved, cx, cy);
            }
            break;
        case SDL_MOUSEBUTTONUP:
            if (e.button.button == SDL_BUTTON_LEFT && pressed_) {
                toContent(e.button.x, e.button.y, cx, cy);
                pressed_ = false;
                rt_.stage.touch(TouchPhase::Ended, cx, cy);
            }
            break;
        case SDL_WINDOWEVENT:
            if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST && pressed_) {
                pressed_ = false;
                rt_.stage.touch(TouchPhase::Cancelled, cx, cy);
            }
            if (e.window.event == SDL_WINDOWEVENT_EXPOSED || e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED ||
                e.window.event == SDL_WINDOWEVENT_RESIZED || e.window.event == SDL_WINDOWEVENT_SHOWN ||
                e.window.event == SDL_WINDOWEVENT_RESTORED) {
                whole_ = true;
            }
            break;
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            if (e.key.repeat == 0) rt_.key(KeyEvent{keyName(e.key.keysym.sym), e.type == SDL_KEYDOWN ? "down" : "up"});
            break;
        case SDL_RENDER_TARGETS_RESET:
        case SDL_RENDER_DEVICE_RESET:
            painter_->forget();
            whole_ = true;
            break;
        default: break;
    }
}

// Paints what changed since the last frame and puts it on screen.
void WindowLoop::paint() {
    std::vector<SDL_Rect> painted = painter_->update(rt_.stage, box(), whole_, keepsPixels_);
    whole_ = false;
    if (painted.empty()) return;
    if (keepsPixels_) {
        SDL_RenderFlush(renderer_);
        SDL_UpdateWindowSurfaceRects(window_, painted.data(), static_cast<int>(painted.size()));
    } else {
        SDL_RenderPresent(renderer_);
    }
    presentedAny_ = true;
    presentedFrame_ = rt_.loop.frameCount();
    if (!firstFrameShown_) {
        firstFrameShown_ = true;
        reportFirstFrame();
    }
}

void WindowLoop::reportFirstFrame() const {
    int pw = 0, ph = 0;
    SDL_GetRendererOutputSize(renderer_, &pw, &ph);
    consoleLine("window " + std::to_string(pw) + "x" + std::to_string(ph) + " pixels, content area " +
                std::to_string(rt_.area.width) + "x" + std::to_string(rt_.area.height) + ", " +
                drawingPathName(path_) + " drawing");
    // For the start-up benchmark: the wall clock when the first frame is on screen.
    if (SDL_getenv("PEBBLEHOP_REPORT_FIRST_FRAME")) {
        auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(
                      std::chrono::system_clock::now().time_since_epoch())
                      .count();
        std::fprintf(stderr, "first frame at %lld\n", static_cast<long long>(ms));
    }
}

void WindowLoop::run() {
    while (!rt_.loop.stopRequested()) {
        SDL_Event e;
        bool got = waitForEvent(e);
        while (got) {
            rt_.loop.advanceTo(clock());
            translate(e);
            rt_.loop.runDueNow();
            got = SDL_PollEvent(&e) != 0;
        }
        if (hooks_.poll) hooks_.poll();
        rt_.loop.advanceTo(clock());
        // Whatever woke the loop (a timer, a sound's end, a frame of a transition, an answer) may
        // have changed the picture; the comparison of frames tells. At most one frame per loop
        // frame, so never more than 30 a second.
        drawWanted_ = true;
        if (frameHeldBack()) continue;
        drawWanted_ = false;
        paint();
    }
}

}  // namespace

int runWindow(Runtime& rt, SdlMedia& media, WindowHooks hooks) {
    WindowLoop loop(rt, media, std::move(hooks));
    if (!loop.open()) return 1;
    loop.run();
    return 0;
}

}  // namespace pebble
