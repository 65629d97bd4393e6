/*
 * Asks the child to pick the frame that holds the lesson's number of pictures. buildContent works
 * in passes: it builds the three frames from the quiz table, fits the row into the free room,
 * inserts the frames, then measures them again to fill each with a grid from scatterOverFrame.
 * Taps reach onFrameTap with a number from 1 to 3, which either ends the lesson through
 * lessonHandOver or shakes the frame.
 */
#include "game/lessons/lesson_quiz.h"

#include <cmath>

#include "game/frame/pop_in.h"
#include "runtime/runtime.h"

namespace pebble {

namespace {
constexpr double popDelay = 400;
// The frame's rim, as shares of its size: the pictures stand inside it.
constexpr double rimSide = 0.1, rimTop = 0.1, rimBottom = 0.12;
}  // namespace

FrameScatter scatterOverFrame(const Bounds& window, int count, double pictureW, double pictureH, double scale) {
    FrameScatter out;
    // Empty or degenerate input yields scale 0 and no places, and keeps the divisions below away
    // from zero.
    if (count <= 0 || pictureW <= 0 || pictureH <= 0 || scale <= 0 || window.width() <= 0 || window.height() <= 0)
        return out;
    int bestCols = 1;
    double bestFit = -1;
    // Tries every column count and keeps the one that allows the largest scale. Five 20 x 20
    // pictures in a 100 x 80 window fit at 0.8, 1.33, 1.67, 1.25 and 1 for one to five columns, so
    // three columns win.
    for (int cols = 1; cols <= count; ++cols) {
        const int rows = (count + cols - 1) / cols;
        const double fit = std::min(window.width() / (cols * pictureW), window.height() / (rows * pictureH));
        // The small margin keeps rounding noise from deciding a tie; the fewer columns stay.
        if (fit > bestFit + 1e-9) {
            bestFit = fit;
            bestCols = cols;
        }
    }
    out.scale = std::min(scale, bestFit);
    const int rows = (count + bestCols - 1) / bestCols;
    const double cw = window.width() / bestCols, ch = window.height() / rows;
    for (int i = 0; i < count; ++i) {
        const int r = i / bestCols, c = i % bestCols;
        // A short last row is centred under the others.
        const int inRow = r == rows - 1 ? count - r * bestCols : bestCols;
        // Five pictures in three columns 30 wide leave two in the last row; it shifts by 15, so
        // they stand at 30 and 60 from the window's left edge.
        const double rowOffset = (bestCols - inRow) * cw / 2;
        out.places.push_back({window.xMin + rowOffset + cw * (c + 0.5), window.yMin + ch * (r + 0.5)});
    }
    return out;
}

void lessonHandOver(Context& context, int n) {
    context.tags().push("learnedNumber", n);
    // The hand-over values are written before the overlay is shown, so they are already in place
    // when it opens.
    context.handOver().numberToLearn = n;
    context.handOver().isGame = false;
    context.services().scenes().showOverlay("afteredu", SceneChange{Effect::Fade, 100});
    context.feedback().playSfx("sfx_win");
    context.feedback().playPraise();
}

LessonQuiz::LessonQuiz(Context& context)
    : LessonFrame(context, {.name = "edu4", .prevScene = "edu3", .home = HomePlace::TopRight, .replay = true,
                   .backTo = "edu3", .nextTo = ""}) {}

std::string LessonQuiz::backgroundPath() {
    return services().randomInt(1, 2) == 1 ? "education/background/jangal.jpg" : "education/background/darya.jpg";
}

void LessonQuiz::buildContent() {
    n_ = numberToLearn();
    stackHeader();
    const Quiz& quiz = lessonQuizFor(n_);
    const double h = contentHeight();
    std::vector<Bounds> boxes;
    for (int i = 0; i < 3; ++i) {
        const QuizFrame& qf = quiz.frames[static_cast<std::size_t>(i)];
        // Made without a parent: the boxes are needed for the fit first, and the stacking order
        // differs from the order of creation.
        auto f = newImage(services().media(), nullptr, quizFramePicture);
        f->xScale = f->yScale = qf.scale;
        if (qf.byCorner) {
            // It grows out of its corner too.
            f->anchorX = f->anchorY = 0;
        }
        f->x = qf.x;
        f->y = h - qf.up;
        f->setField("name", qf.name);
        f->setField("num", i + 1);
        f->onTap = [this, i](const TapEvent&) {
            onFrameTap(i + 1);
            return true;
        };
        frames_[static_cast<std::size_t>(i)] = f;
        boxes.push_back(f->boundsInParent());
    }
    // The row as a whole, by the frame's rule: kept where it lies on the screen and off the
    // controls, else moved and scaled into the room between them.
    const RoomFit fit = fitToRoom(boxes);
    for (int i = 0; i < 3; ++i) {
        auto& f = frames_[static_cast<std::size_t>(i)];
        const Vec2 p = fit.place(Vec2{f->x, f->y});
        f->x = p.x;
        f->y = p.y;
        f->xScale = f->yScale = f->xScale * fit.scale;
        // Taken after the fit, because the shake is given this x as the frame's resting place.
        restX_[static_cast<std::size_t>(i)] = f->x;
    }
    // Middle, left, right: the side frames lie over the middle one's corners.
    for (int i : {1, 0, 2}) view()->insert(frames_[static_cast<std::size_t>(i)]);
    stackArrows();
    for (int i = 0; i < 3; ++i) {
        const QuizGroup& g = quiz.frames[static_cast<std::size_t>(i)].group;
        auto& f = frames_[static_cast<std::size_t>(i)];
        // Measured again after the fit. A frame 200 wide and 100 high with its corner at 0, 0
        // leaves a window from 20 to 180 across and from 10 to 88 down.
        const Bounds b = f->boundsInParent();
        const Bounds window{b.xMin + b.width() * rimSide, b.yMin + b.height() * rimTop, b.xMax - b.width() * rimSide,
                            b.yMax - b.height() * rimBottom};
        // A turned picture takes the room of its turned box.
        const double rad = g.rotation * 3.14159265358979 / 180;
        const auto [pw0, ph0] = services().media().pictureSize("education/items/" + g.picture);
        // A 100 x 40 picture turned by 70 degrees needs a box of about 72 x 108.
        const double pw = std::fabs(pw0 * std::cos(rad)) + std::fabs(ph0 * std::sin(rad));
        const double ph = std::fabs(pw0 * std::sin(rad)) + std::fabs(ph0 * std::cos(rad));
        // The table's scale shrinks along with the frames, and scatterOverFrame may lower it
        // further but never raises it.
        const FrameScatter scatter = scatterOverFrame(window, g.count, pw, ph, g.scale * fit.scale);
        for (const Vec2& p : scatter.places) {
            auto img = newImage(services().media(), view(), "education/items/" + g.picture);
            img->x = p.x;
            img->y = p.y;
            img->xScale = img->yScale = scatter.scale;
            img->rotation = g.rotation;
            img->setField("name", quiz.frames[static_cast<std::size_t>(i)].name + "Item");
            pictures_.push_back(img);
            popInMenu(scope(), img, popDelay);
        }
        // The same delay as for its pictures, so that a frame and its content start to appear
        // together.
        popInMenu(scope(), f, popDelay);
    }
}

void LessonQuiz::onFrameTap(int index) {
    if (index == lessonQuizFor(n_).correctFrame) {
        lessonHandOver(ctx(), n_);
        return;
    }
    // Taps count frames from 1, like correctFrame, while the arrays count from 0.
    const auto k = static_cast<std::size_t>(index - 1);
    shakes_[k].start(scope(), frames_[k], restX_[k]);
    ctx().feedback().playSfx("sfx_selectWrong");
    ctx().feedback().playWarning();
}

void LessonQuiz::playLessonQuestion() {
    // One sentence in three clips, with the number's clip in the middle: lesson 4 plays "4C.ogg"
    // there.
    narration.play({"sounds/duble/edu/4/kudum daste adade.ogg", "sounds/duble/edu/3/" + std::to_string(n_) + "C.ogg",
                    "sounds/duble/edu/4/ro neshun mide.ogg"});
}

}  // namespace pebble
