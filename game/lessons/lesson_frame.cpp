#include "game/lessons/lesson_frame.h"

#include "game/frame/picture_sets.h"
#include "game/menus/menu_calls.h"
#include "game/menus/menu_music.h"
#include "game/shell/globals.h"
#include "runtime/audio/audio.h"
#include "runtime/runtime.h"

namespace pebble {

namespace {
constexpr double headerScale = 0.4;
constexpr double headerInset = 28;
constexpr double arrowScale = 0.5;
constexpr double arrowInset = 30;
const char* const lessonMenu = "edumenu";
}  // namespace

LessonFrame::LessonFrame(LessonFrameInfo info) : info_(std::move(info)) {
    shell().centerX = rt().stage.contentWidth() / 2;
    shell().centerY = rt().stage.contentHeight() / 2;
}

int LessonFrame::numberToLearn() const {
    Json n = rt().scenes.variable("numberToLearn");
    int v = n.is_number() ? n.get<int>() : 1;
    // A number out of range would index nothing; the lesson of the nearest number is shown.
    return v < 1 ? 1 : (v > 9 ? 9 : v);
}

double LessonFrame::contentWidth() const { return rt().stage.contentWidth(); }
double LessonFrame::contentHeight() const { return rt().stage.contentHeight(); }

void LessonFrame::makeFrame() {
    const double w = contentWidth(), h = contentHeight();
    auto action = [this](const std::string& type) {
        if (gone_) return;
        if (type == "home") {
            goToHome();
            return;
        }
        shell().sfx("sfx_redButtons");
        // Every press waits on its own; leaving the step cancels them all.
        replayWait_ = scope().after(lessonReplayWait, [this] {
            if (!gone_) playLessonQuestion();
        });
    };
    const double homeX = info_.home == HomePlace::TopCentre ? shell().centerX : w - headerInset;
    homeButton = newPressButton(nullptr, "main/button/home.png", "main/button/home2.png", "home", homeX, headerInset,
                                headerScale, action);
    if (info_.replay)
        replayButton = newPressButton(nullptr, "main/button/replaysound.png", "main/button/replaysound2.png", "replay",
                                      headerInset, headerInset, headerScale, action);
    if (!info_.nextTo.empty()) {
        next_button = newImage(nullptr, "main/mainmenu/arrow.png");
        next_button->xScale = next_button->yScale = arrowScale;
        next_button->x = w - arrowInset;
        next_button->y = h / 2;
        next_button->setField("name", "next_button");
        next_button->onTap = [this](const TapEvent&) {
            if (!gone_) moveTo(info_.nextTo, true);
            return true;
        };
    }
    if (!info_.backTo.empty()) {
        back_button = newImage(nullptr, "main/mainmenu/arrow.png");
        back_button->xScale = -arrowScale;
        back_button->yScale = arrowScale;
        back_button->x = arrowInset;
        back_button->y = h / 2;
        back_button->setField("name", "back_button");
        back_button->onTap = [this](const TapEvent&) {
            if (!gone_) moveTo(info_.backTo, false);
            return true;
        };
    }
}

void LessonFrame::stackHeader() {
    if (headerStacked_) return;
    headerStacked_ = true;
    for (auto& img : {homeButton.up, homeButton.down, replayButton.up, replayButton.down})
        if (img) view()->insert(img);
}

void LessonFrame::stackArrows() {
    if (arrowsStacked_) return;
    arrowsStacked_ = true;
    for (auto& img : {next_button, back_button})
        if (img) view()->insert(img);
}

void LessonFrame::create(const SceneEvent&) {
    background = newLevelBackground(view(), backgroundPath());
    makeFrame();
    buildContent();
    stackHeader();
    stackArrows();
}

void LessonFrame::show(const SceneEvent& e) {
    if (e.phase != ScenePhase::Did || gone_) return;
    for (const char* step : {"edu1", "edu3", "edu4"})
        if (info_.name != step) rt().scenes.removeScene(step);
    shell().prevScene = info_.prevScene;
    playLessonQuestion();
}

void LessonFrame::hide(const SceneEvent& e) {
    if (e.phase == ScenePhase::Will) {
        // From here on nothing of this step plays a sound or moves the app on.
        scope().cancel(replayWait_);
        narration.stop();
        leaving();
    } else {
        left();
    }
}

void LessonFrame::destroy(const SceneEvent&) {
    gone_ = true;
    scope().cancel(replayWait_);
    // The narration was stopped when the step began to hide; a step removed while on screen
    // lets its clip run out but starts nothing more.
    narration.forget();
}

void LessonFrame::moveTo(const std::string& step, bool forward) {
    shell().sfx("sfx_nextPage");
    rt().scenes.gotoScene(step, SceneChange{forward ? Effect::SlideLeft : Effect::SlideRight, lessonMoveTime});
}

void LessonFrame::goToHome() {
    shell().sfx("sfx_home");
    stopChannel(shell().bgMusicChannel);
    rt().scenes.gotoScene(lessonMenu);
}

}  // namespace pebble
