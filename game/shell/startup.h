#pragma once
// Start-up of the shell (`Context::startUp`): everything the main menu's module sets up before
// the menu is created (the run environment, the sounds and clips, the versions and the save key
// from the bridge, the user record, "readme.txt", the settings record, the analytics functions).
#include <optional>

#include <nlohmann/json.hpp>

namespace pebble {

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
