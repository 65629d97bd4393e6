#include "game/marking/tally_table_table.h"

namespace pebble {

const std::vector<TallyTableEntry>& tallyTable() {
    static const std::vector<TallyTableEntry> table = {
        {{{"item1", 3, 0, 1}, {"item2", 2}, {"item3", 1}, {"item4", 1}},
         {"item1", "item2", "item3", "item4"},
         {3, 2, 1, 1}},
        {{{"item11", 3}, {"item22", 2, 0, 1}, {"item33", 1}, {"item55", 1}},
         {"item22", "item55", "item11", "item33"},
         {2, 1, 3, 1}},
        {{{"item111", 2, 0, 1}, {"item222", 2, 0, 1}, {"item333", 1}, {"item444", 2}},
         {"item222", "item111", "item333", "item444"},
         {2, 2, 1, 2}},
        {{{"item8", 3, 0, 1}, {"item6", 2}, {"item2", 1}, {"item3", 1}},
         {"item6", "item8", "item3", "item2"},
         {2, 3, 1, 1}},
        {{{"item22", 3}, {"item66", 2, 0, 1}, {"item33", 1}, {"item44", 1}},
         {"item22", "item33", "item44", "item66"},
         {3, 1, 1, 2},
         0.9},
        {{{"item111", 2}, {"item222", 2, 0, 1}, {"item333", 1}, {"item555", 2, 0, 1}},
         {"item222", "item555", "item111", "item333"},
         {2, 2, 2, 1},
         0.9},
    };
    return table;
}

}  // namespace pebble
