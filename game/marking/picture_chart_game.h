#pragma once
// pictureChartGame: a framed picture of things of three or four kinds and a chart with a row for
// each kind; the child lights in every row as many cells as the picture shows of its kind. The
// chart is solved at the first tap after which every row holds its count.
#include <memory>
#include <vector>

#include "game/frame/level_scene.h"
#include "game/marking/picture_chart_picture.h"
#include "game/marking/picture_chart_rows.h"
#include "game/marking/picture_chart_table.h"

namespace pebble {

inline constexpr Color chartCellOff{1, 1, 1};
inline constexpr Color chartCellOn{1, 1, 0};

class PictureChartGame : public LevelScene {
public:
    PictureChartGame(const LevelInfo& info, const PictureChartLevel& settings, Context& context);

    const ChartRows& chartRows() const { return *rows_; }

protected:
    void makeFixedObjects() override;
    void generateLevel() override;

private:
    void generateBlocks();
    void toggleChartCell(std::size_t row, std::size_t col);
    void showDigit(std::size_t row);
    bool counted() const { return settings_.layout == ChartLayout::FourRowsCounted; }
    std::size_t rowCount() const { return counted() ? 4 : 3; }
    // Where a row's cells, icon and digit stand: in the scene (three rows) or in the chart group.
    Group* chartParent();
    double cellX(std::size_t col) const;
    double rowY(std::size_t row) const;
    double chartHalf() const;
    double pictureX() const;
    double chartX() const;
    double chartY() const;
    Bounds pictureRest() const;
    Bounds chartRest() const;

    const PictureChartLevel& settings_;
    // The puzzle's marks; its cells show them, also while they fade with the puzzle.
    std::shared_ptr<ChartRows> rows_ = std::make_shared<ChartRows>();
    std::shared_ptr<Image> pictureFrame_, chartFrame_;
    std::shared_ptr<Group> picture_, chartGroup_;
    // What the room's fit moves: the fixed chart frame's group, and in each puzzle's layer the
    // picture's and the chart's.
    std::shared_ptr<Group> chartFixed_, pictureSpot_, chartSpot_;
    std::vector<std::shared_ptr<Image>> objects_, icons_;
    std::vector<std::vector<std::shared_ptr<Rect>>> cells_;
    std::vector<std::shared_ptr<Image>> digits_;  // one place a row, empty while its count is 0
};

}  // namespace pebble
