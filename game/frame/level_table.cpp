/*
 * Holds the fixed list of levels, one row each, with the order they are played in and the ways
 * they differ from the plain frame. makeTable builds the rows through row, and popsIn adds an
 * entrance rule to some of them. levelTable keeps the one copy that registerLevelScenes walks and
 * level scenes refer to, and findLevel searches it by name.
 */
#include "game/frame/level_table.h"

namespace pebble {
namespace {

using R = NextEntryRule;
using D = FrameDeviation;

// makeTable reads these strings, so levelTable must not be called from another file's static
// initialiser, which could run before they exist.
const std::string a2 = "background/a2.jpg", a3 = "background/a3.jpg", a4 = "background/a4.jpg",
                  g1 = "background/game1.jpg";
const std::string menu = "gamemenu";

// Fills a row and works out first and last from its neighbours. The kind must be registered under
// exactly this name, or registerLevelScenes throws. n must equal the size of the kind's own table
// for the level, since LevelScene::takeEntryNumber throws on a mismatch.
LevelInfo row(const char* name, int home, int number, const char* kind, const std::string& bg,
              const std::string& previous, const std::string& next, int startPuzzle, int n,
              R rule = R::Pick, D deviation = D::None) {
    LevelInfo l;
    l.name = name;
    l.home = home;
    l.number = number;
    l.kind = kind;
    l.background = bg;
    l.previous = previous;
    l.next = next;
    // Having the menu as its previous scene makes a level the first of its home: game2-1 is first,
    // game2-2 is not. goBack then fades to the menu instead of sliding to a level.
    l.first = previous == menu;
    // An empty next marks the end of a home: goNext then shows the closing overlay and never reads
    // next.
    l.last = next.empty();
    l.startPuzzle = startPuzzle;
    l.tableSize = n;
    l.nextEntry = rule;
    l.deviation = deviation;
    return l;
}

// The chart and tally levels grow their larger pictures on a fixed beat.
const PopInRule fixedBeat{.target = 0.8, .fixedDelay = true};
// Levels that ask to pop objects which a running entrance may still hide.
const PopInRule visibleOnly{.onlyIfVisible = true};

// Works on its own copy of the row and replaces the whole entrance rule, not single settings. The
// rule reaches objects through LevelScene::popIn; popInRow and slideIn don't pass it on.
LevelInfo popsIn(LevelInfo l, const PopInRule& rule) {
    l.popIn = rule;
    return l;
}

// Neighbours must name each other: where one row's next is a level, that level's previous is the
// row. Numbers may skip, so follow the names: game5-4 leads to game5-6, and game5-6 leads back to
// game5-4. When adding or removing a level, change the rows on both sides. The start puzzle stays
// within 1 and the table size, such as 4 of 5 for game3-2.
std::vector<LevelInfo> makeTable() {
    return {
        row("game1-1", 1, 1, "trainColoringGame", a2, menu, "game1-2", 1, 3, R::Cycle, D::OpeningBuiltByCreate),
        popsIn(row("game1-2", 1, 2, "pictureChartGame", g1, "game1-1", "game1-3", 1, 7, R::Pick, D::ArrowsBeforeFirstPuzzle),
               fixedBeat),
        row("game1-3", 1, 3, "matchCountGame", a3, "game1-2", "game1-4", 1, 9),
        popsIn(row("game1-4", 1, 4, "handCardGame", a4, "game1-3", "game1-5", 1, 8, R::Pick, D::ArrowsBeforeFirstPuzzle),
               visibleOnly),
        row("game1-5", 1, 5, "countPairGame", a4, "game1-4", "game1-6", 1, 6),
        row("game1-6", 1, 6, "repeatingRowGame", a3, "game1-5", "game1-7", 1, 5),
        row("game1-7", 1, 7, "twoPanelPickGame", a4, "game1-6", "", 1, 7),

        row("game2-1", 2, 1, "matchCountGame", a3, menu, "game2-2", 1, 9),
        row("game2-2", 2, 2, "patternRowGame", a3, "game2-1", "game2-3", 1, 6),
        popsIn(row("game2-3", 2, 3, "countPairGame", a4, "game2-2", "game2-4", 1, 5), visibleOnly),
        row("game2-4", 2, 4, "twoPanelPickGame", a4, "game2-3", "game2-5", 1, 8),
        row("game2-5", 2, 5, "handCardGame", a4, "game2-4", "game2-6", 1, 10),
        row("game2-6", 2, 6, "handCardGame", a4, "game2-5", "", 1, 8),

        row("game3-1", 3, 1, "twoPanelPickGame", a4, menu, "game3-2", 1, 8),
        row("game3-2", 3, 2, "latinGridGame", a3, "game3-1", "game3-3", 4, 5),
        row("game3-3", 3, 3, "handCardGame", a4, "game3-2", "game3-4", 8, 8),
        row("game3-4", 3, 4, "patternRowGame", a3, "game3-3", "game3-5", 1, 5),
        popsIn(row("game3-5", 3, 5, "countPairGame", a4, "game3-4", "game3-6", 1, 6), visibleOnly),
        row("game3-6", 3, 6, "twoPanelPickGame", a4, "game3-5", "game3-7", 1, 8),
        row("game3-7", 3, 7, "latinGridGame", a3, "game3-6", "", 1, 4),

        row("game4-1", 4, 1, "twoPanelPickGame", a4, menu, "game4-2", 1, 8),
        popsIn(row("game4-2", 4, 2, "pictureChartGame", g1, "game4-1", "game4-3", 6, 6), fixedBeat),
        row("game4-3", 4, 3, "patternRowGame", a3, "game4-2", "game4-4", 1, 3, R::Cycle, D::PlainHeaderButtons),
        row("game4-4", 4, 4, "twoPanelPickGame", a4, "game4-3", "game4-5", 1, 6),
        row("game4-5", 4, 5, "handCardGame", a4, "game4-4", "game4-6", 1, 10),
        row("game4-6", 4, 6, "twoPanelPickGame", a4, "game4-5", "", 1, 6, R::PickFirstAsMiddle),

        popsIn(row("game5-1", 5, 1, "tallyTableGame", g1, menu, "game5-2", 1, 6), fixedBeat),
        popsIn(row("game5-2", 5, 2, "onePanelPickGame", a4, "game5-1", "game5-3", 1, 8), visibleOnly),
        row("game5-3", 5, 3, "patternChoiceGame", a3, "game5-2", "game5-4", 1, 6),
        row("game5-4", 5, 4, "missingCountGame", a3, "game5-3", "game5-6", 1, 8),
        row("game5-6", 5, 6, "twoPanelPickGame", a4, "game5-4", "game5-7", 1, 6),
        row("game5-7", 5, 7, "latinGridGame", a3, "game5-6", "", 1, 6),

        row("game6-1", 6, 1, "countLeftGame", a3, menu, "game6-2", 7, 7),
        popsIn(row("game6-2", 6, 2, "twoPanelPickGame", a4, "game6-1", "game6-3", 1, 4), visibleOnly),
        row("game6-3", 6, 3, "makeFiveGame", a3, "game6-2", "game6-5", 1, 8),
        row("game6-5", 6, 5, "barSumGame", a3, "game6-3", "", 1, 8),
    };
}

}  // namespace

const std::vector<LevelInfo>& levelTable() {
    // Built on the first call and then left alone, so pointers and references to its rows stay
    // good while scenes and their factories hold them.
    static const std::vector<LevelInfo> table = makeTable();
    return table;
}

// A plain scan that returns a pointer into the shared table, not a copy. Names that aren't levels,
// such as the menu's, give nullptr, so check the result before using it.
const LevelInfo* findLevel(const std::string& name) {
    for (const auto& l : levelTable())
        if (l.name == name) return &l;
    return nullptr;
}

}  // namespace pebble
