#include "game/quizzes/quiz_kinds.h"

namespace pebble {

void registerTwoPanelPickKind() {}

}  // namespace pebble
