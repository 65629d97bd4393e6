#pragma once
// One frame as a list of drawing operations in paint order. Two frames' lists are compared so
// that a still picture paints nothing and a moving one paints only where it changed.
#include <SDL.h>

#include <vector>

namespace pebble {

struct DrawOp {
    SDL_Texture* tex = nullptr;  // none: a shape in its colour
    bool copy = false;           // a texture copied into `dst` (turned by `angle`), else triangles
    SDL_FRect dst{};
    double angle = 0;
    SDL_RendererFlip flip = SDL_FLIP_NONE;
    SDL_Color color{};
    std::vector<SDL_Vertex> verts;
    std::vector<int> indices;
    bool scaled = false;  // a copy stretched from its texture's size: clipping it may shift its pixels
    SDL_Rect box{};       // every pixel the operation may touch
    bool operator==(const DrawOp& o) const;
};

using DrawList = std::vector<DrawOp>;

// The box of a copy (its turned rectangle) or of triangles, with a pixel to spare for filtering.
SDL_Rect boxOfCopy(const SDL_FRect& dst, double angle);
SDL_Rect boxOfPoints(const std::vector<SDL_Vertex>& verts);

// Where two frames differ, in pixels, within `clip`: a few rectangles that do not overlap. A
// stretched copy is never cut by one (a cut stretch rounds its pixels differently from a whole
// one, which would leave seams), so each rectangle holds whole every stretched copy it touches.
// Empty when the frames are the same.
std::vector<SDL_Rect> changedRegions(const DrawList& before, const DrawList& after, const SDL_Rect& clip);

// Paints the operations that touch `clip`, clipped to it, over what is there.
void paintOps(SDL_Renderer* renderer, const DrawList& ops, const SDL_Rect& clip);

}  // namespace pebble
