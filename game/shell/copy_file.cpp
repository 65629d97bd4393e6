#include "game/shell/copy_file.h"

#include "runtime/core/trace.h"

namespace pebble {

CopyResult copyFile(FileSystem& files, const std::string& sourceName, std::optional<Folder> sourceFolder,
                    const std::string& targetName, Folder targetFolder, bool overwrite) {
    Folder from = sourceFolder.value_or(Folder::Resource);
    // The resource folder gives no path for a file it lacks; the user's folders always give one,
    // and then the open fails.
    if (!files.path(from, sourceName)) return CopyResult::NoSource;
    if (from == Folder::Resource && !files.exists(from, sourceName)) return CopyResult::NoSource;
    std::string error;
    if (!files.read(from, sourceName, &error)) {
        consoleLine("File error: " + error);
        return CopyResult::NoSource;
    }
    consoleLine("File found: " + sourceName);

    if (!overwrite && files.exists(targetFolder, targetName)) return CopyResult::TargetExists;

    bool produced = false;
    bool printed = false;
    bool ok = files.writeWith(
        targetFolder, targetName,
        [&](const ChunkWriter& write) {
            produced = true;
            auto content = files.read(from, sourceName);
            if (!content) {
                consoleLine("Read error!");
                printed = true;
                return false;
            }
            if (!write(*content)) {
                consoleLine("Write error!");
                printed = true;
                return false;
            }
            return true;
        },
        &error);
    if (ok) return CopyResult::Copied;
    if (!produced) {
        consoleLine("File error: " + error);
    } else if (!printed) {
        // The content was handed over but could not be made the target (flush or rename).
        consoleLine("Write error!");
    }
    return CopyResult::Failed;
}

}  // namespace pebble
