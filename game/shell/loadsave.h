#pragma once
// The module `loadsave`: the two small records of the documents folder, read and written whole.
// On a device the JSON text passes through the bridge's cipher; in the simulator (no bridge) it
// stays plain. A file that is missing, cut, changed, empty, not text or not a JSON object loads as
// nothing, and a save never leaves a half-written file behind.
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>

#include <nlohmann/json.hpp>

#include "runtime/core/bounded_json.h"
#include "runtime/platform/file_system.h"
#include "runtime/platform/secret_text.h"

namespace pebble {

class Bridge;

// Raised for a folder a record may not live in (the resource folder): a fault of the caller.
class InvalidSaveFolder : public std::invalid_argument {
public:
    using std::invalid_argument::invalid_argument;
};

// A record's JSON text: far above anything the game stores, far below what a damaged or forged
// file could hold.
constexpr JsonBounds kRecordBounds{8 * 1024 * 1024, kMaxJsonDepth};
// The most a record's file may hold: its text's bound, enciphered (about a third more), with room.
constexpr std::uint64_t kMaxRecordFileBytes = 2 * kRecordBounds.maxBytes;

// The record of a deciphered text: an object within kRecordBounds, else nothing (the file counts
// as one that does not decode). A record beyond the bounds is never written either.
std::optional<nlohmann::json> decodeRecord(std::string_view text);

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
    const SecretText& obtainSaveKey();  // `goToEatingCleaningMoods`
    const SecretText& saveKey() const { return key_; }  // `eatingCleaningMoods`
    // False on a device whose key could not be had this run: no record is written at all, so
    // that the files made with the real key stay as they are.
    bool canWrite();

    // Before a record of the documents folder that does not read is made again: moves the file
    // aside as NAME.damaged, so nothing that could be recovered is lost. The copies of earlier
    // failures stay beside it as NAME.damaged.1 (the one before) and NAME.damaged.2, the newest
    // first in the order of their names; older ones than these give way.
    // True when the name is free now; false when something stays there that must not be written over.
    bool keepDamaged(const std::string& fileName);
    static constexpr const char* kDamagedSuffix = ".damaged";
    static constexpr int kKeptDamaged = 3;
    // The name of the copy kept `age` failures ago (0: the newest).
    static std::string damagedName(const std::string& fileName, int age);

private:
    bool write(const std::string& text, const std::string& fileName, std::optional<Folder> folder);
    std::optional<std::string> read(const std::string& fileName, std::optional<Folder> folder);
    const SecretText& key();

    FileSystem& files_;
    Bridge* bridge_;
    SecretText key_;
    bool keyAsked_ = false;
};

}  // namespace pebble
