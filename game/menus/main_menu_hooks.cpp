/*
 * Holds the one set of hooks, built empty at the first call and shared by reference.
 */
#include "game/menus/main_menu_hooks.h"

namespace pebble {

MainMenuHooks& mainMenuHooks() {
    static MainMenuHooks hooks;
    return hooks;
}

}  // namespace pebble
