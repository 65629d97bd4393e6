#pragma once
// The two records: "setting.json" and "userInfo.json", through the run's one set of save files
// (enciphered on a device, plain in the simulator). A record that cannot be read comes back as an
// empty object, so a caller only ever adds to it.
#include <memory>
#include <optional>

#include <nlohmann/json.hpp>

#include "game/shell/loadsave.h"

namespace pebble {

class Records {
public:
    // files: nullptr where the run has none; then nothing reads and nothing is saved.
    // bridge: nullptr in the simulator.
    Records(FileSystem* files, Bridge* bridge);

    // The run's one set of save files; nullptr without files.
    SaveFiles* saveFiles() { return saves_.get(); }

    nlohmann::json loadSettings();
    // Nothing when the record cannot be read, for a caller that must then leave it alone.
    std::optional<nlohmann::json> readSettings();
    bool saveSettings(const nlohmann::json& record);
    nlohmann::json loadUser();
    bool saveUser(const nlohmann::json& record);

    // The records as start-up and the last save left them (`loadedSettings`, `loadedUserInfo`).
    nlohmann::json loadedSettings = nlohmann::json::object();
    nlohmann::json loadedUserInfo = nlohmann::json::object();

private:
    std::optional<nlohmann::json> read(const char* name);
    nlohmann::json load(const char* name, const nlohmann::json& inMemory);

    std::unique_ptr<SaveFiles> saves_;
};

}  // namespace pebble
