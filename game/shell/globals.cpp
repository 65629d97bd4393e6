/*
 * Builds the one Shell on the first call; later calls return the same object.
 */
#include "game/shell/globals.h"

namespace pebble {

Shell& shell() {
    static Shell s;
    return s;
}

}  // namespace pebble
