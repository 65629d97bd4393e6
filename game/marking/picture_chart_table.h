#pragma once
// The puzzles of the two picture-chart levels: what the picture holds, and for each row of the
// chart its icon and how many of that kind the picture shows.
#include <string>
#include <vector>

#include "game/marking/picture_chart_picture.h"

namespace pebble {

struct ChartRow {
    std::string icon;  // a picture name of the chart set, like the objects'
    int target = 0;
};

struct PictureChartEntry {
    Color frameTint = chartFrameBlue;
    std::vector<ChartObjects> objects;
    std::vector<ChartRow> rows;
};

enum class ChartLayout {
    ThreeRows,        // frame, cells and icons stand in the scene
    FourRowsCounted,  // one group with a digit at each row's end
};

struct PictureChartLevel {
    std::string name;
    ChartLayout layout;
    std::vector<PictureChartEntry> table;
};

const std::vector<PictureChartLevel>& pictureChartLevels();

}  // namespace pebble
