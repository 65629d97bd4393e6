#pragma once
// countPairGame: cards on two sides, each with a group of one to five things; the child pairs a
// card of one side with a card of the other that shows as many. Every pair found vanishes, and
// once all are found the next puzzle deals new pictures onto the same cards.
#include <memory>
#include <vector>

#include "game/frame/level_scene.h"
#include "game/marking/count_pair_board.h"
#include "game/marking/count_pair_table.h"

namespace pebble {

class CountPairGame : public LevelScene {
public:
    CountPairGame(const LevelInfo& info, const CountPairLevel& settings, Context& context);

    // Every card and picture at its base scale at once, hidden ones too; running enlargements stop.
    void resetCardScales();

protected:
    void makeFixedObjects() override;
    void generateLevel() override;

private:
    void onCardTap(int card);
    void startFeedback(int card);
    void enlarge(int card);
    double cardX(int card) const;
    double cardY(int card) const;
    int perSide() const { return static_cast<int>(settings_.cardImages[0].size()); }

    const CountPairLevel& settings_;
    CountPairBoard board_;
    std::vector<std::shared_ptr<Image>> cards_;
    double cardWidth_ = 0;  // a card's width at rest, in units
    std::vector<std::shared_ptr<Image>> pictures_;  // the current puzzle's, one a card
    std::vector<TweenHandle> enlargements_;
    std::shared_ptr<Image> divider_;
    std::shared_ptr<Group> boardGroup_;  // the cards and the divider, fitted into the room
    std::vector<Bounds> rest_;           // their boxes at rest
};

}  // namespace pebble
