/*
 * Works out the four folder roots from the options, the environment and the place of the binary.
 * It only builds strings and creates no folder. Variables are read through the EnvLookup passed
 * in, so a caller decides what environment is seen.
 */
#include "backend/desktop/desktop_folders.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>

namespace pebble {
namespace {

std::string absolute(const std::string& path) {
    std::error_code ec;
    auto abs = std::filesystem::absolute(path, ec);
    // Normalizing works on the text alone and does not follow links: "/a/b/../c" becomes "/a/c".
    // If the current folder cannot be told, the path stays as given.
    return ec ? path : abs.lexically_normal().string();
}

// Lets callers append "/name" without doubling the slash: "/data//" becomes "/data", while "/"
// alone is kept.
std::string trimSlash(std::string path) {
    while (path.size() > 1 && path.back() == '/') path.pop_back();
    return path;
}

}  // namespace

EnvLookup processEnv() {
    return [](const std::string& name) -> std::optional<std::string> {
        const char* v = std::getenv(name.c_str());
        if (!v) return std::nullopt;
        return std::string(v);
    };
}

std::string homeFolder(const EnvLookup& env) {
    if (auto h = env("HOME"); h && !h->empty() && h->front() == '/') return trimSlash(*h);
    if (const passwd* pw = ::getpwuid(::getuid()); pw && pw->pw_dir && pw->pw_dir[0] == '/') {
        return trimSlash(pw->pw_dir);
    }
    // No home at all: a private folder under /tmp, made owner only on first use.
    return "/tmp/pebblehop-" + std::to_string(::getuid());
}

std::string xdgFolder(const EnvLookup& env, const std::string& variable, const std::string& fallback) {
    // Relative values are invalid and ignored.
    if (auto v = env(variable); v && !v->empty() && v->front() == '/') return trimSlash(*v);
    return homeFolder(env) + "/" + fallback;
}

FolderRoots resolveFolderRoots(const Options& options, const std::string& exeDir, const EnvLookup& env) {
    FolderRoots r;
    r.resource = trimSlash(absolute(options.resourcesDir.empty() ? exeDir + "/resources" : options.resourcesDir));
    // A data folder replaces all the user folders at once: "/x" gives "/x/documents", "/x/caches"
    // and "/x/tmp", whatever the XDG variables say.
    if (!options.dataDir.empty()) {
        std::string base = trimSlash(absolute(options.dataDir));
        r.documents = base + "/documents";
        r.caches = base + "/caches";
        r.temporary = base + "/tmp";
        return r;
    }
    r.documents = xdgFolder(env, "XDG_DATA_HOME", ".local/share") + "/pebblehop/documents";
    r.caches = xdgFolder(env, "XDG_CACHE_HOME", ".cache") + "/pebblehop";
    // This variable has no fallback under the home folder, so xdgFolder() does not fit; without it
    // the temporary files go inside the caches.
    if (auto run = env("XDG_RUNTIME_DIR"); run && !run->empty() && run->front() == '/') {
        r.temporary = trimSlash(*run) + "/pebblehop";
    } else {
        r.temporary = r.caches + "/tmp";
    }
    return r;
}

std::string executableDir() {
    std::error_code ec;
    // The link names the running binary itself, so the result does not depend on the working
    // folder or on how the program was called.
    auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (ec) return ".";
    return exe.parent_path().string();
}

}  // namespace pebble
