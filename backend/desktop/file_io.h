#pragma once
// Plain POSIX file work for the desktop: whole reads, atomic replacement, owner-only folders.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "runtime/platform/file_system.h"

namespace pebble {

// Makes dir and its missing parents with mode 0700. True when dir exists as a folder afterwards.
bool makeOwnerDirs(const std::string& dir, std::string* error = nullptr);

// The most any whole read takes into memory unless the caller sets less.
inline constexpr std::uint64_t kMaxWholeRead = 64ull * 1024 * 1024;

// The whole content of a regular file (a link to one reads too) of at most maxBytes. The file is
// opened without blocking and judged once open, so a FIFO, a device or a folder in its place is
// refused at once, and a file that grows past the cap while it is read is refused too.
std::optional<std::string> readWholeFile(const std::string& path, std::string* error = nullptr,
                                         std::uint64_t maxBytes = kMaxWholeRead);

// Writes the producer's content to a new file beside path, flushes it to disk and renames it over
// path. On any failure the new file is removed and path keeps its old content.
bool writeFileAtomic(const std::string& path, const ContentProducer& produce, std::string* error = nullptr);
bool writeFileAtomic(const std::string& path, std::string_view content, std::string* error = nullptr);

// Writes content whole under a new name beside path, flushes it to disk, then gives it the name
// path only when no file has that name yet: two writers racing for the same path never replace
// each other, and the one that comes second finds the first one's complete file there.
enum class PublishResult { Published, Exists, Failed };
PublishResult publishFileOnce(const std::string& path, std::string_view content, std::string* error = nullptr);

// Whether a file name is one that writeFileAtomic (".NAME.new-XXXXXX") or a download
// (".NAME.part-N") uses while its content is not yet complete.
bool isUnfinishedFileName(std::string_view name);
// Removes the plain files of dir (not its subfolders) whose names are unfinished ones.
void removeLeftoverFiles(const std::string& dir);

// Appends to path, making it with mode 0600 when missing; only to a regular file, and never
// waiting on one that is not (a FIFO nobody reads).
bool appendToFile(const std::string& path, std::string_view content, std::string* error = nullptr);

}  // namespace pebble
