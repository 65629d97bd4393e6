#pragma once
// The bridge of the run environment: none in the development simulator (nullptr: callers test
// the run environment and never call it), the recording bridge headless, the desktop bridge in
// the window.
#include <memory>

#include "game/bridge/bridge.h"
#include "runtime/platform/app_control.h"
#include "runtime/platform/file_system.h"
#include "runtime/platform/options.h"
#include "runtime/platform/settings.h"

namespace pebble {

std::unique_ptr<Bridge> makeBridge(const Options& options, const Settings& settings, FileSystem& files,
                                   AppControl& control);

}  // namespace pebble
