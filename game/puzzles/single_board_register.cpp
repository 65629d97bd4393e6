#include "game/puzzles/puzzle_kinds.h"

namespace pebble {

void registerSingleBoardKinds() {}

}  // namespace pebble
