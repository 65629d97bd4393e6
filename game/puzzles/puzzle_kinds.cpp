/*
 * Registers the three groups of puzzle kinds in one call.
 */
#include "game/puzzles/puzzle_kinds.h"

namespace pebble {

void registerPuzzleKinds() {
    registerGridKinds();
    registerPatternKinds();
    registerSingleBoardKinds();
}

}  // namespace pebble
