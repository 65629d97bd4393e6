#include "game/scenes.h"

namespace pebble {

void registerGameScenes(Runtime& runtime, GameServices services) {
    // The areas of the game register their scenes here as they land.
    (void)runtime;
    (void)services;
}

}  // namespace pebble
