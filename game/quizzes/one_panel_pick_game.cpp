#include "game/quizzes/one_panel_pick_game.h"

#include <algorithm>

#include "game/frame/picture_sets.h"
#include "game/frame/slide_in.h"
#include "game/frame/tap_bounce.h"
#include "game/frame/tints.h"
#include "runtime/runtime.h"

namespace pebble {

namespace {
constexpr double boxSpacing = 80;    // 72-unit boxes with a little air between them
constexpr double boxRowInset = 40;   // from the bottom edge to the centre of the row
constexpr double boxHalfHeight = 36;
constexpr double pictureDrop = 18;   // below the middle of the space above the boxes
}  // namespace

OnePanelPickGame::OnePanelPickGame(const LevelInfo& info, Context& context) : LevelScene(info, context) {}

double OnePanelPickGame::boxX(std::size_t box) const {
    double w = services().contentWidth();
    double spacing = std::min(boxSpacing, w / 6);
    return w / 2 + (static_cast<double>(box) - 2) * spacing;
}

double OnePanelPickGame::boxY() const { return services().contentHeight() - boxRowInset; }

double OnePanelPickGame::pictureY() const {
    double h = services().contentHeight();
    // The middle of the screen, unless the boxes leave too little room under it.
    return std::min(h / 2, (boxY() - boxHalfHeight) / 2 + pictureDrop);
}

void OnePanelPickGame::makeFixedObjects() {
    for (std::size_t i = 0; i < boxes_.size(); ++i) {
        auto b = newImage(services().media(), view(), numberBoxPicture);
        b->xScale = b->yScale = onePanelBoxScale;
        b->x = boxX(i);
        // Below the edge until the first puzzle brings the row up.
        b->y = services().contentHeight() + b->height() * onePanelBoxScale;
        b->fill = numberBoxBlue;
        b->setField("name", "box");
        b->setField("slot", static_cast<int>(i) + 1);
        b->liveFields = [this, i](Json& f) {
            f["num"] = numbers_[i];
            f["status"] = boxesOn_ ? "on" : "off";
        };
        onAnswerTap(*b, [this, i] { onBoxTap(i); });
        boxes_[i] = b;
    }
}

void OnePanelPickGame::generateLevel() {
    boxesOn_ = true;
    for (auto& b : boxes_) clearBoxTint(*b, numberBoxBlue);

    const OnePanelEntry& entry = this->entry(onePanelTable());
    answer_ = entry.answer;

    picture_ = newImage(services().media(), nullptr, groupPicture(entry.d, entry.drawing));
    picture_->xScale = picture_->yScale = onePanelPictureScale;
    picture_->x = services().contentWidth() / 2;
    picture_->y = pictureY();
    picture_->setField("name", "groupPicture");
    picture_->setField("count", entry.d);
    for (std::size_t i = 0; i < digits_.size(); ++i) {
        int n = entry.numbers[i];
        numbers_[i] = n;
        auto d = newImage(services().media(), nullptr, countDigit(n));
        d->xScale = d->yScale = onePanelDigitScale;
        d->setField("name", "countDigit");
        d->setField("num", n);
        digits_[i] = d;
    }

    popIn(picture_, onePanelPopInWait, onePanelPictureScale);
    std::vector<SlideItem> items;
    for (std::size_t i = 0; i < boxes_.size(); ++i) {
        items.push_back({boxes_[i], boxX(i), boxY(), SlideEdge::Bottom});
        items.push_back({digits_[i], boxX(i), boxY(), SlideEdge::Bottom});
    }
    slideIn(items, SlideGroup::Frame);
    // Each digit rides on its box, from the box's own start below the edge.
    for (std::size_t i = 0; i < boxes_.size(); ++i) digits_[i]->y = boxes_[i]->y;

    layer()->insert(picture_);
    for (auto& d : digits_) layer()->insert(d);
}

void OnePanelPickGame::onBoxTap(std::size_t i) {
    auto& box = boxes_[i];
    // Every box goes off with the right one, and the puzzle closes with it.
    if (numbers_[i] == answer_) {
        ctx().feedback().playPraise();
        setTint(*box, rightTint);
        tapBounce(puzzleScope(), box, onePanelBounceBase, onePanelBouncePeak);
        boxesOn_ = false;
        solvedPuzzle(500);
        return;
    }
    ctx().feedback().playSfx("sfx_selectWrong");
    ctx().tags().log("wrongAnswerCount in " + level().name);
    setTint(*box, wrongTint);
}

}  // namespace pebble
