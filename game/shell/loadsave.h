#pragma once
// The module `loadsave`: the two small records of the documents folder, read and written whole.
// On a device the JSON text passes through the bridge's cipher; in the simulator (no bridge) it
// stays plain. A file that is missing, cut, changed, empty, not text or not a JSON object loads as
// nothing, and a save never leaves a half-written file behind.
#include <optional>
#include <stdexcept>
#include <string>

#include <nlohmann/json.hpp>

#include "runtime/platform/file_system.h"
#include "runtime/platform/secret_text.h"

namespace pebble {

class Bridge;

// Raised for a folder a record may not live in (the resource folder): a fault of the caller.
class InvalidSaveFolder : public std::invalid_argument {
public:
    using std::invalid_argument::invalid_argument;
};

class SaveFiles {
public:
    // bridge: nullptr in the simulator.
    SaveFiles(FileSystem& files, Bridge* bridge) : files_(files), bridge_(bridge) {}

    // No folder: the documents folder; the caches and temporary folders are allowed too.
    bool saveTable(const nlohmann::json& record, const std::string& fileName,
                   std::optional<Folder> folder = std::nullopt);
    std::optional<nlohmann::json> loadTable(const std::string& fileName, std::optional<Folder> folder = std::nullopt);
    bool saveUnsecureTable(const nlohmann::json& record, const std::string& fileName,
                           std::optional<Folder> folder = std::nullopt);
    std::optional<nlohmann::json> loadUnsecureTable(const std::string& fileName,
                                                    std::optional<Folder> folder = std::nullopt);

    // Obtains the save-file key (`eatingCleaningMoods`) and keeps it for the run. The bridge makes
    // it from the key material of the settings; the simulator gets a placeholder and no call.
    const SecretText& goToEatingCleaningMoods();
    const SecretText& eatingCleaningMoods() const { return key_; }

private:
    bool write(const std::string& text, const std::string& fileName, std::optional<Folder> folder);
    std::optional<std::string> read(const std::string& fileName, std::optional<Folder> folder);
    const SecretText& key();

    FileSystem& files_;
    Bridge* bridge_;
    SecretText key_;
};

}  // namespace pebble
