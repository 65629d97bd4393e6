/*
 * Builds the header buttons and side arrows, so that scenes using them get the same pictures,
 * scales and places. The buttons go into the given parent at once, while an arrow is made without
 * one and the caller inserts it when its drawing order is right, as LevelScene::putArrows does.
 */
#include "game/frame/frame_controls.h"

#include "runtime/runtime.h"

namespace pebble {

PressButton newHomeButton(const Services& services, Group* parent, double x, std::function<void(const std::string& type)> action) {
    return newPressButton(services, parent, "main/button/home.png", "main/button/home2.png", "home", x, headerInset,
                          headerScale, std::move(action));
}

PressButton newReplayButton(const Services& services, Group* parent, std::function<void(const std::string& type)> action) {
    return newPressButton(services, parent, "main/button/replaysound.png", "main/button/replaysound2.png", "replay", headerInset,
                          headerInset, headerScale, std::move(action));
}

std::shared_ptr<Image> newArrow(const Services& services, ArrowSide side, std::function<void()> onTap) {
    const bool next = side == ArrowSide::Next;
    auto arrow = newImage(services.media(), nullptr, "main/mainmenu/arrow.png");
    // One picture serves both sides: the negative horizontal scale mirrors it for the back arrow.
    arrow->xScale = next ? arrowScale : -arrowScale;
    arrow->yScale = arrowScale;
    arrow->x = next ? services.contentWidth() - arrowInset : arrowInset;
    arrow->y = services.contentHeight() / 2;
    arrow->setField("name", next ? "next_button" : "back_button");
    arrow->onTap = [onTap = std::move(onTap)](const TapEvent&) {
        // Called unchecked: an empty onTap would throw std::bad_function_call at the tap.
        onTap();
        return true;
    };
    return arrow;
}

std::vector<Bounds> controlBoxesOf(std::initializer_list<const DisplayObject*> controls) {
    std::vector<Bounds> boxes;
    // Skipped controls leave no gap, so a box's index doesn't tell which control it belongs to.
    for (const DisplayObject* c : controls)
        if (c) boxes.push_back(c->boundsInParent());
    return boxes;
}

}  // namespace pebble
