#pragma once
// Fitting a cluster (a lesson's fruits, the quiz's row of frames, a level's strip) into the room
// the controls leave on a screen. The places a level or step gives in units are kept wherever
// they already lie on the screen and clear of every control; where they do not (a screen of
// another shape), the cluster is moved and scaled as a whole, never piece by piece:
//
//   the cluster's box goes into a free rectangle of the screen, one that no control (nor any
//   other fixed thing the caller names) reaches into: the one where it keeps the largest scale,
//   at most 1, and among those the one that needs the smallest move from where it stood. On a
//   common screen that is the band below the header buttons and between the arrows; a tall
//   cluster may stand between the header buttons up to the top edge, a wide and low one below
//   the arrows.
#include <vector>

#include "runtime/display/display.h"
#include "runtime/display/geometry.h"

namespace pebble {

// Overlaps of a unit or less count as a shared edge.
inline constexpr double roomTouching = 1;

// The cluster's move: a point p goes to to + (p - from) * scale, a size is multiplied by scale.
struct RoomFit {
    double scale = 1;
    Vec2 from, to;

    Vec2 place(Vec2 p) const { return {to.x + (p.x - from.x) * scale, to.y + (p.y - from.y) * scale}; }
    Bounds place(const Bounds& b) const;
    // The point of the cluster's own units that the move brings to p (a touch, a drop place).
    Vec2 unplace(Vec2 p) const;
    bool moves() const { return scale != 1 || from.x != to.x || from.y != to.y; }
};

// Gives a group that holds a cluster at its rest places (in the group's own units) the fit's move
// and scale, so that its children stand where fit.place puts them; a fit that moves nothing sets
// the group back to no move at all.
void placeGroup(Group& group, const RoomFit& fit);

// The room on a screen `width` x `height` in units: a control whose centre lies in the top third
// is a header button and the room starts below it; any other control is an arrow and the room
// stops at it on its side of the middle.
Bounds roomBetweenControls(double width, double height, const std::vector<Bounds>& controls);

// Whether every part lies on the screen and off every obstacle.
bool clearOfControls(const std::vector<Bounds>& parts, double width, double height,
                     const std::vector<Bounds>& controls);

// The move of the parts, which is none when they are already on the screen and clear of the
// obstacles (the controls, and whatever else the cluster must keep off); `within`, if given,
// narrows the screen to the part the cluster belongs to (one half of it, the room above a row),
// and parts reaching out of it are moved as well.
RoomFit fitIntoRoom(const std::vector<Bounds>& parts, double width, double height,
                    const std::vector<Bounds>& obstacles, const Bounds* within = nullptr);

}  // namespace pebble
