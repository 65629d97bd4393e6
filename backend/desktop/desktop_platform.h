#pragma once
// The platform services of one run, made once by main() from the options: folders and files,
// settings, links and exit. Headless runs use the same real files, and links are only reported.
#include <functional>
#include <memory>

#include "backend/desktop/desktop_file_system.h"
#include "runtime/platform/app_control.h"
#include "runtime/platform/options.h"
#include "runtime/platform/settings.h"

namespace pebble {

struct PlatformServices {
    Settings settings;
    std::unique_ptr<DesktopFileSystem> files;
    std::unique_ptr<AppControl> control;
};

// stopLoop is called when the app asks to leave.
PlatformServices makePlatformServices(const Options& options, std::function<void()> stopLoop);

}  // namespace pebble
