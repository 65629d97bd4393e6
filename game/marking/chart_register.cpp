#include "game/marking/marking_kinds.h"

namespace pebble {

void registerChartKinds() {}

}  // namespace pebble
