#pragma once
// The last step of a lesson, "edu4": three framed groups, one holding the lesson's number. The
// right pick ends the lesson with the overlay; a wrong one shakes its frame and warns.
#include <array>
#include <memory>
#include <vector>

#include "game/lessons/frame_shake.h"
#include "game/lessons/lesson_frame.h"
#include "game/lessons/quiz_table.h"

namespace pebble {

// Where each picture of a group of `count` stands, spread over a frame's box so that none hides
// another: the grid of cells that lets the pictures be largest.
std::vector<Vec2> scatterOverFrame(const Bounds& inner, int count, double pictureW, double pictureH);

// The end of a lesson: the push tag, the scene variables, the overlay, the win sound and praise.
void lessonHandOver(Context& context, int n);

class LessonQuiz : public LessonFrame {
public:
    explicit LessonQuiz(Context& context);

protected:
    std::string backgroundPath() override;
    void buildContent() override;
    void playLessonQuestion() override;

private:
    void onFrameTap(int index);

    int n_ = 1;
    std::array<std::shared_ptr<Image>, 3> frames_;
    std::array<double, 3> restX_{};
    std::array<FrameShake, 3> shakes_;
    std::vector<std::shared_ptr<Image>> pictures_;
};

}  // namespace pebble
