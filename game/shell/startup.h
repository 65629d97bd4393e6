#pragma once
// Start-up of the shell: everything the main menu's module sets up before the menu is created
// (the save files, the globals, the sounds and clips, the versions and the save key from the
// bridge, the user record, "readme.txt", the settings record, the shell's functions).
// It runs once per launch; a second call does nothing.
#include <optional>

#include <nlohmann/json.hpp>

#include "game/scenes.h"
#include "runtime/runtime.h"

namespace pebble {

class SaveFiles;
class ShellSounds;

void runShellStartup(Runtime& runtime);

// What registerGameScenes was given; start-up and the scenes read it.
void setGameServices(GameServices services);
const GameServices& gameServices();

// The run's one set of save files and one set of sounds, made by start-up; nullptr before it ran
// (or when the runtime has no files or no audio).
SaveFiles* shellSaveFiles();
ShellSounds* shellSounds();

// A user record start-up keeps: an object whose `user` is an object.
bool isUserRecord(const nlohmann::json& record);

// The settings record of a first run: `version` is the installed version name as the bridge gave
// it (the number 0 in the simulator).
nlohmann::json defaultSettingsRecord(const nlohmann::json& versionName);

// The settings record start-up keeps, from what "setting.json" held (nothing: it did not read),
// and whether it must be saved. Only `version` is ever brought up to date; a number and a text
// never count as the same version.
struct SettingsAtStart {
    nlohmann::json record;
    bool save = false;
    bool created = false;  // the defaults, as nothing usable was stored
};
SettingsAtStart settingsAtStart(const std::optional<nlohmann::json>& stored, const nlohmann::json& versionName);

}  // namespace pebble
