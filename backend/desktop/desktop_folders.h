#pragma once
// Where the four folders are on the desktop: the resource folder beside the binary (or
// --resources), the XDG folders for the user's files, or all of them under --data-dir.
#include <functional>
#include <optional>
#include <string>

#include "runtime/platform/options.h"

namespace pebble {

struct FolderRoots {
    std::string resource;
    std::string documents;
    std::string caches;
    std::string temporary;
};

// Reads one environment variable; nullopt when unset. Tests pass their own.
using EnvLookup = std::function<std::optional<std::string>(const std::string& name)>;
EnvLookup processEnv();

// The user's home: $HOME, else the password database's entry.
std::string homeFolder(const EnvLookup& env);
// An XDG base folder: the variable when it holds an absolute path, else home + fallback.
std::string xdgFolder(const EnvLookup& env, const std::string& variable, const std::string& fallback);

FolderRoots resolveFolderRoots(const Options& options, const std::string& executableDir,
                               const EnvLookup& env);

// The folder of the running binary ("." when it cannot be told).
std::string executableDir();

}  // namespace pebble
