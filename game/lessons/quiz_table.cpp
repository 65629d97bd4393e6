/*
 * Holds the nine quizzes, built once by makeQuizzes through quiz, which adds the frame names and
 * places that the rows leave out. lessonQuizFor hands them out by lesson number.
 */
#include "game/lessons/quiz_table.h"

#include <vector>

namespace pebble {

namespace {

Quiz quiz(int n, int correct, std::array<double, 3> scales, QuizGroup left, QuizGroup middle, QuizGroup right) {
    Quiz q;
    q.correctFrame = correct;
    // Later lessons draw some frames larger, so the middle one moves left and up from lesson 8,
    // and the right one moves left from lesson 5.
    const bool lateMiddle = n >= 8, lateRight = n >= 5;
    q.frames[0] = QuizFrame{"dayereAbi", 100, 130, false, scales[0], std::move(left)};
    q.frames[1] = QuizFrame{"dayereNarenji", lateMiddle ? 178.0 : 190.0, lateMiddle ? 135.0 : 130.0, true, scales[1],
                            std::move(middle)};
    q.frames[2] = QuizFrame{"dayereBanafsh", lateRight ? 400.0 : 420.0, 140, false, scales[2], std::move(right)};
    return q;
}

std::vector<Quiz> makeQuizzes() {
    using G = QuizGroup;
    // In each row the frame named by the second argument, and no other, must have a count equal to
    // the lesson number: lesson 7 has 5, 6 and 7, so 3 is correct.
    return {
        quiz(1, 2, {0.6, 0.6, 0.6}, G{"candy.png", 3, 0.3, 70}, G{"rubah.png", 1, 0.4}, G{"Bastani1.png", 2, 0.3}),
        quiz(2, 3, {0.6, 0.6, 0.6}, G{"Bastani2.png", 3, 0.35}, G{"apple2.png", 1, 0.4}, G{"candy2.png", 2, 0.3}),
        quiz(3, 1, {0.6, 0.6, 0.6}, G{"cake5.png", 3, 0.35}, G{"apple1.png", 4, 0.25}, G{"banana.png", 2, 0.38}),
        quiz(4, 2, {0.6, 0.6, 0.6}, G{"setare.png", 5, 0.3}, G{"pencil.png", 4, 0.4}, G{"watermelon.png", 3, 0.37}),
        quiz(5, 2, {0.7, 0.7, 0.7}, G{"setare.png", 4, 0.35}, G{"gharch1.png", 5, 0.3}, G{"kebrit.png", 6, 0.3}),
        quiz(6, 3, {0.65, 0.65, 0.65}, G{"golabi.png", 4, 0.3}, G{"gharch1.png", 5, 0.3}, G{"kebrit.png", 6, 0.3}),
        quiz(7, 3, {0.65, 0.65, 0.8}, G{"golabi.png", 5, 0.3}, G{"ball1.png", 6, 0.3}, G{"pencil.png", 7, 0.3}),
        quiz(8, 1, {0.65, 0.7, 0.8}, G{"kebrit.png", 8, 0.3}, G{"ball2.png", 6, 0.3}, G{"pencil.png", 7, 0.3}),
        quiz(9, 2, {0.65, 0.7, 0.8}, G{"kebrit.png", 10, 0.3}, G{"ball1.png", 9, 0.3}, G{"pencil.png", 7, 0.3}),
    };
}

}  // namespace

const Quiz& lessonQuizFor(int n) {
    static const std::vector<Quiz> quizzes = makeQuizzes();
    // Out-of-range numbers take the nearest lesson: 0 gives quiz 1 and 12 gives quiz 9.
    if (n < 1) n = 1;
    if (n > 9) n = 9;
    return quizzes[static_cast<std::size_t>(n - 1)];
}

}  // namespace pebble
