#include "game/frame/level_scenes.h"
#include "game/quizzes/quiz_kinds.h"
#include "game/quizzes/two_panel_pick_game.h"

namespace pebble {

void registerTwoPanelPickKind() {
    registerLevelKind("twoPanelPickGame", [](const LevelInfo& info) -> std::unique_ptr<LevelScene> {
        const TwoPanelLevel* settings = findTwoPanelLevel(info.name);
        // A level of this kind without a table of its own stands with the frame alone.
        if (!settings) return nullptr;
        return std::make_unique<TwoPanelPickGame>(info, *settings);
    });
}

}  // namespace pebble
