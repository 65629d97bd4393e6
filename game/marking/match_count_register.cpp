#include "game/marking/marking_kinds.h"

namespace pebble {

void registerMatchCountKinds() {}

}  // namespace pebble
