#include "game/scenes.h"

#include "game/shell/startup.h"

namespace pebble {

void registerGameScenes(Runtime& runtime, GameServices services) {
    setGameServices(services);
    // The areas of the game register their scenes here as they land.
    (void)runtime;
}

}  // namespace pebble
