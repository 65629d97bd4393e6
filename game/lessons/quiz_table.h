#pragma once
// The last step's quizzes: for each lesson the three framed groups, their scales and places, and
// which frame holds the lesson's number.
#include <array>
#include <string>

namespace pebble {

struct QuizGroup {
    std::string picture;  // in "education/items/"
    int count = 0;
    double scale = 0.3;
    double rotation = 0;  // each picture's turn, clockwise
};

struct QuizFrame {
    std::string name;     // "dayereAbi", "dayereNarenji", "dayereBanafsh"
    double x = 0;
    double up = 0;        // height above the bottom edge
    bool byCorner = false;  // placed by its top-left corner rather than its centre
    double scale = 0.6;
    QuizGroup group;
};

struct Quiz {
    int correctFrame = 1;  // 1 left, 2 middle, 3 right
    std::array<QuizFrame, 3> frames;
};

inline constexpr const char* quizFramePicture = "education/items/frame1.png";

// The quiz of lesson n, 1 to 9.
const Quiz& lessonQuizFor(int n);

}  // namespace pebble
