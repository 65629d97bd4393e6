#include "game/marking/marking_kinds.h"

namespace pebble {

void registerCountPairKind() {}

}  // namespace pebble
