#include "game/marking/match_count_game.h"

#include <algorithm>

#include "runtime/runtime.h"

namespace pebble {

MatchCountGame::MatchCountGame(const LevelInfo& info, const MatchCountLevel& settings)
    : LevelScene(info), settings_(settings) {}

namespace {
constexpr double arrowRoom = 46;  // an arrow's width at the side and a little air

void placeRow(const std::vector<std::shared_ptr<Image>>& row, bool upper) {
    double cx = rt().stage.contentWidth() / 2, cy = rt().stage.contentHeight() / 2;
    // Shifted aside, but no further than the arrow on that side allows.
    double half = row.empty() ? 0 : row[0]->width() * matchRowScale / 2;
    double shift = std::max(0.0, std::min(matchRowShift, cx - arrowRoom - 2 * matchSlotSpacing - half));
    double middle = upper ? cx + shift : cx - shift;
    double y = upper ? cy - upperRowRise : cy + lowerRowDrop;
    for (std::size_t i = 0; i < row.size(); ++i) {
        row[i]->x = middle + (static_cast<double>(i) - 2) * matchSlotSpacing;
        row[i]->y = y;
    }
}
}  // namespace

void MatchCountGame::generateLevel() {
    for (auto& o : model_) o->removeSelf();
    for (auto& o : faded_) o->removeSelf();
    model_.clear();
    faded_.clear();

    int index = puzzle().takeEntry();
    if (index < 1 || index > static_cast<int>(settings_.table.size())) index = 1;
    const MatchCountEntry& entry = settings_.table[static_cast<std::size_t>(index - 1)];
    targetCount_ = entry.count;
    litCount_ = 0;

    model_ = newModelRow(entry.model, entry.shown, matchRowScale);
    for (auto& o : model_) o->setField("entry", index);
    faded_ = newFadedRow(entry.faded, matchRowScale);
    for (std::size_t i = 0; i < faded_.size(); ++i)
        faded_[i]->onTap = [this, i](const TapEvent&) {
            if (!destroyed()) onFadedTap(i);
            return true;
        };
    placeRow(model_, settings_.modelAbove);
    placeRow(faded_, !settings_.modelAbove);

    if (settings_.modelPopsIn) popInRow({model_.begin(), model_.end()}, matchRowScale);
    for (auto& o : model_) view()->insert(o);
    for (auto& o : faded_) view()->insert(o);
}

void MatchCountGame::onFadedTap(std::size_t no) {
    // Once solved the row takes no taps: nothing lights, praises or builds again.
    if (no >= faded_.size() || !puzzle().answersOpen()) return;
    FadedRowLook look{FadedForm::LightOnly, matchRowScale, matchRowPeak, settings_.selectSound};
    litCount_ += tapFadedObject(scope(), ctx().feedback(), *faded_[no], look);
    if (litCount_ == targetCount_) {
        ctx().feedback().playTashvigh();
        solvedPuzzle(settings_.nextPuzzleMs);
    }
}

}  // namespace pebble
