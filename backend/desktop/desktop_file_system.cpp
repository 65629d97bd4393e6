/*
 * Turns a folder and a relative name into a disk path and leaves reading and writing of content to
 * the helpers in file_io. Every name passes the check in path(). Calls that change a file go
 * through writablePath(), which also refuses the resource folder and makes missing parents; calls
 * that only look use path() directly. The roots are set once in the constructor.
 */
#include "backend/desktop/desktop_file_system.h"

#include <sys/stat.h>
#include <unistd.h>

#include "backend/desktop/file_io.h"
#include "runtime/platform/safe_name.h"

namespace pebble {

DesktopFileSystem::DesktopFileSystem(FolderRoots roots) : roots_(std::move(roots)) {}

const std::string& DesktopFileSystem::root(Folder folder) const {
    switch (folder) {
        case Folder::Resource: return roots_.resource;
        case Folder::Documents: return roots_.documents;
        case Folder::Caches: return roots_.caches;
        case Folder::Temporary: break;
    }
    return roots_.temporary;
}

std::string DesktopFileSystem::folderPath(Folder folder) {
    const std::string& dir = root(folder);
    // The resource folder is only read, so it is not created here. The result for the others is
    // not passed on; a folder that could not be made shows up when the file itself is opened.
    if (folder != Folder::Resource) makeOwnerDirs(dir);
    return dir;
}

std::optional<std::string> DesktopFileSystem::path(Folder folder, std::string_view name) {
    if (!isSafeRelativeName(name)) return std::nullopt;
    return folderPath(folder) + "/" + std::string(name);
}

std::optional<std::string> DesktopFileSystem::writablePath(Folder folder, std::string_view name,
                                                           std::string* error) {
    if (folder == Folder::Resource) {
        // Callers that pass no error pointer, such as append() and remove(), just get an empty
        // result.
        if (error) *error = "the resource folder is read only";
        return std::nullopt;
    }
    auto p = path(folder, name);
    if (!p) {
        if (error) *error = "refused file name";
        return std::nullopt;
    }
    // path() has made only the root, so subfolders in the name are made here. For "saves/a/1.json"
    // the last slash is at 7 and "saves/a" is made under the root; a name without a slash needs
    // nothing more.
    auto slash = name.find_last_of('/');
    if (slash != std::string_view::npos &&
        !makeOwnerDirs(root(folder) + "/" + std::string(name.substr(0, slash)), error)) {
        return std::nullopt;
    }
    return p;
}

std::optional<std::string> DesktopFileSystem::read(Folder folder, std::string_view name, std::string* error) {
    auto p = path(folder, name);
    if (!p) {
        if (error) *error = "refused file name";
        return std::nullopt;
    }
    return readWholeFile(*p, error);
}

std::optional<std::string> DesktopFileSystem::readAtMost(Folder folder, std::string_view name, std::uint64_t maxBytes,
                                                         std::string* error) {
    auto p = path(folder, name);
    if (!p) {
        if (error) *error = "refused file name";
        return std::nullopt;
    }
    return readWholeFile(*p, error, maxBytes);
}

FileSystem::Publish DesktopFileSystem::publish(Folder folder, std::string_view name, std::string_view content,
                                               std::string* error) {
    auto p = writablePath(folder, name, error);
    if (!p) return Publish::Failed;
    // Exists is kept apart from Failed so that a caller can tell a name already taken from a disk
    // error.
    switch (publishFileOnce(*p, content, error)) {
        case PublishResult::Published: return Publish::Published;
        case PublishResult::Exists: return Publish::Exists;
        case PublishResult::Failed: break;
    }
    return Publish::Failed;
}

bool DesktopFileSystem::write(Folder folder, std::string_view name, std::string_view content,
                              std::string* error) {
    auto p = writablePath(folder, name, error);
    // When the path is refused, writablePath() has already filled error and nothing is written.
    return p && writeFileAtomic(*p, content, error);
}

bool DesktopFileSystem::writeWith(Folder folder, std::string_view name, const ContentProducer& produce,
                                  std::string* error) {
    auto p = writablePath(folder, name, error);
    return p && writeFileAtomic(*p, produce, error);
}

bool DesktopFileSystem::append(Folder folder, std::string_view name, std::string_view content) {
    auto p = writablePath(folder, name, nullptr);
    return p && appendToFile(*p, content);
}

bool DesktopFileSystem::exists(Folder folder, std::string_view name) {
    auto p = path(folder, name);
    struct stat st {};
    // stat follows links, so a link to a regular file counts, while a folder or a dangling link
    // does not.
    return p && ::stat(p->c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

bool DesktopFileSystem::present(Folder folder, std::string_view name) {
    auto p = path(folder, name);
    struct stat st {};
    // lstat looks at the entry itself, so a folder or a dangling link is present here even though
    // exists() says false.
    return p && ::lstat(p->c_str(), &st) == 0;
}

std::optional<std::uint64_t> DesktopFileSystem::fileSize(Folder folder, std::string_view name) {
    auto p = path(folder, name);
    struct stat st {};
    // An empty file gives 0; nullopt means a refused name, no such file, or something that is not
    // a regular file.
    if (!p || ::stat(p->c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return std::nullopt;
    return static_cast<std::uint64_t>(st.st_size);
}

bool DesktopFileSystem::remove(Folder folder, std::string_view name) {
    auto p = writablePath(folder, name, nullptr);
    return p && ::unlink(p->c_str()) == 0;
}

bool DesktopFileSystem::rename(Folder folder, std::string_view from, std::string_view to) {
    auto source = writablePath(folder, from, nullptr);
    // Resolving the target also makes its parent folders, without which the rename into a new
    // subfolder would fail. A file already at the target is replaced.
    auto target = writablePath(folder, to, nullptr);
    return source && target && ::rename(source->c_str(), target->c_str()) == 0;
}

void DesktopFileSystem::removeUnfinishedWrites() {
    // Uses root() and not folderPath(), so clearing does not create folders; one that cannot be
    // opened is skipped.
    for (Folder f : {Folder::Documents, Folder::Caches, Folder::Temporary}) removeLeftoverFiles(root(f));
}

}  // namespace pebble
