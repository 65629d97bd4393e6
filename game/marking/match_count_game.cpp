/*
 * Plays the match count puzzle: a model row shows a number and the child lights as many objects in
 * the faded row. generateLevel builds and places both rows from the current entry, and each tap
 * adds the row's change to litCount_ until it reaches targetCount_.
 */
#include "game/marking/match_count_game.h"

#include <algorithm>

#include "runtime/runtime.h"

namespace pebble {

// The settings are kept by reference, so the level passed in must outlive the scene.
MatchCountGame::MatchCountGame(const LevelInfo& info, const MatchCountLevel& settings, Context& context)
    : LevelScene(info, context), settings_(settings) {}

namespace {
constexpr double arrowRoom = 46;  // an arrow's width at the side and a little air

void placeRow(const Services& s, const std::vector<std::shared_ptr<Image>>& row, bool upper) {
    double cx = s.contentWidth() / 2, cy = s.contentHeight() / 2;
    // Shifted aside, but no further than the arrow on that side allows.
    double half = row.empty() ? 0 : row[0]->width() * matchRowScale / 2;
    // With a centre of 240 and a half width of 20, 82 units are free and the full shift of 50 is
    // used; with a centre of 190 only 32 remain. On a still narrower screen the shift stops at 0
    // and does not turn negative.
    double shift = std::max(0.0, std::min(matchRowShift, cx - arrowRoom - 2 * matchSlotSpacing - half));
    double middle = upper ? cx + shift : cx - shift;
    double y = upper ? cy - upperRowRise : cy + lowerRowDrop;
    for (std::size_t i = 0; i < row.size(); ++i) {
        // Subtracting 2 centres a row of five: the slots lie at -92, -46, 0, 46 and 92 from its
        // middle.
        row[i]->x = middle + (static_cast<double>(i) - 2) * matchSlotSpacing;
        row[i]->y = y;
    }
}
}  // namespace

void MatchCountGame::generateLevel() {
    const MatchCountEntry& entry = this->entry(settings_.table);
    int index = entryNumber();
    targetCount_ = entry.count;
    litCount_ = 0;

    model_ = newModelRow(services().media(), entry.model, entry.shown, matchRowScale);
    for (auto& o : model_) o->setField("entry", index);
    faded_ = FadedRow(services().media(), entry.faded, matchRowScale);
    for (std::size_t i = 0; i < faded_.size(); ++i)
        onAnswerTap(*faded_[i], [this, i] { onFadedTap(i); });
    placeRow(services(), model_, settings_.modelAbove);
    placeRow(services(), faded_.objects(), !settings_.modelAbove);

    if (settings_.modelPopsIn) popInRow({model_.begin(), model_.end()}, matchRowScale);
    for (auto& o : model_) layer()->insert(o);
    for (auto& o : faded_) layer()->insert(o);
}

void MatchCountGame::onFadedTap(std::size_t no) {
    // Once solved the row takes no taps: nothing lights, praises or builds again.
    FadedRowLook look{FadedForm::LightOnly, matchRowScale, matchRowPeak, settings_.selectSound};
    litCount_ += faded_.tap(puzzleScope(), ctx().feedback(), no, look);
    // Lit objects stay lit and each tap adds at most one, so the count cannot jump past the
    // target.
    if (litCount_ == targetCount_) {
        ctx().feedback().playPraise();
        solvedPuzzle(settings_.nextPuzzleMs);
    }
}

}  // namespace pebble
