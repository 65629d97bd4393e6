/*
 * Builds the answer cards, places them and judges a tap. newHandCard stands a card at its resting
 * place, worked out by handCardX and handCardY from the content size at that moment. judgeHandCard
 * only returns a verdict; the caller acts on it and starts wiggleHandCard itself.
 */
#include "game/quizzes/hand_card.h"

#include <algorithm>

#include "game/frame/picture_sets.h"
#include "game/frame/transition_tags.h"

namespace pebble {

namespace {
constexpr double cardSpacing = 95;    // 76-unit cards with a little air between them
constexpr double cardRowInset = 50;   // from the bottom edge to the centre of the row
}  // namespace

HandCardFace hand(int d, bool secondDrawing) { return {handPicture(d, secondDrawing), d}; }

double handCardX(const Services& services, int slot) {
    double w = services.contentWidth();
    // A narrow screen closes the row up: at a width of 400 the spacing is 80 instead of 95, and
    // slots 1 to 4 stand at 80, 160, 240 and 320.
    double spacing = std::min(cardSpacing, w / 5);
    return w / 2 + (slot - 2.5) * spacing;
}

double handCardY(const Services& services) { return services.contentHeight() - cardRowInset; }

HandCard newHandCard(const Services& services, const HandCardFace& face, int slot) {
    HandCard card;
    card.image = newImage(services.media(), nullptr, face.drawing);
    card.count = face.count;
    auto& img = *card.image;
    img.xScale = img.yScale = handCardScale;
    img.rotation = 0;
    img.alpha = 1;
    img.x = handCardX(services, slot);
    img.y = handCardY(services);
    img.setField("name", "handCard");
    img.setField("count", std::to_string(face.count));
    img.setField("slot", slot);
    return card;
}

CardVerdict judgeHandCard(bool answersOpen, const std::string& count, int answer) {
    if (!answersOpen) return CardVerdict::Ignored;
    return count == std::to_string(answer) ? CardVerdict::Right : CardVerdict::Wrong;
}

CardVerdict judgeHandCard(bool answersOpen, const HandCard& card, int answer) {
    return judgeHandCard(answersOpen, std::to_string(card.count), answer);
}

void wiggleHandCard(Scope& scope, HandCard& card) {
    if (!card.image) return;
    // Two sequences left running would both turn the same image, so the old one ends first.
    scope.cancel(card.wiggle);
    // Held weakly, so that a running wiggle does not keep a removed card's image alive.
    std::weak_ptr<TweenTarget> w = card.image;
    card.wiggle = scope.sequence({{w, TweenParams{.rotation = wiggleAngle, .time = wiggleFirstStep, .tag = fingerTransition}},
                                  {w, TweenParams{.rotation = -wiggleAngle, .time = wiggleStep, .tag = fingerTransition}},
                                  {w, TweenParams{.rotation = 0, .time = wiggleStep, .tag = fingerTransition}}});
}

}  // namespace pebble
