/*
 * Builds the services in the order they depend on each other: the settings come first because
 * either kind of control takes its store link from them.
 */
#include "backend/desktop/desktop_platform.h"

#include "backend/desktop/desktop_app_control.h"
#include "backend/desktop/settings_file.h"

namespace pebble {

PlatformServices makePlatformServices(const Options& options, std::function<void()> stopLoop) {
    PlatformServices p;
    EnvLookup env = processEnv();
    p.settings = loadSettings(options, env);
    p.files = std::make_unique<DesktopFileSystem>(resolveFolderRoots(options, executableDir(), env));
    // Done before the files are handed to anyone, since a write in progress has the same kind of
    // name and would be removed too.
    p.files->removeUnfinishedWrites();
    if (options.headless) {
        p.control = std::make_unique<RecordingAppControl>(p.settings.storeDetailsLink, std::move(stopLoop));
    } else {
        p.control = std::make_unique<DesktopAppControl>(p.settings.storeDetailsLink, std::move(stopLoop));
    }
    return p;
}

}  // namespace pebble
