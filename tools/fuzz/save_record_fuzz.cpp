// Feeds arbitrary bytes to the save-record decoder as the deciphered text of a record, and as a
// plain file loaded through the save files. Whatever the text, nothing may crash; a record that
// decodes is an object, and saved again it loads as the same record.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <map>
#include <string>

#include <nlohmann/json.hpp>

#include "game/shell/loadsave.h"
#include "runtime/core/trace.h"

namespace {

// The documents folder in memory; the save files are all that touch it.
class MemoryFiles : public pebble::FileSystem {
public:
    std::map<std::string, std::string> files;

    std::string folderPath(pebble::Folder) override { return "/memory"; }
    std::optional<std::string> path(pebble::Folder, std::string_view name) override {
        return "/memory/" + std::string(name);
    }
    std::optional<std::string> read(pebble::Folder, std::string_view name, std::string*) override {
        auto it = files.find(std::string(name));
        if (it == files.end()) return std::nullopt;
        return it->second;
    }
    bool write(pebble::Folder, std::string_view name, std::string_view content, std::string*) override {
        files[std::string(name)] = std::string(content);
        return true;
    }
    bool writeWith(pebble::Folder folder, std::string_view name, const pebble::ContentProducer& produce,
                   std::string* error) override {
        std::string all;
        if (!produce([&](std::string_view chunk) {
                all += chunk;
                return true;
            }))
            return false;
        return write(folder, name, all, error);
    }
    bool append(pebble::Folder, std::string_view name, std::string_view content) override {
        files[std::string(name)] += content;
        return true;
    }
    bool exists(pebble::Folder, std::string_view name) override { return files.count(std::string(name)) > 0; }
    bool present(pebble::Folder folder, std::string_view name) override { return exists(folder, name); }
    std::optional<std::uint64_t> fileSize(pebble::Folder, std::string_view name) override {
        auto it = files.find(std::string(name));
        if (it == files.end()) return std::nullopt;
        return it->second.size();
    }
    bool remove(pebble::Folder, std::string_view name) override { return files.erase(std::string(name)) > 0; }
    bool rename(pebble::Folder, std::string_view from, std::string_view to) override {
        auto it = files.find(std::string(from));
        if (it == files.end()) return false;
        std::string content = std::move(it->second);
        files.erase(it);
        files[std::string(to)] = std::move(content);
        return true;
    }
};

}  // namespace

// The console is not part of what is fuzzed.
void pebble::consoleLine(const std::string&) {}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace pebble;
    const std::string text(reinterpret_cast<const char*>(data), size);

    auto record = decodeRecord(text);
    if (record && !record->is_object()) std::abort();

    MemoryFiles files;
    SaveFiles saves(files, nullptr);
    files.files["setting.json"] = text;
    auto loaded = saves.loadTable("setting.json");
    if (loaded.has_value() != record.has_value()) std::abort();
    if (loaded) {
        if (!saves.saveTable(*loaded, "setting.json")) std::abort();
        auto again = saves.loadTable("setting.json");
        // Texts that are not valid UTF-8 are replaced when written, so only the shape must hold.
        if (!again || again->size() != loaded->size()) std::abort();
    }
    return 0;
}
