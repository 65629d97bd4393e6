/*
 * Builds the fixed puzzle tables of the two-panel levels and joins each to its display settings in
 * one list, made at the first request. Small helpers turn counts and names into pictures, the
 * table functions group them into entries, and makeLevels puts each table in its level's row. In
 * every entry the first three boxes belong to the left panel and the last three to the right, and
 * each half must hold its panel's answer exactly once. Without it the puzzle can't be solved; with
 * it twice, one panel alone could supply both counted boxes.
 */
#include "game/quizzes/two_panel_levels.h"

namespace pebble {

namespace {

using P = std::vector<TwoPanelPicture>;

// The extra factor stays at its default of 1, so hands are sized by the level's pictureScale
// alone.
TwoPanelPicture hand(int d, bool second = false) { return {handPicture(d, second)}; }
// The extra factor multiplies the level's pictureScale: 0.85 in a level of 0.55 gives 0.4675.
TwoPanelPicture group(int d, int r, double extra = 1) { return {groupPicture(d, r), extra}; }
// The folder must end in a slash, as the parts are simply joined: "game/4-4/" and "item1" give
// "game/4-4/item1.png".
TwoPanelPicture item(const std::string& folder, const std::string& name, double extra = 1) {
    return {folder + name + ".png", extra};
}
TwoPanelPicture item44(const std::string& name) { return item("game/4-4/", name); }
TwoPanelPicture item56(const std::string& name, double extra = 1) { return item("game/5-6/", name, extra); }

// One hand a panel; the answers always differ.
std::vector<TwoPanelEntry> game17() {
    // Each entry is pictures, answers, then boxes. In the fourth, the left answer 1 is in box 2
    // and the right answer 3 in box 6.
    return {
        {{P{hand(3)}, P{hand(1)}}, {3, 1}, {2, 3, 5, 1, 4, 2}},
        {{P{hand(2, true)}, P{hand(5)}}, {2, 5}, {2, 4, 1, 3, 5, 1}},
        {{P{hand(4)}, P{hand(1, true)}}, {4, 1}, {3, 5, 4, 1, 2, 3}},
        {{P{hand(1)}, P{hand(3, true)}}, {1, 3}, {5, 1, 2, 2, 4, 3}},
        {{P{hand(5)}, P{hand(2)}}, {5, 2}, {5, 3, 2, 4, 2, 1}},
        {{P{hand(4, true)}, P{hand(3)}}, {4, 3}, {4, 2, 1, 5, 1, 3}},
        {{P{hand(2)}, P{hand(4)}}, {2, 4}, {1, 3, 2, 4, 5, 3}},
    };
}

// One hand a panel; the first entry shows two fingers in both drawings.
std::vector<TwoPanelEntry> game36() {
    // Equal answers still need two taps: the first entry is solved by boxes 1 and 5, both carrying
    // 2. In the fourth, box 5 carries the left answer 3 but is wrong, because the right panel
    // wants 1.
    return {
        {{P{hand(2)}, P{hand(2, true)}}, {2, 2}, {2, 3, 1, 4, 2, 5}},
        {{P{hand(5)}, P{hand(3)}}, {5, 3}, {4, 5, 1, 3, 2, 4}},
        {{P{hand(1, true)}, P{hand(4)}}, {1, 4}, {2, 3, 1, 5, 4, 3}},
        {{P{hand(3, true)}, P{hand(1)}}, {3, 1}, {3, 5, 4, 2, 3, 1}},
        {{P{hand(4)}, P{hand(5)}}, {4, 5}, {1, 4, 2, 5, 3, 1}},
        {{P{hand(1)}, P{hand(4, true)}}, {1, 4}, {1, 2, 5, 3, 5, 4}},
        {{P{hand(3)}, P{hand(2)}}, {3, 2}, {5, 2, 3, 2, 1, 4}},
        {{P{hand(2, true)}, P{hand(1, true)}}, {2, 1}, {3, 2, 4, 4, 1, 5}},
    };
}

// Two hands a panel, answered with their sum; entry 2 offers a 6, entry 3 has 3 on both sides.
std::vector<TwoPanelEntry> game41() {
    // Two pictures in a panel make the game set them 39 to either side of its middle; a single one
    // stands on it. The sum is stored by hand, so a changed hand needs a new answer and perhaps
    // new boxes: in entry 4, 3 + 2 gives 5 in box 2 and 1 + 3 gives 4 in box 4.
    return {
        {{P{hand(1), hand(1)}, P{hand(2), hand(1)}}, {2, 3}, {2, 4, 1, 5, 3, 2}},
        {{P{hand(2), hand(2)}, P{hand(1), hand(1, true)}}, {4, 2}, {6, 4, 3, 2, 1, 3}},
        {{P{hand(2), hand(1, true)}, P{hand(1), hand(2, true)}}, {3, 3}, {1, 3, 5, 4, 2, 3}},
        {{P{hand(3), hand(2)}, P{hand(1), hand(3)}}, {5, 4}, {4, 5, 2, 4, 3, 5}},
        {{P{hand(1, true), hand(3, true)}, P{hand(2), hand(3, true)}}, {4, 5}, {2, 3, 4, 5, 1, 2}},
        {{P{hand(4), hand(1)}, P{hand(1, true), hand(1)}}, {5, 2}, {5, 2, 4, 1, 3, 2}},
        {{P{hand(1), hand(2, true)}, P{hand(4, true), hand(1)}}, {3, 5}, {4, 3, 1, 3, 4, 5}},
        {{P{hand(2, true), hand(2, true)}, P{hand(2), hand(1, true)}}, {4, 3}, {1, 5, 4, 3, 5, 2}},
    };
}

// Groups answered with their count; entry 3 shows four things on both sides.
std::vector<TwoPanelEntry> game24() {
    // The extra factor goes with the drawing, not the count: group(4, 1) is shrunk to 0.9 while
    // group(4, 2) keeps full size.
    return {
        {{P{group(3, 1)}, P{group(1, 2)}}, {3, 1}, {3, 2, 5, 2, 1, 4}},
        {{P{group(5, 2, 0.85)}, P{group(2, 1)}}, {5, 2}, {4, 1, 5, 2, 5, 3}},
        {{P{group(4, 1, 0.9)}, P{group(4, 3, 0.9)}}, {4, 4}, {2, 4, 3, 5, 3, 4}},
        {{P{group(1, 4)}, P{group(5, 1, 0.85)}}, {1, 5}, {1, 3, 2, 4, 5, 2}},
        {{P{group(2, 3)}, P{group(3, 4)}}, {2, 3}, {5, 4, 2, 3, 1, 5}},
        {{P{group(5, 5, 0.9)}, P{group(3, 2)}}, {5, 3}, {3, 5, 1, 1, 2, 3}},
        {{P{group(4, 2)}, P{group(2, 5)}}, {4, 2}, {4, 1, 5, 3, 2, 4}},
        {{P{group(2, 2)}, P{group(4, 4, 0.9)}}, {2, 4}, {1, 5, 2, 4, 3, 1}},
    };
}

// Groups of one to three answered with two more; entries 2, 4 and 6 have equal counts.
std::vector<TwoPanelEntry> game31() {
    // The stored answer is the count plus two, so the third entry's 3 and 1 become 5 and 3, found
    // in boxes 3 and 4.
    return {
        {{P{group(1, 1)}, P{group(3, 1)}}, {3, 5}, {3, 1, 4, 2, 5, 4}},
        {{P{group(2, 1)}, P{group(2, 3)}}, {4, 4}, {2, 4, 5, 3, 1, 4}},
        {{P{group(3, 2, 0.85)}, P{group(1, 2)}}, {5, 3}, {4, 2, 5, 3, 4, 1}},
        {{P{group(1, 3)}, P{group(1, 5)}}, {3, 3}, {5, 3, 2, 3, 2, 5}},
        {{P{group(2, 2)}, P{group(3, 3, 0.85)}}, {4, 5}, {4, 2, 1, 1, 5, 3}},
        {{P{group(3, 4)}, P{group(3, 5)}}, {5, 5}, {3, 1, 5, 5, 4, 2}},
        {{P{group(2, 4)}, P{group(1, 4)}}, {4, 3}, {1, 4, 2, 4, 1, 3}},
        {{P{group(1, 2)}, P{group(2, 5)}}, {3, 4}, {2, 5, 3, 4, 3, 2}},
    };
}

// Two to four things on the left, one, three or five on the right.
std::vector<TwoPanelEntry> game62() {
    // The numbers stay within 5 because this level labels its boxes with digit pictures, and the
    // game falls back to text past that.
    return {
        {{P{group(2, 1)}, P{group(5, 2)}}, {2, 5}, {2, 4, 3, 1, 5, 4}},
        {{P{group(3, 2)}, P{group(1, 3)}}, {3, 1}, {4, 1, 3, 1, 2, 3}},
        {{P{group(4, 3)}, P{group(3, 4)}}, {4, 3}, {5, 4, 2, 2, 5, 3}},
        {{P{group(3, 5)}, P{group(5, 1)}}, {3, 5}, {3, 5, 1, 4, 5, 2}},
    };
}

// item1, item3 and item4 stand for 4, item2 for 3, item5 for 5; entry 4 has 4 on both sides.
std::vector<TwoPanelEntry> game44() {
    // What an item stands for is recorded only in panelAnswer, so swapping a picture means
    // changing the answer with it.
    return {
        {{P{item44("item1")}, P{item44("item2")}}, {4, 3}, {4, 2, 5, 1, 3, 5}},
        {{P{item44("item5")}, P{item44("item3")}}, {5, 4}, {3, 4, 5, 4, 2, 1}},
        {{P{item44("item2")}, P{item44("item5")}}, {3, 5}, {2, 3, 4, 5, 3, 1}},
        {{P{item44("item4")}, P{item44("item1")}}, {4, 4}, {1, 5, 4, 3, 4, 2}},
        {{P{item44("item3")}, P{item44("item2")}}, {4, 3}, {4, 1, 3, 2, 5, 3}},
        {{P{item44("item2")}, P{item44("item4")}}, {3, 4}, {5, 3, 1, 4, 3, 5}},
    };
}

// item11, item33 and item55 stand for 4, item22 for 3, item44 for 5; panel 1 always offers 3, 4, 5.
std::vector<TwoPanelEntry> game46() {
    // The pictures come from the same folder as game44's, hence item44 here too.
    return {
        {{P{item44("item11")}, P{item44("item22")}}, {4, 3}, {4, 3, 5, 2, 3, 5}},
        {{P{item44("item44")}, P{item44("item33")}}, {5, 4}, {3, 4, 5, 4, 5, 2}},
        {{P{item44("item22")}, P{item44("item44")}}, {3, 5}, {4, 3, 5, 5, 2, 3}},
        {{P{item44("item55")}, P{item44("item11")}}, {4, 4}, {5, 3, 4, 3, 4, 2}},
        {{P{item44("item33")}, P{item44("item22")}}, {4, 3}, {4, 5, 3, 2, 4, 3}},
        {{P{item44("item22")}, P{item44("item55")}}, {3, 4}, {5, 3, 4, 4, 3, 5}},
    };
}

// 1, 2 and 4 stand for 4, 3 for 6, 5 for 3, 6 for 5; "3" always shows smaller, "2" only in entry 2.
std::vector<TwoPanelEntry> game56() {
    // Boxes go up to 6 here, which suits the level's text labels. With the level's scale of 0.6,
    // the second entry's pictures come to 0.51 and 0.54.
    return {
        {{P{item56("1")}, P{item56("5")}}, {4, 3}, {4, 6, 2, 1, 3, 5}},
        {{P{item56("3", 0.85)}, P{item56("2", 0.9)}}, {6, 4}, {5, 3, 6, 4, 6, 1}},
        {{P{item56("6")}, P{item56("4")}}, {5, 4}, {2, 5, 6, 3, 5, 4}},
        {{P{item56("2")}, P{item56("1")}}, {4, 4}, {4, 1, 3, 6, 4, 2}},
        {{P{item56("5")}, P{item56("3", 0.85)}}, {3, 6}, {4, 2, 3, 6, 3, 5}},
        {{P{item56("4")}, P{item56("6")}}, {4, 5}, {3, 4, 6, 5, 1, 4}},
    };
}

std::vector<TwoPanelLevel> makeLevels() {
    using E = TwoPanelEntrance;
    using K = TwoPanelPictures;
    // The first letter is the frame behind the left panel, so ba puts b on the left and a on the
    // right.
    const std::array<char, 2> ba{'b', 'a'}, ab{'a', 'b'};
    // The item pictures stand a little higher, clear of the box row.
    const double itemLift = 15;
    // Values follow the field order of TwoPanelLevel. The two numbers before the table are the
    // fade and then the delay to the next puzzle, both doubles, so a swap would compile unnoticed.
    // No fade here outlasts its delay; a fade of 0, as in game6-2, leaves the solved board visible
    // for the 500 until the next puzzle.
    return {
        {"game1-7", K::Hand, 0.65, 0, BoxLabel::Text, E::SlideDown, std::nullopt, 250, 250, game17()},
        {"game3-6", K::Hand, 0.65, 0, BoxLabel::Text, E::SlideDown, std::nullopt, 300, 500, game36()},
        {"game4-1", K::TwoHands, 0.65, 0, BoxLabel::Text, E::SlideDown, std::nullopt, 300, 500, game41()},
        {"game2-4", K::Group, 0.55, 0, BoxLabel::Text, E::SlideDown, ba, 250, 500, game24()},
        {"game3-1", K::Group, 0.55, 0, BoxLabel::Text, E::SlideDown, ba, 250, 500, game31()},
        {"game6-2", K::Group, 0.55, 0, BoxLabel::Digit, E::GrowAndRise, ab, 0, 500, game62()},
        {"game4-4", K::Item, 0.6, itemLift, BoxLabel::Text, E::SlideDown, std::nullopt, 300, 500, game44()},
        {"game4-6", K::Item, 0.55, itemLift, BoxLabel::Digit, E::SlideDown, std::nullopt, 300, 500, game46()},
        {"game5-6", K::Item, 0.6, itemLift, BoxLabel::Text, E::SlideDown, std::nullopt, 250, 500, game56()},
    };
}

}  // namespace

// The game holds its level's settings by reference, so the list has to outlive every scene. The
// static local is filled once and never changed afterwards, which keeps references to its rows
// valid while the program runs.
const std::vector<TwoPanelLevel>& twoPanelLevels() {
    static const std::vector<TwoPanelLevel> levels = makeLevels();
    return levels;
}

}  // namespace pebble
