#include "backend/desktop/file_io.h"

#include <dirent.h>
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

std::optional<std::string> readWholeFile(const std::string& path, std::string* error) {
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        setError(error, path, errno);
        return std::nullopt;
    }
    struct stat st {};
    if (::fstat(fd, &st) == 0 && S_ISDIR(st.st_mode)) {
        ::close(fd);
        setError(error, path, EISDIR);
        return std::nullopt;
    }
    std::string out;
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
        out.append(buf, static_cast<std::size_t>(n));
    }
    ::close(fd);
    return out;
}

bool writeFileAtomic(const std::string& path, const ContentProducer& produce, std::string* error) {
    std::string dir = parentOf(path);
    std::string base = path.substr(path.find_last_of('/') == std::string::npos ? 0 : path.find_last_of('/') + 1);
    // Same folder, so the rename never crosses a file system; a dot name keeps it out of listings.
    std::string pattern = dir + "/." + base + ".new-XXXXXX";
    std::vector<char> name(pattern.begin(), pattern.end());
    name.push_back('\0');
    int fd = ::mkstemp(name.data());  // mode 0600
    if (fd < 0) {
        setError(error, path, errno);
        return false;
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
        return false;
    }
    if (::rename(tmp.c_str(), path.c_str()) != 0) {
        err = errno;
        ::unlink(tmp.c_str());
        setError(error, path, err);
        return false;
    }
    // The rename itself reaches the disk with the folder's entry.
    int dfd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dfd >= 0) {
        ::fsync(dfd);
        ::close(dfd);
    }
    return true;
}

bool writeFileAtomic(const std::string& path, std::string_view content, std::string* error) {
    return writeFileAtomic(
        path, [&](const ChunkWriter& write) { return write(content); }, error);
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
    int fd = ::open(path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0600);
    if (fd < 0) {
        setError(error, path, errno);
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
