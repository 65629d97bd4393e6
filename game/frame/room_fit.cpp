#include "game/frame/room_fit.h"

#include <algorithm>

namespace pebble {

namespace {

bool overlaps(const Bounds& a, const Bounds& b) {
    const double dx = std::min(a.xMax, b.xMax) - std::max(a.xMin, b.xMin);
    const double dy = std::min(a.yMax, b.yMax) - std::max(a.yMin, b.yMin);
    return dx > roomTouching && dy > roomTouching;
}

// The centre of a span of `size` kept as near `centre` as the span [lo, hi] allows.
double keepInside(double centre, double size, double lo, double hi) {
    if (size >= hi - lo) return (lo + hi) / 2;
    return std::clamp(centre, lo + size / 2, hi - size / 2);
}

}  // namespace

Bounds RoomFit::place(const Bounds& b) const {
    const Vec2 a = place(Vec2{b.xMin, b.yMin}), c = place(Vec2{b.xMax, b.yMax});
    return {std::min(a.x, c.x), std::min(a.y, c.y), std::max(a.x, c.x), std::max(a.y, c.y)};
}

Vec2 RoomFit::unplace(Vec2 p) const {
    if (scale == 0) return from;
    return {from.x + (p.x - to.x) / scale, from.y + (p.y - to.y) / scale};
}

void placeGroup(Group& group, const RoomFit& fit) {
    group.xScale = group.yScale = fit.scale;
    group.x = fit.to.x - fit.from.x * fit.scale;
    group.y = fit.to.y - fit.from.y * fit.scale;
}

Bounds roomBetweenControls(double width, double height, const std::vector<Bounds>& controls) {
    Bounds room{0, 0, width, height};
    for (const Bounds& c : controls) {
        const double cx = (c.xMin + c.xMax) / 2, cy = (c.yMin + c.yMax) / 2;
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
        if (p.xMin < -roomTouching || p.yMin < -roomTouching || p.xMax > width + roomTouching ||
            p.yMax > height + roomTouching)
            return false;
        for (const Bounds& c : controls)
            if (overlaps(p, c)) return false;
    }
    return true;
}

namespace {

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
    if (box.width() > 0) fit.scale = std::min(fit.scale, room.width() / box.width());
    if (box.height() > 0) fit.scale = std::min(fit.scale, room.height() / box.height());
    fit.scale = std::max(fit.scale, 0.0);
    fit.from = {(box.xMin + box.xMax) / 2, (box.yMin + box.yMax) / 2};
    fit.to = {keepInside(fit.from.x, box.width() * fit.scale, room.xMin, room.xMax),
              keepInside(fit.from.y, box.height() * fit.scale, room.yMin, room.yMax)};
    return fit;
}

}  // namespace

Bounds columnBetweenHeaderButtons(double width, double height, const std::vector<Bounds>& controls) {
    Bounds room = roomBetweenControls(width, height, controls);
    room.yMin = 0;
    for (const Bounds& c : controls) {
        const double cx = (c.xMin + c.xMax) / 2, cy = (c.yMin + c.yMax) / 2;
        if (cy >= height / 3) continue;
        if (cx < width / 2)
            room.xMin = std::max(room.xMin, c.xMax);
        else
            room.xMax = std::min(room.xMax, c.xMin);
    }
    return room;
}

RoomFit fitIntoRoom(const std::vector<Bounds>& parts, double width, double height,
                    const std::vector<Bounds>& controls, const Bounds* within, RoomReach reach) {
    if (parts.empty() || clearOfControls(parts, width, height, controls)) return RoomFit{};
    Bounds box = parts.front();
    for (const Bounds& p : parts) {
        box.xMin = std::min(box.xMin, p.xMin);
        box.yMin = std::min(box.yMin, p.yMin);
        box.xMax = std::max(box.xMax, p.xMax);
        box.yMax = std::max(box.yMax, p.yMax);
    }
    RoomFit fit = fitBoxInto(box, narrowed(roomBetweenControls(width, height, controls), within));
    if (fit.scale < 1 && reach == RoomReach::BetweenHeaderButtons) {
        // A cluster that the band below the header makes smaller stands taller between the
        // header buttons instead, if it is kept larger there.
        const RoomFit column =
            fitBoxInto(box, narrowed(columnBetweenHeaderButtons(width, height, controls), within));
        if (column.scale > fit.scale) fit = column;
    }
    return fit;
}

}  // namespace pebble
