#include "game/scenes.h"

#include "game/shell/startup.h"

#include "game/frame/level_scenes.h"

namespace pebble {

void registerGameScenes(Runtime& runtime, GameServices services) {
    setGameServices(services);
    // The areas of the game register their scenes here as they land.
    registerLevelScenes(runtime);
}

}  // namespace pebble
