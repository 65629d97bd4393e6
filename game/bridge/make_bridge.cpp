/*
 * Chooses the bridge by run mode; the simulator is tested first, so it gets no bridge even when
 * headless is set too.
 */
#include "game/bridge/make_bridge.h"

#include "game/bridge/desktop_bridge.h"
#include "game/bridge/recording_bridge.h"

namespace pebble {

std::unique_ptr<Bridge> makeBridge(const Options& options, const Settings& settings, FileSystem& files,
                                   AppControl& control) {
    if (options.simulator) return nullptr;
    // Only the key material is taken from the settings here.
    if (options.headless) return std::make_unique<RecordingBridge>(options, settings.saveKeyMaterial, files);
    return std::make_unique<DesktopBridge>(options, settings, files, control);
}

}  // namespace pebble
