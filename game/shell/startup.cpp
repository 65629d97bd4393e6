#include "game/shell/startup.h"

#include "game/shell/globals.h"

namespace pebble {
namespace {
GameServices services;
bool started = false;
}  // namespace

void setGameServices(GameServices s) { services = s; }
const GameServices& gameServices() { return services; }

void runShellStartup(Runtime& runtime) {
    if (started) return;
    started = true;
    Shell& sh = shell();
    sh.bridge = services.bridge;
    sh.simulator = runtime.options.simulator;
    sh.centerX = runtime.area.width / 2.0;
    sh.centerY = runtime.area.height / 2.0;
    sh.isIpad = runtime.area.tablet;
}

}  // namespace pebble
