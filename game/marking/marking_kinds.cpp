/*
 * Registers the marking level kinds, one group after another.
 */
#include "game/marking/marking_kinds.h"

namespace pebble {

void registerMarkingKinds() {
    registerChartKinds();
    registerMatchCountKinds();
    registerCountPairKind();
}

}  // namespace pebble
