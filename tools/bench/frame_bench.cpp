// Measures the frame loop: CPU per frame with 500 moving, tinted, turned pictures at 960x540, in
// the window's renderer and in the headless software renderer, and how many virtual seconds the
// headless loop runs per wall second with that scene busy.
#include <SDL.h>
#include <SDL_image.h>

#include <chrono>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <memory>
#include <string>

#include "backend/sdl/sdl_media.h"
#include "backend/sdl/stage_renderer.h"
#include "runtime/display/display.h"
#include "runtime/runtime.h"

using namespace pebble;
namespace fs = std::filesystem;

namespace {

// CPU time of the whole process, summed over its threads, so work on a render thread counts while
// time spent blocked does not. Only differences between two readings are used.
double cpuMs() {
    timespec ts{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &ts);
    return ts.tv_sec * 1000.0 + ts.tv_nsec / 1e6;
}

// A 64x64 picture with soft edges, written once for the run.
std::string makePicture(const fs::path& dir) {
    fs::create_directories(dir);
    fs::path p = dir / "pebble.png";
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_ARGB8888);
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x) {
            // The centre lies between pixels 31 and 32, hence 31.5. Alpha falls with the square of
            // the distance: pixel (31, 31) gets 254, (0, 31) gets 7, and the corner (0, 0), with d
            // about 1.39, is cut to 0.
            double d = std::hypot(x - 31.5, y - 31.5) / 32;
            Uint8 a = d < 1 ? static_cast<Uint8>(255 * (1 - d * d)) : 0;
            // Indexing by y * 64 + x relies on rows without padding: 64 pixels of 4 bytes make a
            // pitch of 256.
            static_cast<Uint32*>(s->pixels)[y * 64 + x] = SDL_MapRGBA(s->format, 255, 240, 200, a);
        }
    IMG_SavePNG(s, p.string().c_str());
    SDL_FreeSurface(s);
    return "pebble.png";
}

// 500 pictures, each moving, turning and tinted, on endless transitions of one scope.
void buildScene(Runtime& rt, const std::string& picture, std::vector<std::shared_ptr<Image>>& keep) {
    for (int i = 0; i < 500; ++i) {
        auto img = newImage(*rt.media, rt.stage.sceneLayer(), picture);
        img->x = (i * 37) % 480;
        img->y = (i * 53) % 270;
        img->setFillColor(0.3 + (i % 7) / 10.0, 0.5, 1 - (i % 5) / 10.0);
        img->xScale = img->yScale = 0.4 + (i % 3) * 0.2;
        keep.push_back(img);
        // The timer holds the picture weakly, so the caller's keep list decides its lifetime and a
        // tick after its release does nothing. The runtime is held by reference and must outlive
        // the timers.
        std::weak_ptr<Image> w = img;
        // Each move takes 1900 ms of a 2000 ms period, so it ends before the next tick starts
        // another on the same picture. For i = 1 and n = 1 the target is x = 128, y = 82, rotation
        // 90.
        rt.appScope.every(2000, 0, [w, i, &rt](int n) {
            if (auto o = w.lock())
                rt.appScope.to(o, TweenParams{.x = double((i * 37 + n * 91) % 480),
                                              .y = double((i * 53 + n * 29) % 270),
                                              .rotation = n * 90.0,
                                              .time = 1900,
                                              .easing = Easing::InOutQuad});
        });
    }
}

struct Cost {
    double total = 0;   // ms of CPU per frame, all threads
    double submit = 0;  // of which walking the tree and handing the pictures to the renderer
};

// Total spans the loop step, the draw and the flush or present; submit spans the draw alone. The
// frame count must be above zero, as both sums are divided by it.
Cost frameCost(Runtime& rt, SDL_Renderer* r, SdlMedia& media, int w, int h, bool present, int frames) {
    StageRenderer painter(r, media);
    Letterbox box = letterbox(rt.area, w, h);
    for (int i = 0; i < 10; ++i) {  // warm the texture caches
        rt.loop.advanceBy(Loop::kFrameMs);
        painter.draw(rt.stage, box);
    }
    Cost c;
    double start = cpuMs();
    for (int i = 0; i < frames; ++i) {
        rt.loop.advanceBy(Loop::kFrameMs);
        double s0 = cpuMs();
        painter.draw(rt.stage, box);
        c.submit += cpuMs() - s0;
        // SDL queues draw commands, so without a present they must be flushed here for their
        // rasterizing to fall inside the frame's total.
        if (present) SDL_RenderPresent(r);
        else SDL_RenderFlush(r);
    }
    c.total = (cpuMs() - start) / frames;
    c.submit /= frames;
    return c;
}

}  // namespace

int main() {
    fs::path dir = fs::temp_directory_path() / "pebblehop-bench";
    // Every folder maps to the bench directory. The media object is declared outside both blocks
    // because each runtime keeps a plain pointer to it.
    SdlMedia media([dir](Folder, const std::string& name) { return (dir / name).string(); });
    std::string pic = makePicture(dir);
    const int W = 960, H = 540;

    {
        Runtime rt(Options{}, contentAreaFor(W, H));
        rt.media = &media;
        std::vector<std::shared_ptr<Image>> keep;
        buildScene(rt, pic, keep);
        SDL_Surface* frame = SDL_CreateRGBSurfaceWithFormat(0, W, H, 32, SDL_PIXELFORMAT_ARGB8888);
        SDL_Renderer* soft = SDL_CreateSoftwareRenderer(frame);
        Cost c = frameCost(rt, soft, media, W, H, false, 120);
        std::printf("headless software renderer: %.2f ms CPU per frame (500 pictures, 960x540)\n", c.total);
        // The software renderer draws into the surface's pixels, so it goes first.
        SDL_DestroyRenderer(soft);
        SDL_FreeSurface(frame);

        // The driver's loop without screenshots: virtual seconds per wall second.
        auto t0 = std::chrono::steady_clock::now();
        // Virtual time is read as a difference because the measured frames have already advanced
        // the clock. If the 120 virtual seconds take 0.5 s of wall time, the result is 240.
        double startT = rt.loop.now();
        rt.loop.advanceBy(120'000);
        double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
        std::printf("headless loop: %.0f virtual seconds per wall second (500 busy pictures)\n",
                    (rt.loop.now() - startT) / 1000.0 / wall);
        rt.appScope.cancelAll();
    }

    if (SDL_InitSubSystem(SDL_INIT_VIDEO) == 0) {
        SDL_Window* win = SDL_CreateWindow("bench", 0, 0, W, H, 0);
        SDL_Renderer* r = win ? SDL_CreateRenderer(win, -1, SDL_RENDERER_ACCELERATED) : nullptr;
        // Without an accelerated renderer the window falls back to software; the name printed
        // below tells which one was measured.
        if (win && !r) r = SDL_CreateRenderer(win, -1, SDL_RENDERER_SOFTWARE);
        if (r) {
            SDL_RendererInfo info{};
            SDL_GetRendererInfo(r, &info);
            // A fresh runtime and scene, so this run does not start from the state the headless
            // loop left behind.
            Runtime rt(Options{}, contentAreaFor(W, H));
            rt.media = &media;
            std::vector<std::shared_ptr<Image>> keep;
            buildScene(rt, pic, keep);
            Cost c = frameCost(rt, r, media, W, H, true, 120);
            std::printf("window renderer (%s): %.2f ms CPU per frame (500 pictures, 960x540), of which %.2f ms "
                        "walking the tree and submitting, the rest rasterizing\n",
                        info.name, c.total, c.submit);
            rt.appScope.cancelAll();
            SDL_DestroyRenderer(r);
        }
        if (win) SDL_DestroyWindow(win);
    } else {
        // A missing display only skips this measurement; the program still returns 0.
        std::printf("window renderer: no display (%s)\n", SDL_GetError());
    }
    return 0;
}
