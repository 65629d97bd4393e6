#pragma once
// The three count pair levels: how their cards stand, how a tap answers, and every entry's counts
// and pictures, side 1 first, each side in card order.
#include <array>
#include <string>
#include <vector>

namespace pebble {

struct CountPairEntry {
    std::array<std::vector<int>, 2> counts;
    // groupPicture names without the folder and ".png": "33" is "game/1-5/33.png".
    std::array<std::vector<std::string>, 2> pictures;
};

enum class CountPairLayout {
    Rows,   // side 1 a row of four above side 2's row, in the same columns
    Grids,  // side 1 a 3 by 3 grid on the left, side 2 on the right, a divider between
};

enum class CountPairFeedback {
    Pulse,        // a bounce of card and picture; no lasting mark
    Enlarge,      // the tapped card stays enlarged until the pair is judged
    EnlargeOnly,  // every card back to its base first: at most one card is enlarged
};

struct CountPairLevel {
    std::string name;
    CountPairLayout layout;
    CountPairFeedback feedback;
    // One picture for every card of a side, in card order; side 2 may differ from side 1.
    std::array<std::vector<std::string>, 2> cardImages;
    double cardScale, pictureScale;
    double cardPeak, picturePeak;  // the enlargement or the bounce's peak
    double popInDelayMs;           // 0: cards and pictures show at once
    double nextDelayMs;
    int pairs;                     // P: right pairs that solve a puzzle
    // Units between card centres across and down (between the two rows of a Rows level), and how
    // far above its card's centre a picture sits.
    double columnGap, rowGap, pictureRise;
    std::vector<CountPairEntry> table;
};

const std::vector<CountPairLevel>& countPairLevels();

// "game/1-5/" + name + ".png".
std::string countPairPicture(const std::string& name);

}  // namespace pebble
