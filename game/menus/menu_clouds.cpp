/*
 * Loads the two cloud pictures into one parent, sets their places and shrinks both alike, then
 * hands shared ownership of the pair to the caller.
 */
#include "game/menus/menu_clouds.h"

namespace pebble {

std::pair<std::shared_ptr<Image>, std::shared_ptr<Image>> newMenuClouds(Media& media, Group* parent, Vec2 first, Vec2 second) {
    auto cloud1 = newImage(media, parent, "main/mainmenu/cloud1.png");
    auto cloud2 = newImage(media, parent, "main/mainmenu/cloud2.png");
    cloud1->x = first.x;
    cloud1->y = first.y;
    cloud2->x = second.x;
    cloud2->y = second.y;
    for (auto* c : {cloud1.get(), cloud2.get()}) c->xScale = c->yScale = 0.35;
    return {cloud1, cloud2};
}

}  // namespace pebble
