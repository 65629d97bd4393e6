#pragma once
// `copyFile`: copies a file between folders as raw bytes, printing what went wrong on the console.
#include <optional>
#include <string>

#include "runtime/platform/file_system.h"

namespace pebble {

// The four outcomes, in the order they can happen.
enum class CopyResult {
    NoSource,      // nil: no such source (nothing printed), or it would not open ("File error: ...")
    TargetExists,  // 1: overwrite not asked and the target is there; nothing written
    Failed,        // false: the target would not open ("File error: ..."), "Read error!" or "Write error!"
    Copied,        // 2
};

// No source folder: the resource folder. The target is replaced atomically, so a failed copy
// leaves what was there before.
CopyResult copyFile(FileSystem& files, const std::string& sourceName, std::optional<Folder> sourceFolder,
                    const std::string& targetName, Folder targetFolder, bool overwrite);

}  // namespace pebble
