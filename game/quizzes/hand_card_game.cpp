#include "game/quizzes/hand_card_game.h"

#include <algorithm>
#include <cmath>

#include "game/frame/picture_sets.h"
#include "game/frame/slide_in.h"
#include "game/frame/tap_bounce.h"
#include "game/frame/transition_tags.h"
#include "runtime/runtime.h"

namespace pebble {

namespace {
constexpr double framesApart = 88;   // from the middle to each of two frames
constexpr double slotSpacing = 80;   // the five slots of the object row, at most
constexpr double arrowRoom = 46;     // an arrow's width at the side and a little air

// An image's box where it will rest, at its own scale.
Bounds restBox(const Image& img, double x, double y) {
    double hw = img.width() * std::abs(img.xScale) / 2, hh = img.height() * std::abs(img.yScale) / 2;
    return {x - hw, y - hh, x + hw, y + hh};
}
}  // namespace

HandCardGame::HandCardGame(const LevelInfo& info, const HandCardLevel& settings, Context& context)
    : HandCardBoard(info, context), settings_(settings) {}

double HandCardGame::pictureX(std::size_t k, std::size_t of) const {
    double middle = services().contentWidth() / 2;
    if (of < 2) return middle;
    return k == 0 ? middle - framesApart : middle + framesApart;
}

double HandCardGame::restY() const { return aboveCardsMiddle(services()) + settings_.restOffset; }

void HandCardGame::makeFixedObjects() {
    std::vector<char> which;
    if (settings_.quantity == HandCardQuantity::OneGroup) which = {'a'};
    if (settings_.quantity == HandCardQuantity::TwoGroups) which = {'a', 'b'};
    // The frames stand in the scene; the group only carries the room's fit of the quantity.
    framesGroup_ = newGroup(view());
    for (std::size_t k = 0; k < which.size(); ++k) {
        auto f = newImage(services().media(), framesGroup_.get(), pictureFrame(which[k]));
        f->xScale = f->yScale = handCardFrameScale;
        f->x = pictureX(k, which.size());
        f->y = restY();
        f->setField("name", "pictureFrame");
        f->setField("frame", std::string(1, which[k]));
        frames_.push_back(f);
    }
}

void HandCardGame::generateLevel() {
    // The frames stay: a move of theirs still running went with the puzzle's scope.
    pictures_.clear();

    const HandCardEntry& entry = this->entry(settings_.table);
    pictureSpot_ = newGroup(layer());

    if (settings_.quantity == HandCardQuantity::SlotRow)
        makeSlotRow(entry);
    else
        makeSlidingPictures(entry);
    dealCards(entry.cards, entry.answer);

    // Cards above the pictures, pictures above their frames.
    for (auto& p : pictures_) pictureSpot_->insert(p);
    raiseCards();
}

// The quantity and its frames at rest are the cluster the room's fit moves, in the room above the
// cards; it takes no taps and may stand between the header buttons. Before the entrance, so that
// a slide starts beyond the screen's own edge.
void HandCardGame::placeQuantity(std::vector<Bounds> rest) {
    for (auto& f : frames_) {
        double hw = f->width() * handCardFrameScale / 2, hh = f->height() * handCardFrameScale / 2;
        rest.push_back({f->x - hw, restY() - hh, f->x + hw, restY() + hh});
    }
    const Bounds aboveCards{0, 0, services().contentWidth(), cardsTop(services())};
    placeInRoom(rest, {framesGroup_.get(), pictureSpot_.get()}, &aboveCards);
}

void HandCardGame::makeSlotRow(const HandCardEntry& entry) {
    if (entry.pictures.empty()) return;
    const QuantityPicture& pic = entry.pictures.front();
    std::vector<int> shown = shownSlotsFor(entry.shownSlots);
    double w = services().contentWidth();
    double scale = settings_.pictureScale * pic.extra;
    // Evenly spaced between the arrows, which stand at the row's height.
    double objectW = services().media().pictureSize(pic.path).first * scale;
    double spacing = std::min(slotSpacing, (w - 2 * arrowRoom - objectW) / (slotRowSize - 1));
    for (int slot = 1; slot <= slotRowSize; ++slot) {
        auto img = newImage(services().media(), nullptr, pic.path);
        img->xScale = img->yScale = scale;
        // Numbered from the right, slot 3 in the middle.
        img->x = w / 2 + (3 - slot) * spacing;
        img->y = restY();
        bool on = std::find(shown.begin(), shown.end(), slot) != shown.end();
        img->alpha = on ? 1 : 0;
        img->setField("name", "rowObject");
        img->setField("slot", slot);
        img->setField("shown", on);
        pictures_.push_back(img);
    }
    std::vector<Bounds> rest;
    for (auto& img : pictures_) rest.push_back(restBox(*img, img->x, img->y));
    placeQuantity(rest);
    // A hidden slot is not fully visible, so the pop-in leaves it hidden.
    for (auto& img : pictures_) popIn(img, slotPopInWait, scale);
}

void HandCardGame::makeSlidingPictures(const HandCardEntry& entry) {
    std::vector<SlideItem> items;
    std::vector<Bounds> rest;
    for (std::size_t k = 0; k < entry.pictures.size(); ++k) {
        const QuantityPicture& pic = entry.pictures[k];
        auto img = newImage(services().media(), nullptr, pic.path);
        applyScale(*img, settings_.pictureScale, pic.extra);
        int count = settings_.quantity == HandCardQuantity::OneItem ? entry.answer : pictureCount(pic.path);
        img->setField("name", "quantity");
        img->setField("count", count);
        double x = pictureX(k, entry.pictures.size());
        items.push_back({img, x, restY(), SlideEdge::Top});
        rest.push_back(restBox(*img, x, restY()));
        pictures_.push_back(img);
    }
    placeQuantity(rest);
    for (auto& f : frames_) items.push_back({f, f->x, restY(), SlideEdge::Top});
    slideIn(items, SlideGroup::Frame);
}

void HandCardGame::onWrongCard() {
    ctx().feedback().playSfx("sfx_selectWrong");
    ctx().tags().log("wrongAnswerCount in " + level().name);
}

}  // namespace pebble
