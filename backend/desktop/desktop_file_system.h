#pragma once
// The folders of FileSystem on a POSIX disk. Writable folders and subfolders are made owner only
// (0700) on first use; written files are owner only (0600).
#include "backend/desktop/desktop_folders.h"
#include "runtime/platform/file_system.h"

namespace pebble {

class DesktopFileSystem : public FileSystem {
public:
    explicit DesktopFileSystem(FolderRoots roots);

    std::string folderPath(Folder folder) override;
    std::optional<std::string> path(Folder folder, std::string_view name) override;
    std::optional<std::string> read(Folder folder, std::string_view name, std::string* error = nullptr) override;
    std::optional<std::string> readAtMost(Folder folder, std::string_view name, std::uint64_t maxBytes,
                                          std::string* error = nullptr) override;
    bool write(Folder folder, std::string_view name, std::string_view content, std::string* error = nullptr) override;
    Publish publish(Folder folder, std::string_view name, std::string_view content,
                    std::string* error = nullptr) override;
    bool writeWith(Folder folder, std::string_view name, const ContentProducer& produce,
                   std::string* error = nullptr) override;
    bool append(Folder folder, std::string_view name, std::string_view content) override;
    bool exists(Folder folder, std::string_view name) override;
    bool present(Folder folder, std::string_view name) override;
    std::optional<std::uint64_t> fileSize(Folder folder, std::string_view name) override;
    bool remove(Folder folder, std::string_view name) override;
    bool rename(Folder folder, std::string_view from, std::string_view to) override;

    // Removes what writes and downloads cut off by a kill left in the writable folders: the new
    // files that were never renamed over their target and the parts of unfinished downloads.
    // Run once at start, before anything writes.
    void removeUnfinishedWrites();

    const FolderRoots& roots() const { return roots_; }

private:
    const std::string& root(Folder folder) const;
    // Path for writing: refuses the resource folder and makes the file's parent folders.
    std::optional<std::string> writablePath(Folder folder, std::string_view name, std::string* error);

    FolderRoots roots_;
};

}  // namespace pebble
