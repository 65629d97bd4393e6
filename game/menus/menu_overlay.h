#pragma once
// What the overlays "afteredu" and "exit" share: the context their buttons answer through, and
// the board they make over the scene below: the content area dimmed, a picture at its centre
// and a caption on the picture.
#include <memory>
#include <string>

#include "game/shell/context.h"
#include "runtime/scene/scene.h"

namespace pebble {

class MenuOverlay : public Scene {
public:
    explicit MenuOverlay(Context& context) : ctx(context) {}

protected:
    // The whole content area, darkened by black at 0.3 over the scene below.
    void dimBelow();
    // The board's picture at scale, at the centre of the area.
    std::shared_ptr<Image> newBoard(const std::string& path, double scale);
    // A line on the board in the menus' face and brown, dy from the area's centre.
    void newCaption(const std::string& text, double dy, double size);

    Context& ctx;
};

}  // namespace pebble
