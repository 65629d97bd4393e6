#include "game/frame/level_scene.h"

#include <stdexcept>

#include "game/frame/frame_controls.h"
#include "game/frame/picture_sets.h"
#include "game/frame/pop_in_row.h"
#include "runtime/audio/audio.h"
#include "runtime/runtime.h"

namespace pebble {

namespace {
const char* const gameMenu = "gamemenu";
}  // namespace

LevelScene::LevelScene(const LevelInfo& level, Context& context)
    : level_(level), ctx_(context), puzzle_(level, [&services = context.services()](int lo, int hi) { return services.randomInt(lo, hi); }) {}

void LevelScene::create(const SceneEvent&) {
    background = newLevelBackground(services(), view(), level_.background);
    makeHeaderButtons();
    makeFixedObjects();
    makeArrows();
    switch (level_.deviation) {
        case FrameDeviation::ArrowsBeforeFirstPuzzle:
            putArrows();
            buildPuzzle();
            break;
        case FrameDeviation::OpeningBuiltByCreate:
            buildOpening();
            putArrows();
            break;
        case FrameDeviation::None:
        case FrameDeviation::PlainHeaderButtons:
            buildPuzzle();
            putArrows();
            break;
    }
}

void LevelScene::makeHeaderButtons() {
    double w = services().contentWidth();
    if (level_.deviation == FrameDeviation::PlainHeaderButtons) {
        // Plain pictures that act on a tap; the home path leaves the level loaded.
        homeButton.up = newImage(services().media(), view(), "main/button/home.png");
        replayButton.up = newImage(services().media(), view(), "main/button/replaysound.png");
        homeButton.up->onTap = [this](const TapEvent&) {
            if (destroyed_) return true;
            ctx().feedback().playSfx("sfx_home");
            services().scenes().gotoScene("mainmenu");
            return true;
        };
        replayButton.up->onTap = [this](const TapEvent&) {
            if (!destroyed_) ctx().feedback().playQuestion(level_.name, false);
            return true;
        };
        for (auto* b : {homeButton.up.get(), replayButton.up.get()}) {
            b->xScale = b->yScale = headerScale;
            b->y = headerInset;
        }
        homeButton.up->x = w - headerInset;
        replayButton.up->x = headerInset;
        return;
    }
    auto action = [this](const std::string& type) { onHeaderAction(type); };
    homeButton = newHomeButton(services(), view(), w - headerInset, action);
    replayButton = newReplayButton(services(), view(), action);
}

void LevelScene::onHeaderAction(const std::string& type) {
    if (destroyed_) return;
    if (type == "home") {
        goHome();
    } else {
        ctx().feedback().playQuestion(level_.name, false);
    }
}

void LevelScene::makeArrows() {
    next_button = newArrow(services(), ArrowSide::Next, [this] {
        if (!destroyed_) goNext();
    });
    back_button = newArrow(services(), ArrowSide::Back, [this] {
        if (!destroyed_) goBack();
    });
}

void LevelScene::putArrows() {
    view()->insert(next_button);
    view()->insert(back_button);
}

std::vector<Bounds> LevelScene::controlBoxes() const {
    return controlBoxesOf({homeButton.up.get(), replayButton.up.get(), next_button.get(), back_button.get()});
}

RoomFit LevelScene::fitToRoom(const std::vector<Bounds>& parts, const Bounds* within) const {
    return fitIntoRoom(parts, services().contentWidth(), services().contentHeight(), controlBoxes(), within);
}

RoomFit LevelScene::placeInRoom(const std::vector<Bounds>& restParts, const std::vector<Group*>& groups,
                                const Bounds* within) {
    const RoomFit fit = fitToRoom(restParts, within);
    for (Group* g : groups)
        if (g) placeGroup(*g, fit);
    return fit;
}

void LevelScene::buildPuzzle() {
    if (layer_) layer_->removeSelf();
    puzzleScope_ = scope().child();
    layer_ = newGroup(view());
    puzzle_.building();
    generateLevel();
    puzzle_.entering();
}

int LevelScene::takeEntryNumber(int tableSize) {
    int k = puzzle_.takeEntry();
    if (tableSize != level_.tableSize || k < 1 || k > tableSize)
        throw std::logic_error(level_.name + ": entry " + std::to_string(k) + " of a table of " +
                               std::to_string(tableSize) + ", its row says " + std::to_string(level_.tableSize));
    entryNumber_ = k;
    return k;
}

void LevelScene::onAnswerTap(DisplayObject& obj, std::function<void()> answer) {
    obj.onTap = [this, answer = std::move(answer)](const TapEvent&) {
        if (puzzle_.answersOpen()) answer();
        return true;
    };
}

TimerHandle LevelScene::solvedPuzzle(double delayMs, std::function<void()> atEnd) {
    return puzzle_.solved(scope(), delayMs, [this, atEnd = std::move(atEnd)] {
        if (atEnd) atEnd();
        buildPuzzle();
    });
}

TimerHandle LevelScene::popIn(const ObjectPtr& obj, double delayMs, std::optional<double> target) {
    return pebble::popIn(puzzleScope(), obj, delayMs, level_.popIn, target);
}

TimerHandle LevelScene::popInRow(const std::vector<ObjectPtr>& row, double target, double waitMs) {
    return pebble::popInRow(puzzleScope(), row, target, waitMs);
}

TimerHandle LevelScene::slideIn(const std::vector<SlideItem>& items, SlideGroup group, std::function<void()> onMove) {
    return pebble::slideIn(services(), puzzleScope(), items, group, std::move(onMove));
}

void LevelScene::goHome() {
    ctx().feedback().playSfx("sfx_home");
    // The scene changes first and the level goes after, so the game menu's show finds it gone.
    std::string me = level_.name;
    services().scenes().gotoScene(gameMenu);
    services().scenes().removeScene(me);
}

void LevelScene::goNext() {
    Feedback& feedback = ctx().feedback();
    ctx().tags().log("NextButtonCount");
    if (level_.last) {
        ctx().handOver().numberToLearn = level_.home;
        ctx().handOver().isGame = true;
        services().scenes().showOverlay("afteredu", SceneChange{Effect::Fade, 100});
        feedback.playSfx("sfx_win");
        feedback.playPraise();
        return;
    }
    feedback.playSfx("sfx_nextPage");
    // Removed before the next level loads: its destroy runs before the next one's create. The
    // level goes by its own name: tapped while a change runs, the scene called current is the
    // one being entered, not this one.
    std::string me = level_.name, next = level_.next;
    services().scenes().removeScene(me);
    services().scenes().gotoScene(next, SceneChange{Effect::SlideLeft, 500});
}

void LevelScene::goBack() {
    ctx().tags().log("BackButtonCount");
    ctx().feedback().playSfx("sfx_nextPage");
    std::string me = level_.name, previous = level_.previous;
    bool first = level_.first;
    services().scenes().removeScene(me);
    if (first)
        services().scenes().gotoScene(previous, SceneChange{Effect::Fade, 200});
    else
        services().scenes().gotoScene(previous, SceneChange{Effect::SlideRight, 500});
}

void LevelScene::show(const SceneEvent& e) {
    if (destroyed_) return;
    if (e.phase == ScenePhase::Did) {
        Navigation& nav = ctx().navigation();
        nav.prevScene = gameMenu;
        // One wait shared by every scene: a question still pending from elsewhere gives way,
        // so that two are never heard one over the other.
        std::string name = level_.name;
        Context& context = ctx();
        // In the app's scope, since the game menu cancels it.
        question_ = nav.firstQuestionWait.start(services().appScope(), context.settings().firstQuestionDelay, [&context, name] {
            context.feedback().playQuestion(name, true);
        });
    }
    onShow(e);
}

void LevelScene::destroy(const SceneEvent&) {
    destroyed_ = true;
    puzzle_.end();
    services().audio().stop(Feedback::narratorChannel);
    // The shared wait is cancelled only while it holds this level's question: a level removed
    // while another is on screen leaves that one's question alone.
    ctx().navigation().firstQuestionWait.cancel(question_);
    onDestroy();
    // The current puzzle's waits and transitions go with its scope; its layer goes with the view.
    puzzleScope_.reset();
    // Everything else the level started: next-puzzle and verdict waits, every transition.
    scope().cancelAll();
}

}  // namespace pebble
