/*
 * Gives the lesson steps a common life cycle and common controls. create builds the background,
 * the buttons and then the derived step's content; show starts the question once the step is fully
 * on screen; hide silences it and lets the step cancel its own waits. The buttons and the derived
 * step share moveTo for changing steps. gone_, set in destroy, turns late button callbacks into
 * nothing.
 */
#include "game/lessons/lesson_frame.h"

#include "game/frame/frame_controls.h"
#include "game/frame/picture_sets.h"
#include "game/shell/music.h"
#include "game/shell/sounds.h"
#include "runtime/audio/audio.h"
#include "runtime/runtime.h"

namespace pebble {

namespace {
const char* const lessonMenu = "edumenu";
}  // namespace

LessonFrame::LessonFrame(Context& context, LessonFrameInfo info)
    : narration(context.services().audio()), ctx_(context), info_(std::move(info)) {}

// The result is from 1 to 9: a handed-over 0 gives 1 and 12 gives 9.
int LessonFrame::numberToLearn() const {
    int v = ctx_.handOver().numberToLearn;
    // A number out of range would index nothing; the lesson of the nearest number is shown.
    return v < 1 ? 1 : (v > 9 ? 9 : v);
}

double LessonFrame::contentWidth() const { return services().contentWidth(); }
double LessonFrame::contentHeight() const { return services().contentHeight(); }

void LessonFrame::makeFrame() {
    const double w = contentWidth();
    // One handler serves both header buttons: the type "home" leaves the lesson, and any other
    // type counts as replay.
    auto action = [this](const std::string& type) {
        if (gone_) return;
        if (type == "home") {
            goToHome();
            return;
        }
        ctx_.feedback().playSfx("sfx_redButtons");
        // Every press waits on its own; leaving the step cancels them all.
        replayWait_ = scope().after(lessonReplayWait, [this] {
            if (!gone_) playLessonQuestion();
        });
    };
    const double homeX = info_.home == HomePlace::TopCentre ? services().area().centerX() : w - headerInset;
    homeButton = newHomeButton(services(), nullptr, homeX, action);
    if (info_.replay) replayButton = newReplayButton(services(), nullptr, action);
    if (!info_.nextTo.empty())
        next_button = newArrow(services(), ArrowSide::Next, [this] {
            if (!gone_) moveTo(info_.nextTo, true);
        });
    if (!info_.backTo.empty())
        back_button = newArrow(services(), ArrowSide::Back, [this] {
            if (!gone_) moveTo(info_.backTo, false);
        });
}

std::vector<Bounds> LessonFrame::controlBoxes() const {
    return controlBoxesOf({homeButton.up.get(), replayButton.up.get(), next_button.get(), back_button.get()});
}

// The step's own obstacles are added to the controls' boxes, so those controls must exist by now;
// makeFrame runs before buildContent for this reason.
RoomFit LessonFrame::fitToRoom(const std::vector<Bounds>& parts, const Bounds* within,
                               const std::vector<Bounds>& alsoAvoid) const {
    std::vector<Bounds> obstacles = controlBoxes();
    obstacles.insert(obstacles.end(), alsoAvoid.begin(), alsoAvoid.end());
    return fitIntoRoom(parts, contentWidth(), contentHeight(), obstacles, within);
}

// Only the first call inserts, so a step may call it early to choose the stacking, and the closing
// call in create does not lift the buttons above the content. stackArrows works the same way.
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
    background = newLevelBackground(services(), view(), backgroundPath());
    makeFrame();
    // The content may place the header or arrows itself; the two calls after it put in whatever it
    // left out.
    buildContent();
    stackHeader();
    stackArrows();
}

void LessonFrame::show(const SceneEvent& e) {
    // Acts only after the transition. Until then the step being left is still sliding out, and
    // removing it earlier would take it off the screen in mid-move.
    if (e.phase != ScenePhase::Did || gone_) return;
    for (const char* step : {"edu1", "edu3", "edu4"})
        if (info_.name != step) services().scenes().removeScene(step);
    ctx_.navigation().prevScene = info_.prevScene;
    playLessonQuestion();
}

void LessonFrame::hide(const SceneEvent& e) {
    if (e.phase == ScenePhase::Will) {
        // From here on nothing of this step plays a sound or moves the app on.
        scope().cancel(replayWait_);
        narration.stop();
        // Called in the Will phase, before the slide, so that a step's pending move cannot fire
        // while another scene is coming in.
        leaving();
    } else {
        left();
    }
}

void LessonFrame::destroy(const SceneEvent&) {
    // Button and arrow callbacks check this flag, as does show, so none of them acts on a
    // destroyed step.
    gone_ = true;
    scope().cancel(replayWait_);
    // The narration was stopped when the step began to hide; a step removed while on screen
    // lets its clip run out but starts nothing more.
    narration.forget();
}

void LessonFrame::moveTo(const std::string& step, bool forward) {
    ctx_.feedback().playSfx("sfx_nextPage");
    // Forward slides left and back slides right, matching the arrows.
    services().scenes().gotoScene(step, SceneChange{forward ? Effect::SlideLeft : Effect::SlideRight, lessonMoveTime});
}

void LessonFrame::goToHome() {
    ctx_.feedback().playSfx("sfx_home");
    // The music is stopped here because it plays on its own channel, which narration.stop does not
    // touch.
    stopChannel(services().audio(), ShellSounds::bgMusicChannel);
    services().scenes().gotoScene(lessonMenu);
}

}  // namespace pebble
