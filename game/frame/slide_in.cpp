/*
 * Puts a set of objects just beyond a screen edge and, after one shared wait, tweens them together
 * to their rest places. slideIn moves them out at once, notes weak pointers and rest positions,
 * and leaves the second half to a timer on the given scope. The caller gets that timer's handle,
 * and the group's tag goes on each tween so that the group can be stopped as one.
 */
#include "game/frame/slide_in.h"

#include <cmath>

#include "game/frame/transition_tags.h"
#include "runtime/runtime.h"

namespace pebble {

const char* slideTag(SlideGroup g) {
    switch (g) {
        case SlideGroup::Frame: return frameTransition;
        case SlideGroup::Hand: return handTransition;
        case SlideGroup::Move: return moveTransition;
    }
    return frameTransition;
}

TimerHandle slideIn(const Services& services, Scope& scope, const std::vector<SlideItem>& items, SlideGroup group,
                    std::function<void()> onMove) {
    struct Rest {
        std::weak_ptr<DisplayObject> obj;
        double x, y;
    };
    std::vector<Rest> rests;
    double screenW = services.contentWidth(), screenH = services.contentHeight();
    for (const auto& it : items) {
        if (!it.obj) continue;
        auto& o = *it.obj;
        double w = o.width() * std::abs(o.xScale), h = o.height() * std::abs(o.yScale);
        // The start lies beyond the screen's own edge. In a group that is moved or scaled (fitted
        // into the room, or a scene mid-slide) the edge is taken back through the group's move
        // into the parent's units.
        const Affine m = o.parent() ? o.parent()->worldTransform() : Affine{};
        // Example for Right: with screenW 480, m.e 40 and m.a 0.5 the edge lies at (480 - 40) /
        // 0.5 = 880 in the parent's units, so x becomes 880 + w. Without a parent the transform is
        // the identity and x is simply screenW + w.
        switch (it.from) {
            case SlideEdge::Top:
                o.x = it.restX;
                o.y = -h;
                o.y -= m.f / m.d;
                break;
            case SlideEdge::Bottom:
                o.x = it.restX;
                o.y = screenH + h;
                o.y += (screenH - m.f) / m.d - screenH;
                break;
            case SlideEdge::Right:
                o.x = screenW + w;
                o.x += (screenW - m.e) / m.a - screenW;
                o.y = it.restY;
                break;
        }
        rests.push_back({it.obj, it.restX, it.restY});
    }
    Scope* s = &scope;
    std::string tag = slideTag(group);
    return scope.after(slideInWait, [s, rests, tag, onMove] {
        // An object destroyed during the wait no longer locks and is skipped; the others still
        // move.
        for (const auto& r : rests)
            if (auto o = r.obj.lock())
                s->to(std::weak_ptr<TweenTarget>(o), TweenParams{.x = r.x,
                                                                 .y = r.y,
                                                                 .time = slideInTime,
                                                                 .easing = Easing::OutBack,
                                                                 .tag = tag});
        if (onMove) onMove();
    });
}

}  // namespace pebble
