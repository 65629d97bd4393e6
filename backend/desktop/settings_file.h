#pragma once
// Finds and reads the settings file: --config FILE, else the user's config folder
// ($XDG_CONFIG_HOME/pebblehop/settings.json), else the shipped defaults.
#include <cstdint>
#include <string>

#include "backend/desktop/desktop_folders.h"
#include "runtime/platform/options.h"
#include "runtime/platform/settings.h"

namespace pebble {

std::string userSettingsPath(const EnvLookup& env);

// A settings file is a page of addresses and switches; anything larger is refused unread.
inline constexpr std::uint64_t kMaxSettingsFileBytes = 1024 * 1024;

// Never fails: what cannot be read is reported on the console (without any value) and the
// defaults stand in for it.
Settings loadSettings(const Options& options, const EnvLookup& env);

}  // namespace pebble
