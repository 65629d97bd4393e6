#pragma once
// Fitting a cluster (a lesson's fruits, the quiz's row of frames, a level's strip) into the room
// the controls leave on a screen. The places a level or step gives in units are kept wherever
// they already lie on the screen and clear of every control; where they do not (a screen of
// another shape), the cluster is moved and scaled as a whole, never piece by piece:
//
//   the room is the screen below the header buttons and between the two arrows; the cluster
//   takes the largest scale, at most 1, at which its box fits there, and the smallest move that
//   brings that box inside the room from where it stood. A cluster that may reach between the
//   header buttons goes, where that scale is below 1 and the column between them (the full
//   height of the screen) keeps it larger, into that column instead.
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

// Where a cluster may stand: below the header buttons alone, or also between them up to the top
// of the screen (a cluster narrower than the screen and too tall for the room below the header).
enum class RoomReach { BelowHeader, BetweenHeaderButtons };

// The column between the header buttons, from the top of the screen to its bottom (and between
// the arrows): where a cluster narrower than the screen may stand taller than below the header.
Bounds columnBetweenHeaderButtons(double width, double height, const std::vector<Bounds>& controls);

// Whether every part lies on the screen and off every control.
bool clearOfControls(const std::vector<Bounds>& parts, double width, double height,
                     const std::vector<Bounds>& controls);

// The move of the parts, which is none when they are already clear of the controls; `within`, if
// given, narrows the room (a cluster that belongs to one half of the screen).
RoomFit fitIntoRoom(const std::vector<Bounds>& parts, double width, double height,
                    const std::vector<Bounds>& controls, const Bounds* within = nullptr,
                    RoomReach reach = RoomReach::BelowHeader);

}  // namespace pebble
