/*
 * Runs a puzzle in which lit objects and coloured squares together make five. generateLevel resets
 * the counts, then builds the squares, the hand and the faded row for the current entry. A tap on
 * an object changes litCount_, a tap on a square changes yellowCount_, and both end in
 * checkMakeFive, so the two parts can be done in either order.
 */
#include "game/marking/make_five_game.h"

#include <algorithm>

#include "game/frame/transition_tags.h"
#include "game/marking/block_bar.h"
#include "game/marking/count_left_game.h"
#include "game/marking/match_count_rows.h"
#include "runtime/runtime.h"

namespace pebble {

namespace {
// Within the group, before its 0.8: the hand on the left, the row 50 apart to its right.
constexpr double handX = -140, rowStart = -50, rowSpacing = 50;

double barX(const Services& s) { return s.contentWidth() / 2; }
// The bar stands 100 below the middle but at least 40 above the bottom edge. The limit takes over
// under a height of 280: at 320 the result is 260, at 240 it is 200 instead of 220.
double barY(const Services& s) {
    double h = s.contentHeight();
    return std::min(h / 2 + makeFiveBarDrop, h - 40);
}
}  // namespace

MakeFiveGame::MakeFiveGame(const LevelInfo& info, Context& context) : LevelScene(info, context) {}

// The frame goes into view() and the squares into layer(); both take their place from barX and
// barY, which keeps them lined up.
void MakeFiveGame::makeFixedObjects() {
    barFrame_ = newImage(services().media(), view(), "game/6-3/frame.png");
    barFrame_->xScale = barFrame_->yScale = barFrameScale;
    barFrame_->x = barX(services());
    barFrame_->y = barY(services());
    barFrame_->setField("name", "barFrame");
}

void MakeFiveGame::generateBlocks() {
    squares_ = newBarSquares(makeFiveSquares, barX(services()), barY(services()));
    for (std::size_t i = 0; i < squares_.size(); ++i) {
        // The listener holds the index, not the square, and looks it up in squares_ at the time of
        // the tap.
        onAnswerTap(*squares_[i].rect, [this, i] { toggleBarSquare(i); });
        layer()->insert(squares_[i].rect);
    }
}

void MakeFiveGame::generateLevel() {
    faded_ = {};
    group_ = newGroup(layer());
    group_->setField("name", "line");
    const MakeFiveEntry& entry = this->entry(makeFiveTable());
    int index = entryNumber();
    fingerCount_ = entry.fingerCount;
    // The tap handlers only add changes, so both counts must start at 0 together with the fresh
    // row and squares.
    litCount_ = 0;
    yellowCount_ = 0;

    generateBlocks();
    // The squares lie below the group.
    group_->toFront();

    hand_ = newImage(services().media(), nullptr, entry.hand);
    hand_->x = handX;
    hand_->xScale = hand_->yScale = makeFiveHandScale * 0.001;  // a dot until it grows
    hand_->setField("name", "hand");
    hand_->setField("count", entry.fingerCount);
    hand_->setField("entry", index);
    // The timer holds the hand weakly: if the hand is gone when the wait ends, nothing grows.
    std::weak_ptr<Image> weakHand = hand_;
    Scope* s = &puzzleScope();
    s->after(makeFiveHandWait, [s, weakHand] {
        if (auto h = weakHand.lock())
            s->to(std::weak_ptr<TweenTarget>(h), TweenParams{.xScale = makeFiveHandScale,
                                                             .yScale = makeFiveHandScale,
                                                             .time = makeFiveHandGrow,
                                                             .easing = Easing::OutBack,
                                                             .tag = scaleTransition});
    });

    faded_ = FadedRow(services().media(), entry.object, toggleRowScale);
    for (std::size_t i = 0; i < faded_.size(); ++i) {
        // The five objects stand at -50, 0, 50, 100 and 150 within the group, clear of the hand's
        // centre at -140.
        faded_[i]->x = rowStart + static_cast<double>(i) * rowSpacing;
        onAnswerTap(*faded_[i], [this, i] { onFadedTap(i); });
    }
    group_->insert(hand_);
    for (auto& o : faded_) group_->insert(o);
    group_->xScale = group_->yScale = toggleLineScale;
    group_->x = services().contentWidth() / 2;
    group_->y = services().contentHeight() / 2 - countLeftLineRise;
}

// A toggling row answers +1 or -1 for every object it has, so 0 comes only from an index outside
// the row.
void MakeFiveGame::onFadedTap(std::size_t no) {
    int change = faded_.tap(puzzleScope(), ctx().feedback(), no, {FadedForm::Toggling, toggleRowScale, toggleRowPeak, true});
    if (change == 0) return;
    litCount_ += change;
    checkMakeFive();
}

void MakeFiveGame::toggleBarSquare(std::size_t no) {
    if (no >= squares_.size()) return;
    yellowCount_ += toggleSquare(ctx().feedback(), squares_[no]);
    checkMakeFive();
}

// The pebble:: prefix is needed: without it the name would find this member, which takes no
// arguments, and not the free function.
void MakeFiveGame::checkMakeFive() {
    if (!pebble::checkMakeFive(litCount_, yellowCount_, fingerCount_)) return;
    ctx().feedback().playPraise();
    solvedPuzzle(500);
}

}  // namespace pebble
