#pragma once
// Start-up of the shell: everything the main menu's module sets up before the menu is created
// (the status bar, the save files, the globals, the sounds and clips, the versions and the save
// key from the bridge, the user record, "readme.txt", the settings record, the shell's functions).
// It runs once per launch; a second call does nothing.
#include "game/scenes.h"
#include "runtime/runtime.h"

namespace pebble {

void runShellStartup(Runtime& runtime);

// What registerGameScenes was given; start-up and the scenes read it.
void setGameServices(GameServices services);
const GameServices& gameServices();

}  // namespace pebble
