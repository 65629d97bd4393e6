#pragma once
// The 36 levels of the six homes as rows of one table: where each stands, what it plays and where
// its arrows lead.
#include <string>
#include <vector>

namespace pebble {

// How a level chooses the entry after the one it is building.
enum class NextEntryRule {
    Pick,             // pickNextPuzzle
    PickFirstAsMiddle,  // pickNextPuzzle, entry 1 drawn like a middle entry
    Cycle,            // 1, 2, ..., N, 1, ... in turn
};

// Where a level's create departs from the usual order.
enum class FrameDeviation {
    None,
    ArrowsBeforeFirstPuzzle,  // the arrows go into the view before the first puzzle
    OpeningBuiltByCreate,     // no first puzzle: create builds an opening of its own, arrows last
    PlainHeaderButtons,       // tap buttons; home goes to the main menu and leaves the level loaded
};

// What a level's pop-ins do by default.
struct PopInRule {
    double target = 0.35;
    bool fixedDelay = false;      // waits 500 ms whatever the caller gives
    bool onlyIfVisible = false;   // pops only an object that is fully visible when asked
};

struct LevelInfo {
    std::string name;        // "game3-4"
    int home = 0;            // 1 to 6
    int number = 0;          // its place in the home (home 5 has no 5, home 6 no 4)
    std::string kind;        // "twoPanelPickGame", ...
    std::string background;  // "background/a4.jpg", ...
    std::string previous;    // the back arrow's scene ("gamemenu" for a first level)
    std::string next;        // the next arrow's scene (empty for a last level: the hand-over)
    bool first = false;
    bool last = false;
    int startPuzzle = 1;
    int tableSize = 0;       // N
    NextEntryRule nextEntry = NextEntryRule::Pick;
    FrameDeviation deviation = FrameDeviation::None;
    PopInRule popIn;
};

const std::vector<LevelInfo>& levelTable();
// nullptr for a name that is no level.
const LevelInfo* findLevel(const std::string& name);

}  // namespace pebble
