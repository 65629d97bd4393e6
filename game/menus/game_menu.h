#pragma once
// The game menu, "gamemenu": six houses under six clouds and a back arrow. A touch on a house or
// its cloud starts that home with its music.
#include <array>
#include <memory>

#include "game/menus/menu_tables.h"
#include "game/shell/context.h"
#include "runtime/display/display.h"
#include "runtime/scene/scene.h"

namespace pebble {

// The touch listener of house n and cloud n: acts when the touch goes down.
bool startHome(Context& context, const TouchEvent& e, int n);

class GameMenu : public Scene {
public:
    explicit GameMenu(Context& context) : ctx(context) {}
    void create(const SceneEvent&) override;
    void show(const SceneEvent&) override;
    void destroy(const SceneEvent&) override;

private:
    void growHouse(int n);
    void fadeInClouds();

    Context& ctx;
    std::shared_ptr<Image> background, backArrow;
    std::array<std::shared_ptr<Image>, 6> houses, clouds;
    HouseRow row{houseScale, 0, 0};
};

}  // namespace pebble
