/*
 * Ties three level kind names to factories, each of which makes a new scene when it is called. The
 * hand-card factory serves several levels and picks its settings row by the level's name.
 */
#include "game/frame/level_scenes.h"
#include "game/quizzes/hand_card_game.h"
#include "game/quizzes/missing_count_game.h"
#include "game/quizzes/one_panel_pick_game.h"
#include "game/quizzes/quiz_kinds.h"

namespace pebble {

void registerHandCardKinds() {
    registerLevelKind("handCardGame", [](const LevelInfo& info) -> std::unique_ptr<LevelScene> {
        const HandCardLevel* settings = findHandCardLevel(info.name);
        // Every level of this kind has a row in the table; none is a fault.
        if (!settings) return nullptr;
        // The scene keeps a reference to this row and no copy, so the row must outlive it.
        return std::make_unique<HandCardGame>(info, *settings);
    });
    registerLevelKind("onePanelPickGame", [](const LevelInfo& info) -> std::unique_ptr<LevelScene> {
        return std::make_unique<OnePanelPickGame>(info);
    });
    registerLevelKind("missingCountGame", [](const LevelInfo& info) -> std::unique_ptr<LevelScene> {
        return std::make_unique<MissingCountGame>(info);
    });
}

}  // namespace pebble
