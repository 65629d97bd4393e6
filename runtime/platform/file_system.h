#pragma once
// Whole-file access to the app's folders. Names are relative to their folder and refused when
// they would leave it; the resource folder is read only. Writes replace a file atomically: the
// old content stays readable until the new one is complete on disk.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "runtime/platform/folder.h"

namespace pebble {

// Hands one piece of the new content to the file; false when it could not be written.
using ChunkWriter = std::function<bool(std::string_view chunk)>;
// Produces the whole content through the writer; false aborts the write.
using ContentProducer = std::function<bool(const ChunkWriter& write)>;

class FileSystem {
public:
    virtual ~FileSystem() = default;

    // The folder's absolute path; a writable folder is made (owner only) when missing.
    virtual std::string folderPath(Folder folder) = 0;
    // The absolute path of name in folder, or nullopt when the name would leave the folder.
    virtual std::optional<std::string> path(Folder folder, std::string_view name) = 0;

    // The whole file, or nullopt; error (when given) gets the system's message. Only a regular
    // file reads (a link to one too), and the read never waits on a FIFO or a device.
    virtual std::optional<std::string> read(Folder folder, std::string_view name,
                                            std::string* error = nullptr) = 0;
    // The whole file when it holds at most maxBytes; nothing for a larger one, which is never
    // read into memory.
    virtual std::optional<std::string> readAtMost(Folder folder, std::string_view name, std::uint64_t maxBytes,
                                                  std::string* error = nullptr) {
        auto text = read(folder, name, error);
        if (text && text->size() > maxBytes) {
            if (error) *error = "larger than " + std::to_string(maxBytes) + " bytes";
            return std::nullopt;
        }
        return text;
    }
    virtual bool write(Folder folder, std::string_view name, std::string_view content,
                       std::string* error = nullptr) = 0;
    // Writes a file that must be made once and never replaced: the content is complete before
    // the name appears, and a file already under the name (also one another process published a
    // moment before) is left as it is.
    enum class Publish { Published, Exists, Failed };
    virtual Publish publish(Folder folder, std::string_view name, std::string_view content,
                            std::string* error = nullptr) {
        if (present(folder, name)) return Publish::Exists;
        return write(folder, name, content, error) ? Publish::Published : Publish::Failed;
    }
    virtual bool writeWith(Folder folder, std::string_view name, const ContentProducer& produce,
                           std::string* error = nullptr) = 0;
    // Adds to the end of a file (made owner only when missing): logs, not records.
    virtual bool append(Folder folder, std::string_view name, std::string_view content) = 0;
    // A file that can be read as one (not a folder).
    virtual bool exists(Folder folder, std::string_view name) = 0;
    // Anything at all under the name: a file, also one that cannot be read, a folder, a link. A
    // read that fails on a name that is present is damage, not a first run.
    virtual bool present(Folder folder, std::string_view name) = 0;
    // The size in bytes of a file, or nullopt when it is not there (or not a file).
    virtual std::optional<std::uint64_t> fileSize(Folder folder, std::string_view name) = 0;
    virtual bool remove(Folder folder, std::string_view name) = 0;
    // Renames from to to within the folder, replacing a file already called to.
    virtual bool rename(Folder folder, std::string_view from, std::string_view to) = 0;
};

}  // namespace pebble
