/*
 * Ties the name of each level kind to the scene class that plays it, with a table of levels for
 * the kinds that take one. Each call fills a new LevelKinds and returns it by value. BarSumGame
 * and CountLeftGame are added by name alone, since their constructors take no settings and they
 * fetch their puzzles from their own tables while generating a level.
 */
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

LevelKinds gameLevelKinds() {
    LevelKinds kinds;
    kinds.add<TwoPanelPickGame>("twoPanelPickGame", twoPanelLevels());
    kinds.add<HandCardGame>("handCardGame", handCardLevels());
    kinds.add<OnePanelPickGame>("onePanelPickGame");
    kinds.add<MissingCountGame>("missingCountGame");

    kinds.add<PictureChartGame>("pictureChartGame", pictureChartLevels());
    kinds.add<TallyTableGame>("tallyTableGame");
    kinds.add<MatchCountGame>("matchCountGame", matchCountLevels());
    kinds.add<CountLeftGame>("countLeftGame");
    kinds.add<MakeFiveGame>("makeFiveGame");
    kinds.add<BarSumGame>("barSumGame");
    // CountPairGame keeps its settings as a reference, not a copy, so the levels given here must
    // outlive the scenes made from them.
    kinds.add<CountPairGame>("countPairGame", countPairLevels());

    kinds.add<LatinGridGame>("latinGridGame", latinGridTables());
    kinds.add<PatternRowGame>("patternRowGame", patternRowLevels());
    kinds.add<TrainColoringGame>("trainColoringGame");
    kinds.add<PatternChoiceGame>("patternChoiceGame");
    kinds.add<RepeatingRowGame>("repeatingRowGame");
    return kinds;
}

}  // namespace pebble
