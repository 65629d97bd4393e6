#include "game/scenes.h"

namespace pebble {

void registerGameScenes(Runtime& runtime) {
    (void)runtime;  // the areas of the game register their scenes here as they land
}

}  // namespace pebble
