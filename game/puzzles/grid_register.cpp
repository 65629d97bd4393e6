#include "game/puzzles/puzzle_kinds.h"

namespace pebble {

void registerGridKinds() {}

}  // namespace pebble
