#include "game/lessons/lesson_scenes.h"

#include "game/lessons/lesson_basket.h"
#include "game/lessons/lesson_presentation.h"
#include "game/lessons/lesson_quiz.h"

namespace pebble {

void registerLessonScenes(Runtime& runtime) {
    runtime.scenes.registerScene("edu1", [] { return std::make_unique<LessonPresentation>(); });
    runtime.scenes.registerScene("edu3", [] { return std::make_unique<LessonBasket>(); });
    runtime.scenes.registerScene("edu4", [] { return std::make_unique<LessonQuiz>(); });
}

}  // namespace pebble
