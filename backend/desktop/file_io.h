#pragma once
// Plain POSIX file work for the desktop: whole reads, atomic replacement, owner-only folders.
#include <optional>
#include <string>
#include <string_view>

#include "runtime/platform/file_system.h"

namespace pebble {

// Makes dir and its missing parents with mode 0700. True when dir exists as a folder afterwards.
bool makeOwnerDirs(const std::string& dir, std::string* error = nullptr);

std::optional<std::string> readWholeFile(const std::string& path, std::string* error = nullptr);

// Writes the producer's content to a new file beside path, flushes it to disk and renames it over
// path. On any failure the new file is removed and path keeps its old content.
bool writeFileAtomic(const std::string& path, const ContentProducer& produce, std::string* error = nullptr);
bool writeFileAtomic(const std::string& path, std::string_view content, std::string* error = nullptr);

// Whether a file name is one that writeFileAtomic (".NAME.new-XXXXXX") or a download
// (".NAME.part-N") uses while its content is not yet complete.
bool isUnfinishedFileName(std::string_view name);
// Removes the plain files of dir (not its subfolders) whose names are unfinished ones.
void removeLeftoverFiles(const std::string& dir);

// Appends to path, making it with mode 0600 when missing.
bool appendToFile(const std::string& path, std::string_view content, std::string* error = nullptr);

}  // namespace pebble
