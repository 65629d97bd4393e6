/*
 * Registers the counting quizzes through one call, two-panel levels first.
 */
#include "game/quizzes/quiz_kinds.h"

namespace pebble {

void registerQuizKinds() {
    registerTwoPanelPickKind();
    registerHandCardKinds();
}

}  // namespace pebble
