/*
 * Holds the puzzles as constant data, built once and handed out by reference. In each entry the
 * objects feed the picture and the rows feed the chart, and a row's target equals the number of
 * shown objects of its icon, so an edit to one list needs the same edit in the other. Shown and
 * hidden objects together come to six per puzzle in the three-row level and seven in the four-row
 * one, the two sizes chartPlaces scatters.
 */
#include "game/marking/picture_chart_table.h"

namespace pebble {

const std::vector<PictureChartLevel>& pictureChartLevels() {
    const Color blue = chartFrameBlue, dark = chartFrameDarkBlue, green = chartFrameGreen;
    // Static, so the references callers keep stay valid between calls. An object reads name,
    // shown, hidden, mirrored: {"item5", 4, 0, 2} draws four, two of them mirrored. A row may have
    // target 0, either with a hidden object or with none of its kind in the picture.
    static const std::vector<PictureChartLevel> levels = {
        {"game1-2",
         ChartLayout::ThreeRows,
         {
             {blue, {{"item1", 3, 0, 1}, {"item2", 2}, {"item3", 1}}, {{"item1", 3}, {"item2", 2}, {"item3", 1}}},
             {blue, {{"item11", 1}, {"item22", 2, 0, 1}, {"item33", 3}}, {{"item11", 1}, {"item22", 2}, {"item33", 3}}},
             {blue, {{"item5", 4, 0, 2}, {"item6", 1}, {"item9", 1}}, {{"item5", 4}, {"item6", 1}, {"item9", 1}}},
             {blue, {{"item22", 3, 0, 1}, {"item44", 1}, {"item66", 2}}, {{"item22", 3}, {"item44", 1}, {"item66", 2}}},
             {blue, {{"item2", 2}, {"item7", 2, 0, 1}, {"item10", 2}}, {{"item2", 2}, {"item7", 2}, {"item10", 2}}},
             {blue, {{"item11", 3, 0, 1}, {"item22", 3}}, {{"item11", 3}, {"item22", 3}, {"item55", 0}}},
             {blue, {{"item4", 1}, {"item8", 2}, {"item9", 3, 0, 1}}, {{"item4", 1}, {"item8", 2}, {"item9", 3}}},
         }},
        {"game4-2",
         ChartLayout::FourRowsCounted,
         {
             {blue,
              {{"item1", 3}, {"item2", 2}, {"item3", 1}, {"item4", 1}},
              {{"item1", 3}, {"item2", 2}, {"item3", 1}, {"item4", 1}}},
             {dark,
              {{"item11", 3}, {"item22", 2}, {"item33", 1}, {"item55", 1}},
              {{"item55", 1}, {"item22", 2}, {"item11", 3}, {"item33", 1}}},
             {green,
              {{"item111", 2, 0, 1}, {"item222", 2, 0, 1}, {"item333", 1}, {"item444", 2}},
              {{"item111", 2}, {"item222", 2}, {"item333", 1}, {"item444", 2}}},
             {blue,
              {{"item1", 4}, {"item2", 0, 1}, {"item3", 0, 1}, {"item4", 0, 1}},
              {{"item1", 4}, {"item2", 0}, {"item3", 0}, {"item4", 0}}},
             {dark,
              {{"item22", 4}, {"item33", 1}, {"item55", 1}, {"item66", 1}},
              {{"item55", 1}, {"item33", 1}, {"item66", 1}, {"item22", 4}}},
             {green,
              {{"item111", 2, 0, 1}, {"item222", 3, 0, 1}, {"item555", 2, 0, 1}},
              {{"item111", 2}, {"item222", 3}, {"item444", 0}, {"item555", 2}}},
         }},
    };
    return levels;
}

}  // namespace pebble
