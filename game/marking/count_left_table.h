#pragma once
// The count-left level: light as many objects as the model shows, then tap the box of those
// still unlit. Only the count is stored; the right box is five less it.
#include <string>
#include <vector>

#include "game/frame/box_verdict.h"
#include "game/marking/match_count_rows.h"

namespace pebble {

struct CountLeftEntry {
    std::string model;
    SlotMask shown;
    int count = 0;
    std::string faded;
};

const std::vector<CountLeftEntry>& countLeftTable();

inline constexpr int countLeftBoxes = 5;

// A box's verdict: right only while exactly the model's count is lit and the box's number is the
// count of the objects still unlit.
BoxVerdict judgeCountLeftBox(bool answersOpen, const std::string& type, int num, int litCount, int targetCount);

}  // namespace pebble
