#include "game/shell/shell_scenes.h"

namespace pebble {

void registerShellScenes(Runtime& runtime) { (void)runtime; }

}  // namespace pebble
