#include "game/quizzes/quiz_kinds.h"

namespace pebble {

void registerHandCardKinds() {}

}  // namespace pebble
