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

// Where the pictures of a group stand over a frame's window, and at what scale, so that no two
// boxes meet and each can be seen and counted: the grid of rows and columns that lets them be
// largest, each centred in its cell, a short last row centred under the others. `pictureW` x
// `pictureH` is one picture's box at scale 1; the group keeps `scale` where its pictures stand
// apart at it inside the window, else it takes the largest scale at which they do.
struct FrameScatter {
    double scale = 0;
    std::vector<Vec2> places;
};
FrameScatter scatterOverFrame(const Bounds& window, int count, double pictureW, double pictureH, double scale);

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
