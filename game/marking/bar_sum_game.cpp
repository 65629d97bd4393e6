#include "game/marking/bar_sum_game.h"

#include <algorithm>

#include "game/frame/picture_sets.h"
#include "game/frame/transition_tags.h"
#include "game/marking/block_bar.h"
#include "runtime/runtime.h"

namespace pebble {

namespace {
constexpr double arrowRoom = 46;  // an arrow's width at the side and a little air
}  // namespace

namespace {
double cx(const Services& s) { return s.contentWidth() / 2; }
// On a wide screen the bar keeps clear of the bottom edge and the frames clear of the bar.
double barY(const Services& s) {
    double h = s.contentHeight();
    return std::min(h / 2 + barSumBarDrop, h - 40);
}
double framesY(const Services& s) { return std::min(s.contentHeight() / 2 - barSumFramesRise, barY(s) - 124); }
}  // namespace

BarSumGame::BarSumGame(const LevelInfo& info, Context& context) : LevelScene(info, context) {}

void BarSumGame::makeFixedObjects() {
    fixed_ = newGroup(view());
    frameB_ = newImage(services().media(), fixed_.get(), pictureFrame('b'));
    frameA_ = newImage(services().media(), fixed_.get(), pictureFrame('a'));
    for (auto* f : {frameA_.get(), frameB_.get()}) {
        f->xScale = f->yScale = barSumFrameScale;
        f->y = framesY(services());
        f->setField("name", "pictureFrame");
    }
    // As far apart as the arrows allow, up to the usual distance.
    double apart = std::min(barSumFramesApart, cx(services()) - arrowRoom - frameA_->width() * barSumFrameScale / 2);
    frameA_->x = cx(services()) - apart;
    frameB_->x = cx(services()) + apart;
    frameA_->setField("frame", "a");
    frameB_->setField("frame", "b");
    barFrame_ = newImage(services().media(), fixed_.get(), "game/6-5/frame5.png");
    barFrame_->xScale = barFrame_->yScale = barFrameScale;
    barFrame_->x = cx(services());
    barFrame_->y = barY(services());
    barFrame_->setField("name", "barFrame");
    // The two frames and the bar at rest are the cluster the room's fit moves.
    rest_ = {frameA_->boundsInParent(), frameB_->boundsInParent(), barFrame_->boundsInParent()};
}

void BarSumGame::generateBlocks() {
    // Made where they rest; the slide puts them below the bottom edge until they rise.
    squares_ = newBarSquares(barSumSquares, cx(services()), barY(services()));
    for (std::size_t i = 0; i < squares_.size(); ++i) {
        onAnswerTap(*squares_[i].rect, [this, i] { toggleBarSquare(i); });
        layer()->insert(squares_[i].rect);
    }
}

void BarSumGame::generateLevel() {
    yellowCount_ = 0;
    // The frames and this puzzle's pictures and squares take the room's fit (the arrows stand by
    // now), before the bar's slide, which then starts beyond the screen's own edge.
    placeInRoom(rest_, {fixed_.get(), layer()});
    const BarSumEntry& entry = this->entry(barSumTable());
    int index = entryNumber();
    sumTarget_ = entry.sumTarget;

    generateBlocks();

    pictureA_ = newImage(services().media(), nullptr, entry.a);
    pictureA_->xScale = pictureA_->yScale = barSumPictureAScale;
    pictureA_->x = frameA_->x;
    pictureA_->y = frameA_->y;
    pictureA_->setField("name", "groupA");
    pictureA_->setField("count", pictureCount(entry.a));
    pictureA_->setField("entry", index);
    pictureB_ = newImage(services().media(), nullptr, entry.b);
    applyScale(*pictureB_, barSumPictureBScale, entry.bFactor);
    pictureB_->x = frameB_->x;
    pictureB_->y = frameB_->y;
    pictureB_->setField("name", "groupB");
    pictureB_->setField("count", pictureCount(entry.b));

    popIn(pictureA_, 500, barSumPictureAScale);
    popIn(pictureB_, 500, pictureB_->xScale);
    popIn(frameB_, 500, barSumFrameScale);
    popIn(frameA_, 500, barSumFrameScale);
    layer()->insert(pictureA_);
    layer()->insert(pictureB_);

    barFrame_->alpha = 1;
    std::vector<SlideItem> bar{{barFrame_, cx(services()), barY(services()), SlideEdge::Bottom}};
    for (auto& s : squares_) bar.push_back({s.rect, s.rect->x, barY(services()), SlideEdge::Bottom});
    slideIn(bar, SlideGroup::Frame);
}

void BarSumGame::toggleBarSquare(std::size_t no) {
    if (no >= squares_.size()) return;
    yellowCount_ += toggleSquare(ctx().feedback(), squares_[no]);
    if (yellowCount_ != sumTarget_) return;
    ctx().feedback().playPraise();
    solvedPuzzle(500);
    std::vector<ObjectPtr> fading{barFrame_, pictureA_, pictureB_, frameB_, frameA_};
    for (auto& s : squares_) fading.push_back(s.rect);
    for (auto& o : fading)
        puzzleScope().to(std::weak_ptr<TweenTarget>(o),
                         TweenParams{.alpha = 0, .time = barSumFadeMs, .tag = alphaTransition});
}

}  // namespace pebble
