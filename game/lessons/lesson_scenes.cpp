/*
 * Ties the scene names that the lesson steps use to move between each other to factories that
 * build each step anew.
 */
#include "game/lessons/lesson_scenes.h"

#include "game/lessons/lesson_basket.h"
#include "game/lessons/lesson_presentation.h"
#include "game/lessons/lesson_quiz.h"

namespace pebble {

void registerLessonScenes(Runtime& runtime, Context& context) {
    // The factories keep a reference to the context, so it must outlive them.
    runtime.scenes.registerScene("edu1", [&context] { return std::make_unique<LessonPresentation>(context); });
    runtime.scenes.registerScene("edu3", [&context] { return std::make_unique<LessonBasket>(context); });
    runtime.scenes.registerScene("edu4", [&context] { return std::make_unique<LessonQuiz>(context); });
}

}  // namespace pebble
