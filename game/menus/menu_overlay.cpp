/*
 * Builds an overlay from pieces that all go into the scene's own view and take their places from
 * the content area's centre. Insertion order is drawing order, so an overlay dims first, then adds
 * its board, then the captions; another order would put the dimming or the board over what should
 * be read.
 */
#include "game/menus/menu_overlay.h"

#include "runtime/runtime.h"

namespace pebble {

void MenuOverlay::dimBelow() {
    auto dim = newRect(view(), ctx.services().area().centerX(), ctx.services().area().centerY(), ctx.services().contentWidth(),
                       ctx.services().contentHeight());
    dim->setFillColor(0, 0, 0);
    dim->alpha = 0.3;
}

std::shared_ptr<Image> MenuOverlay::newBoard(const std::string& path, double scale) {
    auto board = newImage(ctx.services().media(), view(), path);
    board->xScale = board->yScale = scale;
    board->x = ctx.services().area().centerX();
    board->y = ctx.services().area().centerY();
    return board;
}

void MenuOverlay::newCaption(const std::string& text, double dy, double size) {
    auto caption = newText(ctx.services().media(), view(), text, ctx.services().area().centerX(), ctx.services().area().centerY() + dy, "BHoma.ttf", size);
    caption->setFillColor(0.45, 0.25, 0.1);
}

}  // namespace pebble
