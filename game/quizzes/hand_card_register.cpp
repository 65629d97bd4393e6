#include "game/frame/level_scenes.h"
#include "game/quizzes/hand_card_game.h"
#include "game/quizzes/missing_count_game.h"
#include "game/quizzes/one_panel_pick_game.h"
#include "game/quizzes/quiz_kinds.h"

namespace pebble {

void registerHandCardKinds() {
    registerLevelKind("handCardGame", [](const LevelInfo& info) -> std::unique_ptr<LevelScene> {
        const HandCardLevel* settings = findHandCardLevel(info.name);
        // A level of this kind without a table of its own stands with the frame alone.
        if (!settings) return nullptr;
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
