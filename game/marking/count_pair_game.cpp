/*
 * Shows the cards of a count pair level and turns taps into sounds, scaling and vanishing cards,
 * while the board decides what each tap means. Cards are made once and reused; pictures are made
 * anew for each puzzle. One index, side times cards per side plus position, addresses a card, its
 * picture and its board entry alike, so the three lists must keep the same order. A tap starts its
 * scaling first and is judged after, and the last right pair ends the puzzle.
 */
#include "game/marking/count_pair_game.h"

#include <algorithm>

#include "game/frame/tap_bounce.h"
#include "runtime/runtime.h"

namespace pebble {

namespace {
constexpr double enlargeTime = 100;
constexpr double gridsApart = 93;  // from the screen's middle to the middle column of each grid, at most
constexpr double arrowRoom = 50;   // an arrow's width at the side and a little air
constexpr double gridGap = 3;      // a grid's distance from the divider, at least
constexpr double dividerAcross = 0.3, dividerUp = 0.47;
}  // namespace

// Side 0's image list sets the number of cards for both sides, so side 1 needs at least as many
// images.
CountPairGame::CountPairGame(const LevelInfo& info, const CountPairLevel& settings, Context& context)
    : LevelScene(info, context), settings_(settings),
      board_(static_cast<int>(settings.cardImages[0].size()), settings.pairs) {}

double CountPairGame::cardX(int card) const {
    double w = services().contentWidth(), cx = w / 2;
    int k = card % perSide();
    // Between the arrows: on a narrow screen the cards close up, down to a small gap.
    double card_w = cardWidth_;
    if (settings_.layout == CountPairLayout::Rows) {
        // At width 480 with five cards 60 wide, fit is (480 - 100 - 60) / 4 = 80, so a larger
        // columnGap is cut to 80.
        double fit = (w - 2 * arrowRoom - card_w) / (perSide() - 1);
        return cx + (k - (perSide() - 1) / 2.0) * std::min(settings_.columnGap, fit);
    }
    // Each grid in the middle of the half that its arrow leaves free.
    double half = w / 2 - arrowRoom;
    // At width 400 with cards 60 wide, half is 150, apart is 78 and fit is 43.5, which leaves the
    // inner column's edge 4.5 from the divider's centre.
    double apart = std::min(gridsApart, half / 2 + gridGap);
    double fit = (half - card_w - gridGap) / 2;
    double middle = card < perSide() ? cx - apart : cx + apart;
    return middle + (k % 3 - 1) * std::min(settings_.columnGap, fit);
}

double CountPairGame::cardY(int card) const {
    double cy = services().contentHeight() / 2;
    if (settings_.layout == CountPairLayout::Rows) return cy + (card < perSide() ? -0.5 : 0.5) * settings_.rowGap;
    // Integer division by 3 gives the row: cards 0 to 2 of a side lie above the centre, 3 to 5 on
    // it and 6 to 8 below.
    return cy + ((card % perSide()) / 3 - 1) * settings_.rowGap;
}

void CountPairGame::makeFixedObjects() {
    auto board = newGroup(view());
    boardGroup_ = board;
    // Must be set before the loop below, because cardX spaces the cards by it. The first card's
    // picture stands for the width of all.
    cardWidth_ = services().media().pictureSize(settings_.cardImages[0][0]).first * settings_.cardScale;
    if (settings_.layout == CountPairLayout::Grids) {
        divider_ = newImage(services().media(), board.get(), "game/2-3/mile.png");
        divider_->fill = {0, 0, 0};
        divider_->xScale = dividerAcross;
        divider_->yScale = dividerUp;
        divider_->x = services().contentWidth() / 2;
        divider_->y = cardY(3);  // the middle row
        divider_->setField("name", "divider");
    }
    for (int side = 0; side < 2; ++side) {
        for (int k = 0; k < perSide(); ++k) {
            int i = side * perSide() + k;
            auto c = newImage(services().media(), board.get(), settings_.cardImages[side][k]);
            c->xScale = c->yScale = settings_.cardScale;
            c->x = cardX(i);
            c->y = cardY(i);
            c->setField("name", "pairCard");
            c->setField("id", board_.cards()[i].id);
            c->setField("type", side + 1);
            // Read from the board on request, since the card outlives a puzzle and its count
            // changes with each deal.
            c->liveFields = [this, i](Json& f) { f["count"] = board_.cards()[static_cast<std::size_t>(i)].count; };
            onAnswerTap(*c, [this, i] { onCardTap(i); });
            cards_.push_back(c);
        }
    }
    // The cards (and the divider) at rest are the cluster the room's fit moves.
    for (auto& c : cards_) rest_.push_back(c->boundsInParent());
    if (divider_) rest_.push_back(divider_->boundsInParent());
}

void CountPairGame::generateLevel() {
    // Pairs found in the last puzzle were hidden by alpha alone, so the same cards only need
    // showing again.
    for (auto& c : cards_) c->alpha = 1;
    pictures_.clear();

    const CountPairEntry& entry = this->entry(settings_.table);
    // Dealt before the loop, which reads each picture's count back from the board.
    board_.deal(entry.counts[0], entry.counts[1]);
    for (int i = 0; i < static_cast<int>(cards_.size()); ++i) {
        int side = i < perSide() ? 0 : 1;
        std::size_t k = static_cast<std::size_t>(i % perSide());
        const auto& names = entry.pictures[side];
        int count = board_.cards()[i].count;
        auto p = newImage(services().media(), nullptr, countPairPicture(k < names.size() ? names[k] : ""));
        p->xScale = p->yScale = settings_.pictureScale;
        p->x = cards_[i]->x;
        p->y = cards_[i]->y - settings_.pictureRise;
        p->setField("name", "pairPicture");
        p->setField("id", board_.cards()[i].id);
        p->setField("count", count);
        pictures_.push_back(p);
    }
    // With a delay of zero or less, cards and pictures stand at their base scale at once.
    if (settings_.popInDelayMs > 0) {
        for (std::size_t i = 0; i < cards_.size(); ++i) {
            popIn(pictures_[i], settings_.popInDelayMs, settings_.pictureScale);
            popIn(cards_[i], settings_.popInDelayMs, settings_.cardScale);
        }
    }
    // The cards and this puzzle's pictures take the room's fit (the arrows stand by now).
    placeInRoom(rest_, {boardGroup_.get(), layer()});
    for (auto& p : pictures_) layer()->insert(p);
}

void CountPairGame::resetCardScales() {
    // Running enlargements are cancelled before the scales are set, or they would go on growing
    // the cards afterwards.
    for (auto h : enlargements_) puzzleScope().cancel(h);
    enlargements_.clear();
    for (auto& c : cards_) c->xScale = c->yScale = settings_.cardScale;
    for (auto& p : pictures_) p->xScale = p->yScale = settings_.pictureScale;
}

// A card tapped while its pop-in still grows it ends at its base scale: the growth outlasts the
// enlargement and has the last word.
void CountPairGame::enlarge(int card) {
    auto grow = [this](const std::shared_ptr<Image>& o, double to) {
        // The handle is kept so that resetCardScales can stop this growth midway.
        enlargements_.push_back(puzzleScope().to(std::weak_ptr<TweenTarget>(o),
                                                 TweenParams{.xScale = to, .yScale = to, .time = enlargeTime}));
    };
    grow(cards_[card], settings_.cardPeak);
    grow(pictures_[card], settings_.picturePeak);
}

void CountPairGame::startFeedback(int card) {
    switch (settings_.feedback) {
        case CountPairFeedback::Pulse:
            tapBounce(puzzleScope(), cards_[card], settings_.cardScale, settings_.cardPeak);
            tapBounce(puzzleScope(), pictures_[card], settings_.pictureScale, settings_.picturePeak);
            break;
        case CountPairFeedback::Enlarge: enlarge(card); break;
        // Resetting first leaves only the latest card large, whereas Enlarge keeps the first card
        // of a pair large while the second grows.
        case CountPairFeedback::EnlargeOnly:
            resetCardScales();
            enlarge(card);
            break;
    }
}

void CountPairGame::onCardTap(int card) {
    // There are no pictures to scale until the first puzzle has been generated.
    if (card >= static_cast<int>(pictures_.size())) return;
    // The board ignores hidden cards too, but the feedback below starts before the board is asked.
    if (!board_.cards()[card].shown) return;
    startFeedback(card);
    PairJudgement j = board_.tap(card);
    const std::string& scene = level().name;
    switch (j.verdict) {
        case PairVerdict::Ignored: return;
        case PairVerdict::Selected:
            ctx().feedback().playSfx("sfx_select");  // stops the effect channel first
            return;
        case PairVerdict::Wrong:
            // This also undoes the enlargement just started for the second card. Pulse files no
            // handles in enlargements_, so a reset could not stop its bounce.
            if (settings_.feedback != CountPairFeedback::Pulse) resetCardScales();
            ctx().feedback().playSfx("sfx_selectWrong");
            ctx().tags().log("wrongAnswerCount in " + scene);
            return;
        case PairVerdict::Right:
            ctx().feedback().playSfx("sfx_selectTrue");
            ctx().tags().log("trueAnswerCount in " + scene);
            // A Right verdict always carries a partner, so it can be dereferenced here.
            for (int c : {*j.partner, card}) {
                cards_[c]->alpha = 0;
                pictures_[c]->alpha = 0;
            }
            if (j.solves) {
                ctx().feedback().playPraise();
                solvedPuzzle(settings_.nextDelayMs);
            }
            return;
    }
}

}  // namespace pebble
