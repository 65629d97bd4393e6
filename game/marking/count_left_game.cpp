#include "game/marking/count_left_game.h"

#include <algorithm>

#include "game/frame/picture_sets.h"
#include "game/frame/shake_object.h"
#include "game/frame/tap_bounce.h"
#include "game/frame/tints.h"
#include "game/frame/transition_tags.h"
#include "runtime/runtime.h"

namespace pebble {

namespace {
// Within the line, before its 0.8: the model's slots on the left, the faded row on the right.
constexpr double modelSpacing = 36, fadedSpacing = 50;
constexpr double modelMiddle = -120, fadedMiddle = 100;

double boxX(const Services& s, std::size_t i) {
    return s.contentWidth() / 2 + (static_cast<double>(i) - 2) * countLeftBoxSpacing;
}
// Clear of the bottom edge on a wide screen too.
double boxY(const Services& s) {
    double h = s.contentHeight();
    return std::min(h / 2 + countLeftBoxDrop, h - 48);
}

double lineX(const Services& s) { return s.contentWidth() / 2; }
double lineY(const Services& s) { return s.contentHeight() / 2 - countLeftLineRise; }

// The boxes of the line's ten slots at rest, in the scene's units, each as large as the largest
// picture the table puts there: one fit serves every puzzle, so the boxes never shift.
std::vector<Bounds> lineRest(const Services& s) {
    double modelSide = 0, fadedSide = 0;
    for (const CountLeftEntry& e : countLeftTable()) {
        const auto [mw, mh] = s.media().pictureSize(e.model);
        const auto [fw, fh] = s.media().pictureSize(e.faded);
        modelSide = std::max({modelSide, mw, mh});
        fadedSide = std::max({fadedSide, fw, fh});
    }
    std::vector<Bounds> parts;
    auto slot = [&](double x, double side) {
        double cx = lineX(s) + x * toggleLineScale, half = side * toggleLineScale / 2;
        parts.push_back({cx - half, lineY(s) - half, cx + half, lineY(s) + half});
    };
    for (int i = 0; i < 5; ++i) {
        slot(modelMiddle + (i - 2) * modelSpacing, modelSide * countLeftModelScale);
        slot(fadedMiddle + (i - 2) * fadedSpacing, fadedSide * toggleRowScale);
    }
    return parts;
}
}  // namespace

CountLeftGame::CountLeftGame(const LevelInfo& info, Context& context) : LevelScene(info, context) {}

void CountLeftGame::makeFixedObjects() {
    fixed_ = newGroup(view());
    for (std::size_t i = 0; i < countLeftBoxes; ++i) {
        auto box = newImage(services().media(), fixed_.get(), numberBoxPicture);
        box->xScale = box->yScale = countLeftBoxScale;
        box->x = boxX(services(), i);
        box->y = boxY(services());
        setTint(*box, numberBoxBlue);
        box->setField("name", "box");
        box->setField("num", static_cast<int>(i) + 1);
        box->setField("type", "frame");
        onAnswerTap(*box, [this, i] { onBoxTap(i); });
        boxes_.push_back(box);
    }
    // The line and the boxes at rest are the cluster the room's fit moves.
    rest_ = lineRest(services());
    for (auto& b : boxes_) rest_.push_back(b->boundsInParent());
}

void CountLeftGame::generateLevel() {
    model_.clear();
    faded_ = {};
    digits_.clear();
    // The boxes stay: the puzzle's scope took any shake still running with it.
    for (std::size_t i = 0; i < boxes_.size(); ++i) {
        clearBoxTint(*boxes_[i], numberBoxBlue);
        boxes_[i]->x = boxX(services(), i);
        boxes_[i]->xScale = boxes_[i]->yScale = countLeftBoxScale;
    }

    // The boxes and this puzzle's line and digits take the room's fit (the arrows stand by now).
    placeInRoom(rest_, {fixed_.get(), layer()});
    const CountLeftEntry& entry = this->entry(countLeftTable());
    int index = entryNumber();
    targetCount_ = entry.count;
    litCount_ = 0;

    line_ = newGroup(nullptr);
    line_->setField("name", "line");
    model_ = newModelRow(services().media(), entry.model, entry.shown, countLeftModelScale);
    for (std::size_t i = 0; i < model_.size(); ++i) {
        model_[i]->setField("entry", index);
        model_[i]->x = modelMiddle + (static_cast<double>(i) - 2) * modelSpacing;
        line_->insert(model_[i]);
    }
    // Shrunk at once so the model cannot be seen, grown slot by slot after its wait.
    popInRow({model_.begin(), model_.end()}, countLeftModelScale, popInRowWait);

    faded_ = FadedRow(services().media(), entry.faded, toggleRowScale);
    for (std::size_t i = 0; i < faded_.size(); ++i) {
        faded_[i]->x = fadedMiddle + (static_cast<double>(i) - 2) * fadedSpacing;
        onAnswerTap(*faded_[i], [this, i] { onFadedTap(i); });
        line_->insert(faded_[i]);
    }
    line_->xScale = line_->yScale = toggleLineScale;
    line_->x = lineX(services());
    line_->y = lineY(services());
    layer()->insert(line_);

    for (std::size_t i = 0; i < boxes_.size(); ++i) {
        auto d = newImage(services().media(), layer(), countDigit(static_cast<int>(i) + 1));
        d->xScale = d->yScale = countLeftDigitScale;
        d->x = boxX(services(), i);
        d->y = boxY(services());
        d->setField("name", "digit");
        digits_.push_back(d);
    }
}

void CountLeftGame::onFadedTap(std::size_t no) {
    // No test here: only a box judges.
    litCount_ += faded_.tap(puzzleScope(), ctx().feedback(), no, {FadedForm::Toggling, toggleRowScale, toggleRowPeak, true});
}

void CountLeftGame::onBoxTap(std::size_t i) {
    if (i >= boxes_.size()) return;
    auto& box = boxes_[i];
    // Box i is the frame of the number i + 1, as its fields show.
    BoxVerdict v = judgeCountLeftBox(puzzle().answersOpen(), "frame", static_cast<int>(i) + 1, litCount_, targetCount_);
    switch (v) {
        case BoxVerdict::Ignored: return;
        case BoxVerdict::Right:
            ctx().feedback().playPraise();
            setTint(*box, rightTint);
            tapBounce(puzzleScope(), box, countLeftBoxScale, countLeftBoxPeak);
            solvedPuzzle(500);
            return;
        case BoxVerdict::Wrong:
            ctx().feedback().playWarning();
            setTint(*box, wrongTint);
            shakeObject(puzzleScope(), box, boxX(services(), i));
            return;
    }
}

}  // namespace pebble
