/*
 * Builds the fixed settings of the count pair levels from short strings. An entry's four strings
 * pass through numbers and words into a CountPairEntry, and level gathers the entries with the
 * layout, feedback, scales, delays and gaps into one CountPairLevel. countPairLevels keeps the
 * finished list for the whole run, and countPairPicture turns a picture name from an entry into
 * its path.
 */
#include "game/marking/count_pair_table.h"

#include <sstream>

namespace pebble {

namespace {

// Words split on spaces; the slashes between grid rows are dropped.
std::vector<std::string> words(const std::string& s) {
    // Only a slash with space on both sides is dropped: "5 / 2" gives two words, while "5/2" would
    // stay one word and numbers would read it as 5.
    std::vector<std::string> out;
    std::istringstream in(s);
    std::string w;
    while (in >> w)
        if (w != "/") out.push_back(w);
    return out;
}

// Going through words removes the row slashes first, since std::stoi throws on a lone "/". "1 3 5
// / 2 4 5" gives the six numbers 1, 3, 5, 2, 4, 5.
std::vector<int> numbers(const std::string& s) {
    std::vector<int> out;
    for (const auto& w : words(s)) out.push_back(std::stoi(w));
    return out;
}

// The arguments run side by side, but the struct groups by kind, so they are reordered here. Count
// n and picture n of a side belong to the same card; no length is checked, so a string with a word
// too few shifts the rest.
CountPairEntry entry(const char* counts1, const char* pictures1, const char* counts2, const char* pictures2) {
    return {{numbers(counts1), numbers(counts2)}, {words(pictures1), words(pictures2)}};
}

std::vector<std::string> repeat(const std::string& s, int n) { return std::vector<std::string>(n, s); }

// The two arrays are read by position: scales is card, picture, card peak, picture peak, and
// placing is column gap, row gap, picture rise. A swapped value still compiles.
CountPairLevel level(const char* name, CountPairLayout layout, CountPairFeedback feedback,
                     std::vector<std::string> side1Cards, std::vector<std::string> side2Cards,
                     std::array<double, 4> scales, double popInDelayMs, double nextDelayMs, int pairs,
                     std::array<double, 3> placing, std::vector<CountPairEntry> table) {
    CountPairLevel l;
    l.name = name;
    l.layout = layout;
    l.feedback = feedback;
    l.cardImages = {std::move(side1Cards), std::move(side2Cards)};
    l.cardScale = scales[0];
    l.pictureScale = scales[1];
    l.cardPeak = scales[2];
    l.picturePeak = scales[3];
    l.popInDelayMs = popInDelayMs;
    l.nextDelayMs = nextDelayMs;
    l.pairs = pairs;
    l.columnGap = placing[0];
    l.rowGap = placing[1];
    l.pictureRise = placing[2];
    l.table = std::move(table);
    return l;
}

}  // namespace

// One folder serves the group pictures of every level, even those whose card images lie in folders
// of their own.
std::string countPairPicture(const std::string& name) { return "game/1-5/" + name + ".png"; }

// Built on the first call and then kept, so references into the list stay valid. In every entry
// both sides hold the same counts in another order, so each card has a partner, and pairs equals
// the cards on a side: 4 or 9. Each picture name begins with its card's count, as "33" does for 3.
const std::vector<CountPairLevel>& countPairLevels() {
    static const std::vector<CountPairLevel> levels = {
        level("game1-5", CountPairLayout::Rows, CountPairFeedback::Pulse, repeat("game/1-5/frame1.png", 4),
              repeat("game/1-5/frame1.png", 4), {0.35, 0.3, 0.4, 0.35}, 0, 500, 4, {95, 100, 0},
              {
             entry("1 3 5 2", "1 33 5 2", "2 5 1 3", "22 55 11 3"),
             entry("2 1 4 3", "2222 111 444 333", "3 4 1 2", "3333 4444 1 22222"),
             entry("1 2 3 4", "1111 22 33 44444", "4 3 2 1", "4 3 2 111"),
             entry("2 3 4 1", "22222 33 4 1111", "1 4 3 2", "11 44 333 2222"),
             entry("1 3 2 4", "11 333 22 444", "4 3 1 2", "44444 33 1 22222"),
             entry("4 3 1 2", "4 33 1111 22222", "3 2 1 4", "3 22 11111 44"),
              }),
        level("game2-3", CountPairLayout::Grids, CountPairFeedback::Enlarge, repeat("game/2-3/frame1.png", 9),
              repeat("game/2-3/frame1.png", 9), {0.3, 0.23, 0.34, 0.3}, 800, 300, 9, {61, 64, 0},
              {
             entry("1 3 5 / 2 4 5 / 1 2 4", "1 33 5 / 2 4 55 / 11 22 44", "4 5 1 / 3 2 5 / 1 4 2",
                   "444 5555 111 / 33333 2222 55555 / 1111 4444 222"),
             entry("2 1 3 / 3 5 1 / 4 5 2", "222 1111 33 / 3333 5555 111 / 4 55 2", "1 3 5 / 4 2 1 / 2 3 5",
                   "1 33333 5 / 44 22 11 / 2222 333 555"),
             entry("5 4 3 / 2 1 5 / 4 3 2", "5 4444 33 / 222 11111 55 / 444 333 22222", "2 3 4 / 5 1 2 / 3 4 5",
                   "2222 3333 4 / 555 111 22 / 3 44 55555"),
             entry("1 2 3 / 5 4 3 / 4 5 2", "11 22222 333 / 55 4444 3 / 44444 555 2", "2 1 5 / 3 4 2 / 3 4 5",
                   "222 1111 5555 / 33 44 2222 / 33333 4 55555"),
             entry("5 3 4 / 1 2 3 / 1 2 5", "5 33 444 / 11111 222 3333 / 11 22222 555", "4 5 1 / 3 1 5 / 2 3 2",
                   "44444 55555 1 / 333 111 55 / 2 33333 2222"),
              }),
        // The pictures sit on the balloons' bodies, above their strings.
        level("game3-5", CountPairLayout::Rows, CountPairFeedback::EnlargeOnly,
              {"game/3-5/baloon1.png", "game/3-5/baloon2.png", "game/3-5/baloon3.png", "game/3-5/baloon4.png"},
              {"game/3-5/baloon4.png", "game/3-5/baloon3.png", "game/3-5/baloon2.png", "game/3-5/baloon1.png"},
              {0.4, 0.28, 0.45, 0.3}, 400, 500, 4, {90, 124, 15},
              {
             entry("1 3 5 2", "1 33 5 2", "2 5 1 3", "22 55 11 3333"),
             entry("2 1 4 3", "22222 111 44 333", "3 4 1 2", "3333 4 11111 2222"),
             entry("5 2 3 4", "55555 22222 333 44444", "3 2 4 5", "3333 222 44 5"),
             entry("1 4 3 5", "111 4444 3 55", "4 5 1 3", "44 55 11 33333"),
             entry("5 2 4 1", "5 2 4 11111", "4 5 1 2", "44 55 11 22222"),
             entry("3 2 4 1", "33333 2 4444 11", "1 3 2 4", "1 33 222 44"),
              }),
    };
    return levels;
}

}  // namespace pebble
