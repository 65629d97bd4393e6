#include "game/level_kinds.h"

#include "game/frame/level_scenes.h"
#include "game/marking/bar_sum_game.h"
#include "game/marking/count_left_game.h"
#include "game/marking/count_pair_game.h"
#include "game/marking/make_five_game.h"
#include "game/marking/match_count_game.h"
#include "game/marking/picture_chart_game.h"
#include "game/marking/tally_table_game.h"
#include "game/puzzles/latin_grid_game.h"
#include "game/puzzles/pattern_choice_game.h"
#include "game/puzzles/pattern_row_game.h"
#include "game/puzzles/repeating_row_game.h"
#include "game/puzzles/train_coloring_game.h"
#include "game/quizzes/hand_card_game.h"
#include "game/quizzes/missing_count_game.h"
#include "game/quizzes/one_panel_pick_game.h"
#include "game/quizzes/two_panel_pick_game.h"

namespace pebble {

void registerLevelKinds() {
    registerKind<TwoPanelPickGame>("twoPanelPickGame", twoPanelLevels());
    registerKind<HandCardGame>("handCardGame", handCardLevels());
    registerKind<OnePanelPickGame>("onePanelPickGame");
    registerKind<MissingCountGame>("missingCountGame");

    registerKind<PictureChartGame>("pictureChartGame", pictureChartLevels());
    registerKind<TallyTableGame>("tallyTableGame");
    registerKind<MatchCountGame>("matchCountGame", matchCountLevels());
    registerKind<CountLeftGame>("countLeftGame");
    registerKind<MakeFiveGame>("makeFiveGame");
    registerKind<BarSumGame>("barSumGame");
    registerKind<CountPairGame>("countPairGame", countPairLevels());

    registerKind<LatinGridGame>("latinGridGame", latinGridTables());
    registerKind<PatternRowGame>("patternRowGame", patternRowLevels());
    registerKind<TrainColoringGame>("trainColoringGame");
    registerKind<PatternChoiceGame>("patternChoiceGame");
    registerKind<RepeatingRowGame>("repeatingRowGame");
}

}  // namespace pebble
