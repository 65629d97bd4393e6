#include "backend/desktop/file_io.h"

#include <dirent.h>
#include <stdio.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <cstring>
#include <vector>

namespace pebble {
namespace {

void setError(std::string* error, const std::string& what, int err) {
    if (error) *error = what + ": " + std::strerror(err);
}

bool writeAll(int fd, std::string_view data) {
    while (!data.empty()) {
        ssize_t n = ::write(fd, data.data(), data.size());
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        data.remove_prefix(static_cast<std::size_t>(n));
    }
    return true;
}

std::string parentOf(const std::string& path) {
    auto slash = path.find_last_of('/');
    if (slash == std::string::npos) return ".";
    if (slash == 0) return "/";
    return path.substr(0, slash);
}

}  // namespace

bool makeOwnerDirs(const std::string& dir, std::string* error) {
    if (dir.empty()) {
        if (error) *error = "no folder";
        return false;
    }
    struct stat st {};
    if (::stat(dir.c_str(), &st) == 0) {
        if (S_ISDIR(st.st_mode)) return true;
        if (error) *error = dir + ": not a folder";
        return false;
    }
    std::string parent = parentOf(dir);
    if (parent != dir && !makeOwnerDirs(parent, error)) return false;
    if (::mkdir(dir.c_str(), 0700) != 0 && errno != EEXIST) {
        setError(error, dir, errno);
        return false;
    }
    return true;
}

std::optional<std::string> readWholeFile(const std::string& path, std::string* error, std::uint64_t maxBytes) {
    // Without O_NONBLOCK the open of a FIFO waits for a writer that never comes.
    int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        setError(error, path, errno);
        return std::nullopt;
    }
    struct stat st {};
    if (::fstat(fd, &st) != 0) {
        int err = errno;
        ::close(fd);
        setError(error, path, err);
        return std::nullopt;
    }
    if (!S_ISREG(st.st_mode)) {
        ::close(fd);
        if (S_ISDIR(st.st_mode)) setError(error, path, EISDIR);
        else if (error) *error = path + ": not a regular file";
        return std::nullopt;
    }
    if (static_cast<std::uint64_t>(st.st_size) > maxBytes) {
        ::close(fd);
        if (error) *error = path + ": larger than " + std::to_string(maxBytes) + " bytes";
        return std::nullopt;
    }
    std::string out;
    out.reserve(static_cast<std::size_t>(st.st_size));
    char buf[65536];
    while (true) {
        ssize_t n = ::read(fd, buf, sizeof buf);
        if (n < 0) {
            if (errno == EINTR) continue;
            int err = errno;
            ::close(fd);
            setError(error, path, err);
            return std::nullopt;
        }
        if (n == 0) break;
        // A file that grows while it is read is held to the same cap.
        if (out.size() + static_cast<std::size_t>(n) > maxBytes) {
            ::close(fd);
            if (error) *error = path + ": larger than " + std::to_string(maxBytes) + " bytes";
            return std::nullopt;
        }
        out.append(buf, static_cast<std::size_t>(n));
    }
    ::close(fd);
    return out;
}

namespace {

std::string baseOf(const std::string& path) {
    auto slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

void syncFolder(const std::string& dir) {
    int dfd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dfd >= 0) {
        ::fsync(dfd);
        ::close(dfd);
    }
}

// The producer's content in a new file beside path, flushed to disk: its name, or nothing (and
// no file) on any failure.
std::optional<std::string> writeNewFile(const std::string& path, const ContentProducer& produce, std::string* error) {
    // Same folder, so the rename never crosses a file system; a dot name keeps it out of listings.
    std::string pattern = parentOf(path) + "/." + baseOf(path) + ".new-XXXXXX";
    std::vector<char> name(pattern.begin(), pattern.end());
    name.push_back('\0');
    int fd = ::mkstemp(name.data());  // mode 0600
    if (fd < 0) {
        setError(error, path, errno);
        return std::nullopt;
    }
    std::string tmp(name.data());
    int err = 0;
    bool ok = produce([&](std::string_view chunk) {
        if (err) return false;
        if (!writeAll(fd, chunk)) {
            err = errno ? errno : EIO;
            return false;
        }
        return true;
    });
    if (ok && !err && ::fsync(fd) != 0) err = errno;
    if (::close(fd) != 0 && !err) err = errno;
    if (!ok || err) {
        ::unlink(tmp.c_str());
        if (err) setError(error, path, err);
        else if (error) *error = path + ": write abandoned";
        return std::nullopt;
    }
    return tmp;
}

// One try; renameErr gets the errno of a failed rename (0 otherwise).
bool writeFileAtomicOnce(const std::string& path, const ContentProducer& produce, std::string* error, int& renameErr) {
    renameErr = 0;
    auto tmp = writeNewFile(path, produce, error);
    if (!tmp) return false;
    if (::rename(tmp->c_str(), path.c_str()) != 0) {
        renameErr = errno;
        ::unlink(tmp->c_str());
        setError(error, path, renameErr);
        return false;
    }
    // The rename itself reaches the disk with the folder's entry.
    syncFolder(parentOf(path));
    return true;
}

}  // namespace

bool writeFileAtomic(const std::string& path, const ContentProducer& produce, std::string* error) {
    int renameErr = 0;
    return writeFileAtomicOnce(path, produce, error, renameErr);
}

PublishResult publishFileOnce(const std::string& path, std::string_view content, std::string* error) {
    // Another start of the game clears the unfinished files of the folder as it begins, and may
    // take the new file away before its link is made: then it is written again.
    for (int attempt = 0;; ++attempt) {
        auto tmp = writeNewFile(
            path, [&](const ChunkWriter& write) { return write(content); }, error);
        if (!tmp) return PublishResult::Failed;
        // link() gives the complete file its name only where the name is free.
        int rc = ::link(tmp->c_str(), path.c_str());
        int err = rc == 0 ? 0 : errno;
        if (rc != 0 && (err == EPERM || err == EOPNOTSUPP || err == ENOSYS)) {
            // A file system without hard links: a rename that also refuses to replace.
            rc = ::renameat2(AT_FDCWD, tmp->c_str(), AT_FDCWD, path.c_str(), RENAME_NOREPLACE);
            err = rc == 0 ? 0 : errno;
        }
        ::unlink(tmp->c_str());  // gone already after the rename; the link keeps the content
        if (rc == 0) {
            syncFolder(parentOf(path));
            return PublishResult::Published;
        }
        if (err == EEXIST) return PublishResult::Exists;
        if (err == ENOENT && attempt < 4) continue;
        setError(error, path, err);
        return PublishResult::Failed;
    }
}

bool writeFileAtomic(const std::string& path, std::string_view content, std::string* error) {
    // Another start of the game clears the unfinished files of the folder as it begins, and may
    // take the new file away before its rename: a content at hand is then written again.
    int renameErr = 0;
    for (int attempt = 0; attempt < 4; ++attempt) {
        if (writeFileAtomicOnce(
                path, [&](const ChunkWriter& write) { return write(content); }, error, renameErr))
            return true;
        if (renameErr != ENOENT) return false;
    }
    return false;
}

bool isUnfinishedFileName(std::string_view name) {
    auto tail = [&](std::string_view mark, std::size_t minLength, std::size_t maxLength, auto allowed) {
        auto at = name.rfind(mark);
        if (at == std::string_view::npos || at < 2) return false;  // "." and at least one character
        std::string_view rest = name.substr(at + mark.size());
        if (rest.size() < minLength || rest.size() > maxLength) return false;
        for (char c : rest)
            if (!allowed(static_cast<unsigned char>(c))) return false;
        return true;
    };
    if (name.size() < 2 || name[0] != '.') return false;
    return tail(".new-", 6, 6, [](unsigned char c) { return std::isalnum(c) != 0; }) ||
           tail(".part-", 1, 10, [](unsigned char c) { return std::isdigit(c) != 0; });
}

void removeLeftoverFiles(const std::string& dir) {
    DIR* d = ::opendir(dir.c_str());
    if (!d) return;
    while (const dirent* e = ::readdir(d)) {
        if (!isUnfinishedFileName(e->d_name)) continue;
        std::string path = dir + "/" + e->d_name;
        struct stat st {};
        if (::lstat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode)) ::unlink(path.c_str());
    }
    ::closedir(d);
}

bool appendToFile(const std::string& path, std::string_view content, std::string* error) {
    int fd = ::open(path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_NONBLOCK | O_CLOEXEC, 0600);
    if (fd < 0) {
        setError(error, path, errno);
        return false;
    }
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        if (error) *error = path + ": not a regular file";
        return false;
    }
    bool ok = writeAll(fd, content);
    int err = ok ? 0 : errno;
    if (::close(fd) != 0 && ok) {
        ok = false;
        err = errno;
    }
    if (!ok) setError(error, path, err);
    return ok;
}

}  // namespace pebble
