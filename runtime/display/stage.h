#pragma once
// The root of everything on screen, in three layers painted in order: the scenes, the overlay,
// and what stands above every scene (toasts, alerts). Touches arrive here and go to the topmost
// listening object under the finger; a listener that returns false passes the touch on.
#include <functional>
#include <memory>

#include "runtime/display/display.h"

namespace pebble {

class Stage {
public:
    Stage(double contentWidth, double contentHeight);

    double contentWidth() const { return width_; }
    double contentHeight() const { return height_; }

    Group* root() const { return root_.get(); }
    Group* sceneLayer() const { return scenes_.get(); }
    Group* overlayLayer() const { return overlay_.get(); }
    Group* topLayer() const { return top_.get(); }

    // While set, touches that land on nothing in the overlay or top layer go no further
    // (a modal overlay keeps them from the scene under it).
    void setOverlayModal(bool modal) { overlayModal_ = modal; }
    // A group of the top layer that takes every touch while it has children (alerts). Kept weakly:
    // the group's owner may end before the stage.
    void setTopModal(Group* g);

    // Every later phase of the touch goes to this object only; nullptr gives the focus back.
    void setFocus(DisplayObject* obj);
    DisplayObject* focus() const { return focus_.lock().get(); }

    void touch(TouchPhase phase, double x, double y);
    void tap(double x, double y);

private:
    void dispatch(TouchEvent& ev);
    std::vector<ObjectPtr> listenersAt(double x, double y, bool forTap) const;

    double width_, height_;
    GroupPtr root_, scenes_, overlay_, top_;
    bool overlayModal_ = false;
    std::weak_ptr<DisplayObject> topModal_;
    std::weak_ptr<DisplayObject> focus_;
    double startX_ = 0, startY_ = 0;
    std::vector<std::weak_ptr<DisplayObject>> tapCandidates_;
    int touchId_ = 0;
};

}  // namespace pebble
