/*
 * Works out which parts of the screen differ between two frames and repaints just those parts.
 * changedRegions compares two lists of operations, gathers the boxes of those that differ, in
 * their old and new places, and joins them into separate rectangles; paintOps then replays a list
 * within one such rectangle. Both rely on each operation's box covering all it draws: a box that
 * is too small leaves old pixels behind. The boxes come from boxOfCopy and boxOfPoints.
 */
#include "backend/sdl/draw_list.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace pebble {
namespace {

bool sameColor(const SDL_Color& a, const SDL_Color& b) { return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a; }

bool sameVertex(const SDL_Vertex& a, const SDL_Vertex& b) {
    return a.position.x == b.position.x && a.position.y == b.position.y && sameColor(a.color, b.color) &&
           a.tex_coord.x == b.tex_coord.x && a.tex_coord.y == b.tex_coord.y;
}

// From 10.2 to 20.5 the span starts at 9 and ends before 22, so it is 13 pixels wide.
SDL_Rect spanOf(double x0, double y0, double x1, double y1) {
    // A pixel to spare on each side: linear filtering and rounding reach a little beyond the shape.
    int l = static_cast<int>(std::floor(x0)) - 1, t = static_cast<int>(std::floor(y0)) - 1;
    int r = static_cast<int>(std::ceil(x1)) + 1, b = static_cast<int>(std::ceil(y1)) + 1;
    return SDL_Rect{l, t, std::max(0, r - l), std::max(0, b - t)};
}

bool touches(const SDL_Rect& a, const SDL_Rect& b) { return SDL_HasIntersection(&a, &b) == SDL_TRUE; }

SDL_Rect unite(const SDL_Rect& a, const SDL_Rect& b) {
    SDL_Rect u;
    SDL_UnionRect(&a, &b, &u);
    return u;
}

long long area(const SDL_Rect& r) { return static_cast<long long>(r.w) * r.h; }

// Rectangles that overlap become one, until none overlap; too many become their union.
std::vector<SDL_Rect> merged(std::vector<SDL_Rect> rects) {
    constexpr std::size_t kMaxRects = 12;
    // The search starts over after each union, since the larger rectangle may now overlap one that
    // was already passed. Each round removes a rectangle, so the loop ends.
    bool again = true;
    while (again) {
        again = false;
        for (std::size_t i = 0; i < rects.size() && !again; ++i) {
            for (std::size_t j = i + 1; j < rects.size(); ++j) {
                if (touches(rects[i], rects[j])) {
                    rects[i] = unite(rects[i], rects[j]);
                    rects.erase(rects.begin() + static_cast<std::ptrdiff_t>(j));
                    again = true;
                    break;
                }
            }
        }
    }
    // The single union may cover unchanged ground, but it keeps the number of repaint passes
    // small.
    if (rects.size() > kMaxRects) {
        SDL_Rect all = rects.front();
        for (auto& r : rects) all = unite(all, r);
        rects = {all};
    }
    return rects;
}

}  // namespace

// Exact equality, without tolerance, so the smallest move counts as a change. Textures are
// compared by pointer, not by content, and the box is left out. A copy ignores its vertices and
// indices; triangles ignore dst, angle and flip.
bool DrawOp::operator==(const DrawOp& o) const {
    if (tex != o.tex || copy != o.copy || scaled != o.scaled || !sameColor(color, o.color)) return false;
    if (copy) {
        return dst.x == o.dst.x && dst.y == o.dst.y && dst.w == o.dst.w && dst.h == o.dst.h && angle == o.angle &&
               flip == o.flip;
    }
    if (verts.size() != o.verts.size() || indices != o.indices) return false;
    for (std::size_t i = 0; i < verts.size(); ++i)
        if (!sameVertex(verts[i], o.verts[i])) return false;
    return true;
}

// The upright box around a rectangle turned about its centre. A 100 by 20 copy turned by 90
// degrees gets half extents of about 10 and 50, so it is about 20 wide and 100 high around the
// same centre.
SDL_Rect boxOfCopy(const SDL_FRect& d, double angle) {
    if (std::fabs(angle) < 1e-9) return spanOf(d.x, d.y, d.x + d.w, d.y + d.h);
    double a = angle * M_PI / 180, c = std::fabs(std::cos(a)), s = std::fabs(std::sin(a));
    double hw = (d.w * c + d.h * s) / 2, hh = (d.w * s + d.h * c) / 2;
    double cx = d.x + d.w / 2.0, cy = d.y + d.h / 2.0;
    return spanOf(cx - hw, cy - hh, cx + hw, cy + hh);
}

SDL_Rect boxOfPoints(const std::vector<SDL_Vertex>& verts) {
    // An empty list has no first vertex to start from; its empty box touches nothing and is never
    // painted.
    if (verts.empty()) return SDL_Rect{0, 0, 0, 0};
    double x0 = verts[0].position.x, x1 = x0, y0 = verts[0].position.y, y1 = y0;
    for (auto& v : verts) {
        x0 = std::min<double>(x0, v.position.x);
        x1 = std::max<double>(x1, v.position.x);
        y0 = std::min<double>(y0, v.position.y);
        y1 = std::max<double>(y1, v.position.y);
    }
    return spanOf(x0, y0, x1, y1);
}

std::vector<SDL_Rect> changedRegions(const DrawList& before, const DrawList& after, const SDL_Rect& clip) {
    std::vector<SDL_Rect> boxes;
    auto add = [&](const DrawOp& op) {
        SDL_Rect r;
        // Boxes wholly outside the clip are dropped here, so a change off screen causes no
        // repaint.
        if (SDL_IntersectRect(&op.box, &clip, &r) == SDL_TRUE) boxes.push_back(r);
    };
    if (before.size() == after.size()) {
        // The usual case: the same objects, some of them moved, turned or faded.
        for (std::size_t i = 0; i < after.size(); ++i) {
            if (!(before[i] == after[i])) {
                // The old place needs repainting to remove the object, the new one to show it.
                add(before[i]);
                add(after[i]);
            }
        }
    } else {
        // Something came or went: what lies between the common start and the common end changed.
        std::size_t head = 0;
        while (head < before.size() && head < after.size() && before[head] == after[head]) ++head;
        // The tail stops short of the head so that no operation is counted in both. From A B C to
        // A X B C the head is 1 and the tail 2, which leaves only X as changed.
        std::size_t tail = 0;
        while (tail < before.size() - head && tail < after.size() - head &&
               before[before.size() - 1 - tail] == after[after.size() - 1 - tail])
            ++tail;
        for (std::size_t i = head; i < before.size() - tail; ++i) add(before[i]);
        for (std::size_t i = head; i < after.size() - tail; ++i) add(after[i]);
    }
    if (boxes.empty()) return {};
    auto out = merged(std::move(boxes));
    // Growing a rectangle around one stretched copy can make it touch another, so this repeats
    // until nothing grows. It ends because the rectangles never leave the clip.
    for (bool grown = true; grown;) {
        grown = false;
        for (auto& r : out) {
            for (const DrawOp& op : after) {
                SDL_Rect whole;
                if (!op.scaled || !touches(op.box, r) || SDL_IntersectRect(&op.box, &clip, &whole) != SDL_TRUE) continue;
                SDL_Rect u = unite(r, whole);
                if (u.x != r.x || u.y != r.y || u.w != r.w || u.h != r.h) {
                    r = u;
                    grown = true;
                }
            }
        }
        // Grown rectangles may overlap again, and an overlap would paint translucent operations
        // twice.
        if (grown) out = merged(std::move(out));
    }
    // The pieces do not overlap, so their areas add up. On an 800 by 600 clip the limit is 288000
    // pixels, 60 percent of the whole.
    long long total = 0;
    for (auto& r : out) total += area(r);
    // Most of the screen changed: one whole repaint is cheaper than many pieces.
    if (total * 10 > area(clip) * 6) return {clip};
    return out;
}

void paintOps(SDL_Renderer* renderer, const DrawList& ops, const SDL_Rect& clip) {
    SDL_RenderSetClipRect(renderer, &clip);
    for (const DrawOp& op : ops) {
        if (!touches(op.box, clip)) continue;
        if (op.copy) {
            // Colour and alpha modulation stay with the texture between draws, so they are set for
            // each copy rather than left from the previous one.
            SDL_SetTextureColorMod(op.tex, op.color.r, op.color.g, op.color.b);
            SDL_SetTextureAlphaMod(op.tex, op.color.a);
            if (std::fabs(op.angle) < 1e-9 && op.flip == SDL_FLIP_NONE) {
                SDL_RenderCopyF(renderer, op.tex, nullptr, &op.dst);
            } else {
                // The null centre turns the copy about the middle of dst, which is what boxOfCopy
                // assumes.
                SDL_RenderCopyExF(renderer, op.tex, nullptr, &op.dst, op.angle, nullptr, op.flip);
            }
        } else {
            SDL_RenderGeometry(renderer, op.tex, op.verts.data(), static_cast<int>(op.verts.size()), op.indices.data(),
                               static_cast<int>(op.indices.size()));
        }
    }
    SDL_RenderSetClipRect(renderer, nullptr);
}

}  // namespace pebble
