/*
 * Runs a level in which wagons are painted from pots to match the swatches above them.
 * buildOpening makes the rules, the train, the swatches and the pots once, and generateLevel then
 * only changes the pattern and the colours. Wagons, swatches, painted_ and pattern_ share one
 * index, with 0 for the wagon next to the engine. A placement writes a colour name into painted_,
 * and the verdict compares it with pattern_ at that index.
 */
#include "game/puzzles/train_coloring_game.h"

#include <algorithm>

#include "game/frame/tap_bounce.h"
#include "game/frame/tints.h"
#include "game/frame/transition_tags.h"
#include "runtime/runtime.h"

namespace pebble {

namespace {
constexpr double engineScale = 0.55, wagonScale = 0.45, wheelScale = 0.3, couplingScale = 0.2;
constexpr double swatchScale = 0.4;
constexpr double wagonGap = 7;        // between two wagons, and between the first and the locomotive
constexpr double trainBelowCentre = 24;  // puts the wheels on the background's rails
constexpr double ipadDrop = 20;
constexpr double swatchAboveWagon = 50;
constexpr double potSpacing = 54;     // at most: the row of eight fits the screen's width
constexpr double potMargin = 4;
constexpr double potInset = 30;       // from the bottom edge to a pot's centre
constexpr double ipadPotGap = 10;     // above one pot height, on the taller screen
constexpr double driveFrom = -500, driveTime = 4000;
constexpr double swatchFadeTime = 4000, potFadeTime = 400;
constexpr double rightHold = 500;
}  // namespace

// The first pattern is set here because buildOpening tints the swatches from pattern_ before it
// starts the opening show.
TrainColoringGame::TrainColoringGame(const LevelInfo& info, Context& context)
    : LevelScene(info, context), pattern_(firstTrainPattern()) {}

// On a tablet the train sits 24 + 20 = 44 below the middle, elsewhere 24. Swatches use the same
// helper and so move with it.
double TrainColoringGame::trainY() const {
    return services().contentHeight() / 2 + trainBelowCentre + (services().area().tablet ? ipadDrop : 0);
}

void TrainColoringGame::buildOpening() {
    SelectThenPlace::Rules rules;
    rules.selectLook = [this](const ObjectPtr& pot) {
        ctx().feedback().playSfx("sfx_select");
        tapBounce(puzzleScope(), pot, trainPotScale, trainPotPeak);
    };
    rules.makePlaced = [this](const ObjectPtr& pot, const PieceValue&, std::size_t wagon) -> ObjectPtr {
        std::string name;
        // The pot's place in pots_ is also its place in trainPots(), so finding the pointer gives
        // the colour's name.
        for (std::size_t k = 0; k < pots_.size(); ++k)
            if (pots_[k] == pot) name = trainPots()[k];
        painted_[wagon] = name;
        auto& w = *wagons_[wagon];
        w.fill = trainColour(name).value_or(noTint);
        return nullptr;  // the wagon itself takes the paint
    };
    // The verdict reads painted_, not the placement, so makePlaced must record the name before the
    // wagon is judged.
    rules.isRight = [this](const Placement&, std::size_t wagon) { return painted_[wagon] == pattern_[wagon]; };
    // A wrong train turns white in the step that judged it; a right one whitens with the next pattern.
    rules.removePlaced = [this](std::size_t wagon, Placement&) {
        // The name and the tint go together; clearing just one would leave the wagon's look and
        // its recorded colour at odds.
        painted_[wagon].clear();
        clearTint(*wagons_[wagon]);
    };
    rules.showRight = [this](const std::vector<bool>&) { ctx().feedback().playPraise(); };
    rules.showWrong = [this](const std::vector<bool>&) { ctx().feedback().playWarning(); };
    rules.solved = [this](double ms, std::function<void()> atEnd) { return solvedPuzzle(ms, std::move(atEnd)); };
    rules.rightHoldMs = rightHold;
    rules.wrongHoldMs = 0;
    board_ = std::make_unique<SelectThenPlace>(ctx().feedback(), std::move(rules), puzzle());

    // The order matters: swatches take their x from the wagons, and the wiring and tinting below
    // need all three lists filled.
    makeTrain();
    makeSwatches();
    makePots();
    // The train is the board of every pattern: its blanks are set once, in the level's scope.
    board_->setBlanks(puzzleScope(), {wagons_.begin(), wagons_.end()});
    // The index given here is the one that comes back as wagon in the rules above, so it must
    // match painted_ and pattern_.
    for (std::size_t k = 0; k < wagons_.size(); ++k) board_->wireBlank(wagons_[k], k);
    for (auto& p : pots_) board_->wirePiece(p);
    tintSwatches();
    // Wagons take taps from the start; pots once they begin to show.
    puzzle().playing();
    startOpeningShow();
}

void TrainColoringGame::makeTrain() {
    double cx = services().contentWidth() / 2, y = trainY();
    train_ = newGroup(view());
    engine_ = newImage(services().media(), train_.get(), "game/1-1/train.png");
    // The wagon's width is read from the picture's size because the whole length must be known
    // before the first wagon is placed.
    double wagonW = services().media().pictureSize("game/1-1/rect.png").first * wagonScale;
    double engineW = engine_->width() * engineScale;
    double wagonPitch = wagonW + wagonGap;
    // The train's length is its wagons with a gap between each pair, one more gap, then the
    // engine; half of it on each side of cx centres the train.
    double length = (trainWagons - 1) * wagonPitch + wagonW + wagonGap + engineW;
    double left = cx - length / 2;
    // Wagons are numbered backwards from the engine. With four wagons, number 4 would get factor 0
    // and stand at the left end, and number 1 would get factor 3, beside the engine.
    auto wagonX = [&](int k) { return left + wagonW / 2 + (trainWagons - k) * wagonPitch; };

    engine_->xScale = engine_->yScale = engineScale;
    engine_->x = left + length - engineW / 2;
    engine_->setField("name", "engine");

    for (int k = 1; k <= trainWagons; ++k) {
        auto w = newImage(services().media(), train_.get(), "game/1-1/rect.png");
        w->xScale = w->yScale = wagonScale;
        w->x = wagonX(k);
        w->y = y;
        w->setField("name", "wagon");
        w->setField("id", k);
        // A white wagon's colour is none.
        w->liveFields = [this, i = wagons_.size()](Json& f) {
            f["color"] = painted_[i].empty() ? Json() : Json(painted_[i]);
        };
        wagons_.push_back(w);
    }
    double wheelY = y + wagons_[0]->height() * wagonScale / 2 + 4;
    for (int k = 1; k <= trainWagons; ++k) {
        auto wh = newImage(services().media(), train_.get(), "game/1-1/charkh.png");
        wh->xScale = wh->yScale = wheelScale;
        wh->x = wagonX(k);
        wh->y = wheelY;
        wheels_.push_back(wh);
    }
    // There is one coupling fewer than wagons, each halfway between two neighbours.
    for (int k = 1; k < trainWagons; ++k) {
        auto c = newImage(services().media(), train_.get(), "game/1-1/mile.png");
        c->xScale = c->yScale = couplingScale;
        c->x = (wagonX(k) + wagonX(k + 1)) / 2;
        c->y = y + 14;
        couplings_.push_back(c);
    }
    // The engine stands on the same rails as the wheels.
    double railY = wheelY + wheels_[0]->height() * wheelScale / 2;
    // The engine's height differs from a wagon's, so its centre is worked back from the wheels'
    // lower edge, which is known only now.
    engine_->y = railY - engine_->height() * engineScale / 2;
}

void TrainColoringGame::makeSwatches() {
    for (int k = 1; k <= trainWagons; ++k) {
        // Swatches belong to the view and not to train_, so they wait unseen at their resting
        // places while the train drives in.
        auto s = newImage(services().media(), view(), "game/1-1/color_helper.png");
        s->xScale = s->yScale = swatchScale;
        s->x = wagons_[k - 1]->x;
        s->y = trainY() - swatchAboveWagon;
        s->alpha = 0;
        s->setField("name", "swatch");
        s->setField("id", k);
        s->liveFields = [this, i = swatches_.size()](Json& f) { f["color"] = pattern_[i]; };
        swatches_.push_back(s);
    }
}

void TrainColoringGame::makePots() {
    double cx = services().contentWidth() / 2, h = services().contentHeight();
    const auto& names = trainPots();
    for (std::size_t k = 0; k < names.size(); ++k) {
        auto p = newImage(services().media(), view(), "game/1-1/color.png");
        p->xScale = p->yScale = trainPotScale;
        // The spacing shrinks when the pots would pass the margins. For eight pots 40 wide, a
        // width of 320 gives (320 - 40 - 8) / 7, about 38.9, while 480 gives about 61.7 and is
        // held at 54.
        double spacing = std::min(potSpacing, (services().contentWidth() - p->width() * trainPotScale - 2 * potMargin) /
                                                  static_cast<double>(names.size() - 1));
        // With eight pots the offsets run from -3.5 to 3.5 spacings, so the row is centred.
        p->x = cx + (static_cast<double>(k) - (names.size() - 1) / 2.0) * spacing;
        p->y = services().area().tablet ? h - (p->height() * trainPotScale + ipadPotGap) : h - potInset;
        p->fill = trainColour(names[k]).value_or(noTint);
        p->alpha = 0;
        p->setField("name", "pot");
        p->setField("type", names[k]);
        pots_.push_back(p);
    }
}

void TrainColoringGame::startOpeningShow() {
    // Only the group moves. It ends at x 0, where the places given to its pictures by makeTrain
    // are the screen's own.
    train_->x = driveFrom;
    scope().to(train_, TweenParams{.x = 0, .time = driveTime, .easing = Easing::Linear, .tag = startLevelTransition,
                                   .onComplete = [this] {
                                       // The swatches all start their fade together when the train
                                       // arrives, and the pots begin their sequence at the same
                                       // moment without waiting for them.
                                       for (auto& s : swatches_)
                                           scope().to(s, TweenParams{.alpha = 1, .time = swatchFadeTime,
                                                                   .easing = Easing::OutBack,
                                                                   .tag = startLevelTransition});
                                       fadeInPots();
                                   }});
}

void TrainColoringGame::fadeInPots() {
    std::vector<SequenceStep> fades;
    for (auto& pot : pots_)
        fades.push_back({pot, TweenParams{.alpha = 1, .time = potFadeTime, .easing = Easing::OutBack,
                                          .tag = startLevelTransition}});
    scope().sequence(std::move(fades));
}

void TrainColoringGame::generateLevel() {
    whitenWagons();
    // The pattern must change before tintSwatches runs, or the swatches would show the previous
    // one while isRight judged by the new.
    pattern_ = entry(trainPatternCycle());
    tintSwatches();
}

void TrainColoringGame::tintSwatches() {
    // A name without a known colour leaves its swatch untinted.
    for (std::size_t k = 0; k < swatches_.size(); ++k) swatches_[k]->fill = trainColour(pattern_[k]).value_or(noTint);
}

void TrainColoringGame::whitenWagons() {
    // Every wagon's paint went with the placements the train's verdict cleared.
    for (auto& w : wagons_) clearTint(*w);
}

}  // namespace pebble
