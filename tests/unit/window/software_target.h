#pragma once
// A picture in memory with SDL's software renderer drawing into it, for the renderer's tests.
#include <SDL.h>

namespace pebble {

struct Target {
    Target(int w, int h) : surface(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888)) {
        renderer = SDL_CreateSoftwareRenderer(surface);
    }
    ~Target() {
        SDL_DestroyRenderer(renderer);
        SDL_FreeSurface(surface);
    }
    Target(const Target&) = delete;
    Target& operator=(const Target&) = delete;
    Uint32 at(int x, int y) const { return static_cast<const Uint32*>(surface->pixels)[y * surface->pitch / 4 + x]; }
    SDL_Surface* surface;
    SDL_Renderer* renderer = nullptr;
};

}  // namespace pebble
