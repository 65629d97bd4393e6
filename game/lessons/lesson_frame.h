#pragma once
// The frame of a lesson step: background, header buttons and arrows, the moves between the
// steps, the question once the step is on screen and the step's life cycle. Each step derives
// from it with its own content.
#include <memory>
#include <string>
#include <vector>

#include "game/frame/press_button.h"
#include "game/frame/room_fit.h"
#include "game/lessons/lesson_narration.h"
#include "game/shell/context.h"
#include "runtime/scene/scene.h"

namespace pebble {

enum class HomePlace { TopRight, TopCentre };

struct LessonFrameInfo {
    std::string name;            // "edu1", "edu3", "edu4"
    std::string prevScene;       // where the back key goes from this step
    HomePlace home = HomePlace::TopRight;
    bool replay = false;
    std::string backTo;          // the back arrow's step; empty: no back arrow
    std::string nextTo;          // the next arrow's step; empty: no next arrow
};

inline constexpr double lessonReplayWait = 500;
inline constexpr double lessonMoveTime = 500;

class LessonFrame : public Scene {
public:
    LessonFrame(Context& context, LessonFrameInfo info);

    void create(const SceneEvent&) final;
    void show(const SceneEvent&) final;
    void hide(const SceneEvent&) final;
    void destroy(const SceneEvent&) final;

    // The move of the next arrow, also made by the step itself.
    void moveTo(const std::string& step, bool forward);
    // The home action: the lesson music stops and the lesson menu removes the steps.
    void goToHome();

protected:
    const LessonFrameInfo& info() const { return info_; }
    Context& ctx() const { return ctx_; }
    const Services& services() const { return ctx_.services(); }
    int numberToLearn() const;
    double contentWidth() const;
    double contentHeight() const;

    // The step's own parts. The background is put in first, the content above it; the frame's
    // buttons and arrows are placed by `stackFrame`, which the step calls where its stacking wants
    // them (the frame calls it at the end when the step does not).
    virtual std::string backgroundPath() = 0;
    virtual void buildContent() = 0;
    virtual void playLessonQuestion() {}
    // Before the change on screen of a hide: the step cancels its own waits.
    virtual void leaving() {}
    // After the change on screen of a hide.
    virtual void left() {}

    void stackHeader();
    void stackArrows();

    // The boxes of the header buttons and the arrows, in content units.
    std::vector<Bounds> controlBoxes() const;
    // The frame's one rule for a cluster of the step (its boxes at rest, at the places the step's
    // numbers give): none where they fit, else the move and scale that fits the cluster as a
    // whole into the room between the controls (game/frame/room_fit.h).
    // `alsoAvoid`: the step's own fixed things the cluster keeps off, beside the controls.
    RoomFit fitToRoom(const std::vector<Bounds>& parts, const Bounds* within = nullptr,
                      const std::vector<Bounds>& alsoAvoid = {}) const;

    LessonNarration narration;
    std::shared_ptr<Image> background;
    PressButton homeButton, replayButton;
    std::shared_ptr<Image> next_button, back_button;

private:
    void makeFrame();

    Context& ctx_;
    LessonFrameInfo info_;
    TimerHandle replayWait_;
    bool headerStacked_ = false, arrowsStacked_ = false;
    bool gone_ = false;
};

}  // namespace pebble
