/*
 * Builds the three layers and routes touches to the objects in them. touch() notes the start point
 * and the tap listeners under it when a touch begins, sends every phase through dispatch(), and on
 * the end offers a tap to listeners found at both points. Focus, modal group and tap candidates
 * are held weakly, so none keeps an object alive. Listeners may change the tree, so attachment is
 * checked again before each call.
 */
#include "runtime/display/stage.h"

#include <algorithm>

namespace pebble {

Stage::Stage(double contentWidth, double contentHeight)
    : width_(contentWidth), height_(contentHeight),
      root_(std::make_shared<Group>()), scenes_(newGroup(nullptr)), overlay_(newGroup(nullptr)), top_(newGroup(nullptr)) {
    root_->insert(scenes_);
    root_->insert(overlay_);
    root_->insert(top_);
}

void Stage::setFocus(DisplayObject* obj) {
    if (!obj) {
        focus_.reset();
        return;
    }
    focus_ = obj->weak_from_this();
}

namespace {

// Climbs to the topmost ancestor. An object that was removed, or whose group was, ends at
// something other than root even while a pointer keeps it alive.
bool attached(const DisplayObject* o, const Group* root) {
    const DisplayObject* p = o;
    while (p->parent()) p = p->parent();
    return p == root;
}

// Walks from the top down, collecting the listening objects under the point: the object hit
// first, then the groups that hold it. Returns whether anything inside was hit.
bool collect(const ObjectPtr& o, double x, double y, bool forTap, std::vector<ObjectPtr>& out) {
    if (!o->visible) return false;
    bool hit = false;
    if (o->kind() == ObjectKind::Group) {
        const auto& ch = static_cast<const Group*>(o.get())->children();
        for (auto it = ch.rbegin(); it != ch.rend(); ++it) {
            // No early exit: siblings further down are collected too, so that a listener returning
            // false can pass the touch to them.
            if (collect(*it, x, y, forTap, out)) hit = true;
        }
    } else {
        hit = (o->effectiveAlpha() > 0 || o->hitTestable) && o->hits(x, y);
    }
    // A child without a listener still counts as hit, so a listening group around it receives the
    // touch.
    if (hit && (forTap ? static_cast<bool>(o->onTap) : static_cast<bool>(o->onTouch))) out.push_back(o);
    return hit;
}

}  // namespace

void Stage::setTopModal(Group* g) {
    topModal_ = g ? g->weak_from_this() : std::weak_ptr<DisplayObject>();
}

std::vector<ObjectPtr> Stage::listenersAt(double x, double y, bool forTap) const {
    std::vector<ObjectPtr> out;
    collect(top_, x, y, forTap, out);
    // The top layer is already collected at this point; the modal group only shuts out the layers
    // below, and an empty or expired one shuts out nothing.
    if (auto modal = std::static_pointer_cast<Group>(topModal_.lock()); modal && modal->numChildren() > 0) return out;
    collect(overlay_, x, y, forTap, out);
    if (overlayModal_ && overlay_->numChildren() > 0) return out;
    collect(scenes_, x, y, forTap, out);
    return out;
}

void Stage::dispatch(TouchEvent& ev) {
    if (auto f = focus_.lock()) {
        if (attached(f.get(), root_.get()) && f->onTouch) {
            ev.target = f.get();
            // The result is ignored, as a focused touch is not passed on to others.
            auto fn = f->onTouch;
            fn(ev);
            return;
        }
        // The focused object has left the tree or has no touch listener, so the touch takes the
        // ordinary route.
        focus_.reset();
    }
    for (auto& o : listenersAt(ev.x, ev.y, false)) {
        if (!o->onTouch || !attached(o.get(), root_.get())) continue;
        ev.target = o.get();
        auto fn = o->onTouch;  // the listener may remove the object or itself
        if (fn(ev)) return;
        // Focus was empty when the loop began, so finding one here means this listener set it.
        if (focus_.lock()) return;  // a listener that took the focus has the touch
    }
}

void Stage::touch(TouchPhase phase, double x, double y) {
    if (phase == TouchPhase::Began) {
        ++touchId_;
        focus_.reset();
        startX_ = x;
        startY_ = y;
        tapCandidates_.clear();
        for (auto& o : listenersAt(x, y, true)) tapCandidates_.push_back(o);
    }
    TouchEvent ev;
    ev.phase = phase;
    ev.x = x;
    ev.y = y;
    ev.xStart = startX_;
    ev.yStart = startY_;
    ev.id = touchId_;
    dispatch(ev);
    if (phase == TouchPhase::Ended) {
        // Moved out first because a tap listener may start another touch, which refills
        // tapCandidates_.
        auto candidates = std::move(tapCandidates_);
        tapCandidates_.clear();
        for (auto& o : listenersAt(x, y, true)) {
            // Pressing on A and releasing on B taps neither, but a listening group that holds both
            // is under both points and gets the tap.
            bool wasUnder = std::any_of(candidates.begin(), candidates.end(),
                                        [&](const std::weak_ptr<DisplayObject>& w) { return w.lock() == o; });
            if (!wasUnder || !o->onTap || !attached(o.get(), root_.get())) continue;
            TapEvent t{x, y, o.get()};
            auto fn = o->onTap;
            if (fn(t)) break;
        }
    } else if (phase == TouchPhase::Cancelled) {
        tapCandidates_.clear();
    }
}

void Stage::tap(double x, double y) {
    touch(TouchPhase::Began, x, y);
    touch(TouchPhase::Ended, x, y);
}

}  // namespace pebble
