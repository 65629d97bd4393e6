#include "game/puzzles/puzzle_kinds.h"

namespace pebble {

void registerPatternKinds() {}

}  // namespace pebble
