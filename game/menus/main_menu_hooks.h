#pragma once
// What the main menu leaves to the house-ad board and the update check. Each hook is optional:
// an empty one does nothing, so the menu stands on its own until they are filled.
#include <functional>

#include "runtime/display/display.h"
#include "runtime/scene/scene.h"

namespace pebble {

struct MainMenuHooks {
    // Show, before the change on screen: `board` is the fresh empty group in front of the menu's
    // view. On the first show of the run the board is built later; at every later show at once.
    std::function<void(Scene& menu, Group* board, bool firstShow)> showHouseAdBoard;
    // Hide, before the change: the board's timers, its list request and its downloads.
    std::function<void()> stopHouseAdBoard;
    // The board leaves the screen (hide after the change, the back key's exit question): its
    // pictures and its rotation timer. The menu drops the group itself.
    std::function<void()> removeHouseAdBoard;
    // Show, after the change on screen.
    std::function<void()> checkForUpdateGame;
    // Show, after the change, on a device whose store app is there.
    std::function<void()> blockedVersionTest;
    // The lesson and game menus' request of the house-ad list when they come from the main menu.
    std::function<void()> getAdsFromServer;
};

MainMenuHooks& mainMenuHooks();

}  // namespace pebble
