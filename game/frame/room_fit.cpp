/*
 * Finds one move and scale that brings a cluster of boxes onto the screen and off the obstacles.
 * fitIntoRoom first tests whether the parts can stay; if not, it joins them into one box, tries
 * the free rectangles between obstacle edges and keeps the best fit. The resulting RoomFit can be
 * applied to points, boxes or a whole group, and undone for a point.
 */
#include "game/frame/room_fit.h"

#include <algorithm>
#include <cmath>

namespace pebble {

namespace {

bool overlaps(const Bounds& a, const Bounds& b) {
    const double dx = std::min(a.xMax, b.xMax) - std::max(a.xMin, b.xMin);
    const double dy = std::min(a.yMax, b.yMax) - std::max(a.yMin, b.yMin);
    // The differences are negative for boxes that lie apart. Both must exceed the tolerance, so
    // boxes sharing only an edge don't overlap.
    return dx > roomTouching && dy > roomTouching;
}

// Whether `p` lies inside `r`, a touch over its edges allowed.
bool inside(const Bounds& p, const Bounds& r) {
    return p.xMin >= r.xMin - roomTouching && p.yMin >= r.yMin - roomTouching && p.xMax <= r.xMax + roomTouching &&
           p.yMax <= r.yMax + roomTouching;
}

// The centre of a span of `size` kept as near `centre` as the span [lo, hi] allows.
double keepInside(double centre, double size, double lo, double hi) {
    // A span too large for its room is centred over it. This also keeps std::clamp from getting a
    // lower limit above its upper one.
    if (size >= hi - lo) return (lo + hi) / 2;
    return std::clamp(centre, lo + size / 2, hi - size / 2);
}

}  // namespace

Bounds RoomFit::place(const Bounds& b) const {
    const Vec2 a = place(Vec2{b.xMin, b.yMin}), c = place(Vec2{b.xMax, b.yMax});
    return {std::min(a.x, c.x), std::min(a.y, c.y), std::max(a.x, c.x), std::max(a.y, c.y)};
}

Vec2 RoomFit::unplace(Vec2 p) const {
    // A scale of 0 puts every point on `to`, so there is no way back and the centre `from` is
    // returned.
    if (scale == 0) return from;
    return {from.x + (p.x - to.x) / scale, from.y + (p.y - to.y) / scale};
}

void placeGroup(Group& group, const RoomFit& fit) {
    group.xScale = group.yScale = fit.scale;
    // Folds to + (p - from) * scale into a group offset. With from 100, to 120 and scale 0.5 the
    // group stands at 70, and a child at 100 lands on 70 + 50 = 120.
    group.x = fit.to.x - fit.from.x * fit.scale;
    group.y = fit.to.y - fit.from.y * fit.scale;
}

Bounds roomBetweenControls(double width, double height, const std::vector<Bounds>& controls) {
    Bounds room{0, 0, width, height};
    for (const Bounds& c : controls) {
        const double cx = (c.xMin + c.xMax) / 2, cy = (c.yMin + c.yMax) / 2;
        // On a screen 600 high, a control centred above 200 lowers the top of the room; any other
        // narrows it from the left or right.
        if (cy < height / 3)
            room.yMin = std::max(room.yMin, c.yMax);
        else if (cx < width / 2)
            room.xMin = std::max(room.xMin, c.xMax);
        else
            room.xMax = std::min(room.xMax, c.xMin);
    }
    return room;
}

bool clearOfControls(const std::vector<Bounds>& parts, double width, double height,
                     const std::vector<Bounds>& controls) {
    for (const Bounds& p : parts) {
        if (!inside(p, Bounds{0, 0, width, height})) return false;
        for (const Bounds& c : controls)
            if (overlaps(p, c)) return false;
    }
    return true;
}

namespace {

// Cuts the room down to `within`, or leaves it alone when that is null. If the two don't meet, the
// result has a negative width or height, which fitBoxInto turns into scale 0.
Bounds narrowed(Bounds room, const Bounds* within) {
    if (within) {
        room.xMin = std::max(room.xMin, within->xMin);
        room.yMin = std::max(room.yMin, within->yMin);
        room.xMax = std::min(room.xMax, within->xMax);
        room.yMax = std::min(room.yMax, within->yMax);
    }
    return room;
}

RoomFit fitBoxInto(const Bounds& box, const Bounds& room) {
    RoomFit fit;
    // The scale starts at 1 and only shrinks. A box 600 x 100 in a room 400 x 300 gets 2/3, the
    // tighter of the two directions.
    if (box.width() > 0) fit.scale = std::min(fit.scale, room.width() / box.width());
    if (box.height() > 0) fit.scale = std::min(fit.scale, room.height() / box.height());
    fit.scale = std::max(fit.scale, 0.0);
    fit.from = {(box.xMin + box.xMax) / 2, (box.yMin + box.yMax) / 2};
    fit.to = {keepInside(fit.from.x, box.width() * fit.scale, room.xMin, room.xMax),
              keepInside(fit.from.y, box.height() * fit.scale, room.yMin, room.yMax)};
    return fit;
}

}  // namespace

RoomFit fitIntoRoom(const std::vector<Bounds>& parts, double width, double height,
                    const std::vector<Bounds>& obstacles, const Bounds* within) {
    if (parts.empty()) return RoomFit{};
    // Kept where they stand when on the screen, off the obstacles and inside `within`.
    bool kept = clearOfControls(parts, width, height, obstacles);
    if (within)
        for (const Bounds& p : parts)
            if (!inside(p, *within)) kept = false;
    if (kept) return RoomFit{};
    Bounds box = parts.front();
    for (const Bounds& p : parts) {
        box.xMin = std::min(box.xMin, p.xMin);
        box.yMin = std::min(box.yMin, p.yMin);
        box.xMax = std::max(box.xMax, p.xMax);
        box.yMax = std::max(box.yMax, p.yMax);
    }
    const Bounds screen = narrowed(Bounds{0, 0, width, height}, within);
    // The free rectangles are bounded by the screen's edges and the obstacles' sides: every pair
    // of such lines across and down that encloses no obstacle is a candidate.
    std::vector<double> xs{screen.xMin, screen.xMax}, ys{screen.yMin, screen.yMax};
    for (const Bounds& o : obstacles) {
        // Only sides strictly within the screen add a line; the screen's own edges are already in
        // the lists.
        for (double x : {o.xMin, o.xMax})
            if (x > screen.xMin && x < screen.xMax) xs.push_back(x);
        for (double y : {o.yMin, o.yMax})
            if (y > screen.yMin && y < screen.yMax) ys.push_back(y);
    }
    std::sort(xs.begin(), xs.end());
    std::sort(ys.begin(), ys.end());
    RoomFit best;
    double bestMove = 0;
    bool found = false;
    // The work grows steeply with the obstacles: three give up to 8 lines each way, so 28 pairs
    // across times 28 down, or 784 rectangles.
    for (std::size_t x0 = 0; x0 < xs.size(); ++x0)
        for (std::size_t x1 = x0 + 1; x1 < xs.size(); ++x1)
            for (std::size_t y0 = 0; y0 < ys.size(); ++y0)
                for (std::size_t y1 = y0 + 1; y1 < ys.size(); ++y1) {
                    const Bounds room{xs[x0], ys[y0], xs[x1], ys[y1]};
                    bool free = true;
                    for (const Bounds& o : obstacles)
                        if (overlaps(room, o)) free = false;
                    if (!free) continue;
                    const RoomFit fit = fitBoxInto(box, room);
                    const double move = std::hypot(fit.to.x - fit.from.x, fit.to.y - fit.from.y);
                    // Scales closer than 1e-9 count as equal, so rounding noise can't outweigh a
                    // shorter move. On a full tie the earlier rectangle stays.
                    if (!found || fit.scale > best.scale + 1e-9 ||
                        (fit.scale > best.scale - 1e-9 && move < bestMove - 1e-9)) {
                        best = fit;
                        bestMove = move;
                        found = true;
                    }
                }
    // With no free rectangle at all, the simpler room between the controls is used, and the
    // cluster may then still touch an obstacle.
    return found ? best : fitBoxInto(box, narrowed(roomBetweenControls(width, height, obstacles), within));
}

}  // namespace pebble
