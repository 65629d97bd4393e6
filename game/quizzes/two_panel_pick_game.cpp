#include "game/quizzes/two_panel_pick_game.h"

#include <algorithm>
#include <cmath>

#include "game/frame/shake_object.h"
#include "game/frame/slide_in.h"
#include "game/frame/tap_bounce.h"
#include "game/frame/tints.h"
#include "game/frame/transition_tags.h"
#include "runtime/runtime.h"

namespace pebble {

namespace {
constexpr double entranceDelay = 1000;  // labels and boxes grow in after it
constexpr double growDelay = 500;       // the grow-in of pictures and frames that stay in place
constexpr double boxRowInset = 34;    // from the bottom edge to the centre of the box row
constexpr double twoHandsApart = 39;  // from a panel's middle to each of its two hands
constexpr double arrowRoom = 46;      // an arrow's width at the side and a little air
constexpr double boxGap = 12;         // between the two panels' rows of boxes
}  // namespace

TwoPanelPickGame::TwoPanelPickGame(const LevelInfo& info, const TwoPanelLevel& settings, Context& context)
    : LevelScene(info, context), settings_(settings) {}

double TwoPanelPickGame::panelX(int panel) const {
    // A quarter of the width, or as far in as the panel's widest picture needs to keep clear of
    // the arrow at its side: the pictures rest half-way down, like the arrows.
    double w = services().contentWidth();
    double x = std::max(w / 4, arrowRoom + panelHalf_);
    return panel == 0 ? x : w - x;
}

double TwoPanelPickGame::widestPanelHalf() const {
    double half = 0;
    if (settings_.frames)
        half = services().media().pictureSize(pictureFrame((*settings_.frames)[0])).first * twoPanelFrameScale / 2;
    for (const auto& entry : settings_.table)
        for (const auto& pics : entry.pictures)
            for (const auto& pic : pics) {
                const double w = services().media().pictureSize(pic.path).first * std::abs(settings_.pictureScale * pic.extra);
                half = std::max(half, w / 2 + (pics.size() == 2 ? twoHandsApart : 0));
            }
    return half;
}

double TwoPanelPickGame::boxX(int box) const {
    // Three to a half around the panel's middle, spread as far as the half allows without touching.
    double w = services().contentWidth();
    double half = boxes_[0] ? boxes_[0]->width() * twoPanelBoxScale / 2 : 0;
    double spacing = std::min(76.0, w / 2 - boxGap / 2 - panelX(0) - half);
    return panelX(panelOfBox(box)) + (box % 3 - 1) * spacing;
}

double TwoPanelPickGame::boxY() const { return services().contentHeight() - boxRowInset; }

// The level's resting height; on a screen too low for it the room's fit lifts the pictures above
// the row of boxes (placePictures).
double TwoPanelPickGame::pictureY() const { return services().contentHeight() / 2 - settings_.restAboveCentre; }

double TwoPanelPickGame::boxTop() const {
    return boxY() - services().media().pictureSize(numberBoxPicture).second * twoPanelBoxScale / 2;
}

const Color& TwoPanelPickGame::restingTint(int box) const {
    return panelOfBox(box) == 0 ? numberBoxBlue : numberBoxPink;
}

void TwoPanelPickGame::makeFixedObjects() {
    panelHalf_ = widestPanelHalf();
    bool rising = settings_.entrance == TwoPanelEntrance::GrowAndRise;
    for (int i = 0; i < 6; ++i) {
        auto b = newImage(services().media(), view(), numberBoxPicture);
        b->xScale = b->yScale = twoPanelBoxScale;
        boxes_[i] = b;
        b->x = boxX(i);
        // Boxes that rise into place wait below the bottom edge from the start.
        b->y = rising ? services().contentHeight() + b->height() * twoPanelBoxScale : boxY();
        b->fill = restingTint(i);
        b->setField("name", "box");
        b->setField("type", panelOfBox(i) + 1);
        b->setField("index", i + 1);
        b->liveFields = [this, i](Json& f) {
            f["status"] = board_.on[i] ? "on" : "off";
            f["num"] = board_.num[i];
        };
        onAnswerTap(*b, [this, i] { onBoxTap(i); });
    }
    // Every box is on until the first puzzle deals them.
    board_.on.fill(true);
    // The frames stand in the scene; the group only carries the room's fit of the pictures.
    framesGroup_ = newGroup(view());
    if (settings_.frames) {
        for (int p = 0; p < 2; ++p) {
            auto f = newImage(services().media(), framesGroup_.get(), pictureFrame((*settings_.frames)[p]));
            f->xScale = f->yScale = twoPanelFrameScale;
            f->x = panelX(p);
            f->y = pictureY();
            f->setField("name", "pictureFrame");
            f->setField("panel", p + 1);
            frames_[p] = f;
        }
    }
}

void TwoPanelPickGame::generateLevel() {
    for (int i = 0; i < 6; ++i) {
        clearBoxTint(*boxes_[i], restingTint(i));
        boxes_[i]->alpha = 1;
    }
    pictures_.clear();
    if (settings_.labels == BoxLabel::Digit) labels_ = {};

    const TwoPanelEntry& entry = this->entry(settings_.table);
    board_.reset(entry.boxes, entry.panelAnswer);
    pictureSpot_ = newGroup(layer());
    makePictures(entry);
    placePictures();
    makeLabels(entry);

    if (settings_.entrance == TwoPanelEntrance::GrowAndRise)
        growAndRiseEntrance();
    else
        slideDownEntrance();
}

void TwoPanelPickGame::makePictures(const TwoPanelEntry& entry) {
    for (int p = 0; p < 2; ++p) {
        const auto& pics = entry.pictures[p];
        for (std::size_t k = 0; k < pics.size(); ++k) {
            auto img = newImage(services().media(), nullptr, pics[k].path);
            applyScale(*img, settings_.pictureScale, pics[k].extra);
            double x = panelX(p);
            if (pics.size() == 2) x += (k == 0 ? -twoHandsApart : twoHandsApart);
            img->x = x;
            img->y = pictureY();
            img->setField("name", "panelPicture");
            img->setField("panel", p + 1);
            img->setField("answer", entry.panelAnswer[p]);
            pictures_.push_back({img, x});
        }
    }
}

// The pictures and frames at rest are the cluster the room's fit moves, in the room above the row
// of boxes; before the entrance, so that a slide starts beyond the screen's own edge.
void TwoPanelPickGame::placePictures() {
    std::vector<Bounds> rest;
    for (auto& p : pictures_) rest.push_back(p.picture->boundsInParent());
    for (int p = 0; p < 2; ++p) {
        if (!frames_[p]) continue;
        double hw = frames_[p]->width() * twoPanelFrameScale / 2, hh = frames_[p]->height() * twoPanelFrameScale / 2;
        rest.push_back({panelX(p) - hw, pictureY() - hh, panelX(p) + hw, pictureY() + hh});
    }
    const Bounds aboveBoxes{0, 0, services().contentWidth(), boxTop() - boxGap / 2};
    placeInRoom(rest, {framesGroup_.get(), pictureSpot_.get()}, &aboveBoxes);
}

void TwoPanelPickGame::makeLabels(const TwoPanelEntry& entry) {
    for (int i = 0; i < 6; ++i) {
        int n = entry.boxes[i];
        if (settings_.labels == BoxLabel::Digit && !countDigit(n).empty()) {
            auto d = newImage(services().media(), nullptr, countDigit(n));
            d->xScale = d->yScale = twoPanelDigitScale;
            labels_[i] = d;
        } else if (auto* t = dynamic_cast<Text*>(labels_[i].get())) {
            t->setText(std::to_string(n));
        } else {
            // Made once for text labels, then reused; a digit level falls back to text past 5.
            labels_[i] = newText(services().media(), nullptr, std::to_string(n), 0, 0, boxLabelFont, boxLabelSize);
        }
        labels_[i]->x = boxX(i);
        labels_[i]->y = boxes_[i]->y;
        labels_[i]->setField("name", "boxLabel");
        labels_[i]->liveFields = [this, i](Json& f) { f["num"] = board_.num[i]; };
    }
}

void TwoPanelPickGame::slideDownEntrance() {
    std::vector<SlideItem> items;
    for (auto& p : pictures_) items.push_back({p.picture, p.x, pictureY(), SlideEdge::Top});
    for (int p = 0; p < 2; ++p) {
        if (!frames_[p]) continue;
        frames_[p]->alpha = 1;
        items.push_back({frames_[p], panelX(p), pictureY(), SlideEdge::Top});
    }
    slideIn(items, SlideGroup::Frame);
    for (auto& p : pictures_) pictureSpot_->insert(p.picture);
    for (auto& l : labels_) layer()->insert(l);
    for (int i = 0; i < 6; ++i) {
        bool digit = dynamic_cast<Image*>(labels_[i].get()) != nullptr;
        popIn(labels_[i], entranceDelay, digit ? twoPanelDigitScale : 1.0);
        popIn(boxes_[i], entranceDelay, twoPanelBoxScale);
    }
}

void TwoPanelPickGame::growAndRiseEntrance() {
    for (auto& p : pictures_) pictureSpot_->insert(p.picture);
    for (auto& l : labels_) layer()->insert(l);
    for (auto& p : pictures_) popIn(p.picture, growDelay, p.picture->yScale);
    for (auto& f : frames_)
        if (f) popIn(f, growDelay, twoPanelFrameScale);
    std::vector<SlideItem> items;
    for (int i = 0; i < 6; ++i) {
        items.push_back({boxes_[i], boxX(i), boxY(), SlideEdge::Bottom});
        items.push_back({labels_[i], boxX(i), boxY(), SlideEdge::Bottom});
    }
    slideIn(items, SlideGroup::Frame);
    // Each digit rides on its box, from the box's own start below the edge.
    for (int i = 0; i < 6; ++i) labels_[i]->y = boxes_[i]->y;
}

void TwoPanelPickGame::onBoxTap(int i) {
    BoxJudgement j = judgeBoxTap(board_, i);
    const std::string& scene = level().name;
    auto& box = boxes_[i];
    switch (j.verdict) {
        case BoxVerdict::Ignored: return;
        case BoxVerdict::Wrong:
            ctx().feedback().playSfx("sfx_selectWrong");
            ctx().tags().log("wrongAnswerCount in " + scene);
            setTint(*box, wrongTint);
            shakeObject(puzzleScope(), box, boxX(i));
            return;
        case BoxVerdict::Right:
            ctx().feedback().playSfx("sfx_selectTrue");
            ctx().tags().log("trueAnswerCount in " + scene);
            setTint(*box, rightTint);
            tapBounce(puzzleScope(), box, twoPanelBoxScale, twoPanelBoxPeak);
            if (j.solves) endPuzzle();
            return;
    }
}

void TwoPanelPickGame::endPuzzle() {
    ctx().feedback().playPraise();
    if (settings_.fadeMs > 0) {
        std::vector<ObjectPtr> all;
        for (auto& p : pictures_) all.push_back(p.picture);
        for (auto& f : frames_)
            if (f) all.push_back(f);
        for (auto& l : labels_) all.push_back(l);
        for (auto& b : boxes_) all.push_back(b);
        for (auto& o : all)
            puzzleScope().to(std::weak_ptr<TweenTarget>(o),
                             TweenParams{.alpha = 0, .time = settings_.fadeMs, .tag = alphaTransition});
    }
    solvedPuzzle(settings_.nextDelayMs);
}

}  // namespace pebble
