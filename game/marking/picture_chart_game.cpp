#include "game/marking/picture_chart_game.h"

#include <array>

#include "game/frame/picture_sets.h"
#include "game/frame/transition_tags.h"
#include "runtime/runtime.h"

namespace pebble {

namespace {
// The boxes of the two chart pictures, in pixels from the picture's centre, and the pictures'
// half widths.
constexpr std::array<double, 4> threeRowCellX{-74, -4, 66, 136};
constexpr std::array<double, 3> threeRowY{-70, 0, 70};
constexpr double threeRowIconX = -137;
constexpr double threeRowScale = 0.55;
constexpr double threeRowCell = 35;
constexpr double threeRowHalfW = 180;

constexpr std::array<double, 4> fourRowCellX{-144, -46, 52, 150};
constexpr std::array<double, 4> fourRowY{-129, -43, 43, 129};
constexpr double fourRowIconX = -236, fourRowDigitX = 238;
constexpr double fourRowFrameScale = 0.4;
constexpr double fourRowGroupScale = 0.8;
constexpr double fourRowCellW = 37, fourRowCellH = 32;
constexpr double fourRowHalfW = 292;

constexpr double iconScale = 0.25;
constexpr double digitScale = 0.23;
constexpr double solveDelay = 500;
constexpr double arrowRoom = 46;  // an arrow's width at the side and a little air
}  // namespace

PictureChartGame::PictureChartGame(const LevelInfo& info, const PictureChartLevel& settings, Context& context)
    : LevelScene(info, context), settings_(settings) {}

// The chart's half width on screen.
double PictureChartGame::chartHalf() const {
    return counted() ? fourRowHalfW * fourRowFrameScale * fourRowGroupScale : threeRowHalfW * threeRowScale;
}
// Half-way between the back arrow and the chart.
double PictureChartGame::pictureX() const { return (arrowRoom + chartX() - chartHalf()) / 2; }
// The chart as far right as the next arrow allows: a child's tap on the arrow must never land on
// a cell, and the picture needs every unit left of the chart on a narrow screen.
double PictureChartGame::chartX() const { return services().contentWidth() - arrowRoom - chartHalf(); }
double PictureChartGame::chartY() const { return services().contentHeight() / 2 + 30; }

double PictureChartGame::cellX(std::size_t col) const {
    if (counted()) return fourRowCellX[col] * fourRowFrameScale;
    return chartX() + threeRowCellX[col] * threeRowScale;
}

double PictureChartGame::rowY(std::size_t row) const {
    if (counted()) return fourRowY[row] * fourRowFrameScale;
    return chartY() + threeRowY[row] * threeRowScale;
}

Group* PictureChartGame::chartParent() { return counted() ? chartGroup_.get() : chartSpot_.get(); }

// Boxes at rest, in the scene's units: the framed picture and the chart, each around its middle.
Bounds PictureChartGame::pictureRest() const {
    double s = chartFrameScale * chartPictureScale;
    double hw = pictureFrame_->width() * s / 2, hh = pictureFrame_->height() * s / 2;
    return {pictureX() - hw, chartY() - hh, pictureX() + hw, chartY() + hh};
}
Bounds PictureChartGame::chartRest() const {
    double s = counted() ? fourRowFrameScale * fourRowGroupScale : threeRowScale;
    double hw = chartFrame_->width() * s / 2, hh = chartFrame_->height() * s / 2;
    return {chartX() - hw, chartY() - hh, chartX() + hw, chartY() + hh};
}

void PictureChartGame::makeFixedObjects() {
    pictureFrame_ = newChartFrame(services().media(), view());
    // The three-row chart's frame stands in the scene; the group only carries the room's fit,
    // which is none wherever the chart lies clear of the controls.
    chartFixed_ = newGroup(view());
    chartFrame_ = newImage(services().media(), counted() ? view() : chartFixed_.get(), counted() ? "game/4-2/frame1.png" : "game/1-2/frame2.png");
    chartFrame_->setField("name", "chartFrame");
    if (counted()) {
        chartFrame_->xScale = chartFrame_->yScale = fourRowFrameScale;
    } else {
        chartFrame_->xScale = chartFrame_->yScale = threeRowScale;
        chartFrame_->x = chartX();
        chartFrame_->y = chartY();
    }
    pictureFrame_->x = pictureX();
    pictureFrame_->y = chartY();
}

void PictureChartGame::generateLevel() {
    objects_.clear();
    icons_.clear();
    digits_.assign(rowCount(), nullptr);

    const PictureChartEntry& entry = this->entry(settings_.table);
    int index = entryNumber();

    pictureFrame_->fill = entry.frameTint;
    // The picture and the chart are each fitted into the room on their own: a screen too low for
    // the picture shrinks it, never the chart's cells. The picture takes no taps and may stand
    // between the header buttons, where it keeps more of its size.
    pictureSpot_ = newGroup(layer());
    chartSpot_ = newGroup(layer());
    const Bounds chart = chartRest();
    const Bounds leftOfChart{0, 0, chart.xMin, services().contentHeight()};
    placeInRoom({pictureRest()}, {pictureSpot_.get()}, &leftOfChart);
    placeInRoom({chart}, {chartSpot_.get(), chartFixed_.get()});
    std::vector<int> targets;
    for (std::size_t r = 0; r < rowCount(); ++r) targets.push_back(r < entry.rows.size() ? entry.rows[r].target : 0);
    rows_ = std::make_shared<ChartRows>(targets, 4);
    generateBlocks();

    // The frame moves from the old picture into the new one.
    ChartPicture pic = buildChartPicture(services().media(), pictureSpot_.get(), pictureFrame_, entry.objects, pictureX(), chartY());
    picture_ = pic.group;
    objects_ = pic.objects;
    picture_->setField("entry", index);
    popIn(picture_, 500, chartPictureScale);

    for (std::size_t r = 0; r < rowCount() && r < entry.rows.size(); ++r) {
        auto icon = newImage(services().media(), chartParent(), chartItemPicture(entry.rows[r].icon));
        icon->xScale = icon->yScale = iconScale;
        icon->x = counted() ? fourRowIconX * fourRowFrameScale : chartX() + threeRowIconX * threeRowScale;
        icon->y = rowY(r);
        icon->setField("name", "rowIcon");
        icon->setField("kind", entry.rows[r].icon);
        icon->setField("row", static_cast<int>(r) + 1);
        icon->setField("target", entry.rows[r].target);
        icon->setField("entry", index);
        icons_.push_back(icon);
    }
}

void PictureChartGame::generateBlocks() {
    cells_.clear();
    if (counted()) {
        // The frame moves from the old chart into the new one.
        chartGroup_ = newGroup(chartSpot_.get());
        chartGroup_->setField("name", "chart");
        chartGroup_->insert(chartFrame_);
    }
    double w = counted() ? fourRowCellW : threeRowCell, h = counted() ? fourRowCellH : threeRowCell;
    for (std::size_t r = 0; r < rowCount(); ++r) {
        cells_.emplace_back();
        for (std::size_t c = 0; c < 4; ++c) {
            auto cell = newRect(chartParent(), cellX(c), rowY(r), w, h);
            cell->fill = chartCellOff;
            cell->setField("name", "chartCell");
            cell->setField("tag", std::to_string(r + 1));
            cell->setField("row", static_cast<int>(r) + 1);
            cell->setField("col", static_cast<int>(c) + 1);
            cell->liveFields = [rows = rows_, r, c](Json& f) { f["status"] = rows->lit(r, c) ? "on" : "off"; };
            onAnswerTap(*cell, [this, r, c] { toggleChartCell(r, c); });
            cells_.back().push_back(cell);
        }
    }
    if (counted()) {
        chartGroup_->x = chartX();
        chartGroup_->y = chartY();
        chartGroup_->xScale = chartGroup_->yScale = fourRowGroupScale;
    }
}

void PictureChartGame::toggleChartCell(std::size_t row, std::size_t col) {
    if (row >= cells_.size() || col >= cells_[row].size()) return;
    ctx().feedback().playSfx("sfx_select");
    bool on = rows_->toggle(row, col);
    auto& cell = cells_[row][col];
    cell->fill = on ? chartCellOn : chartCellOff;
    if (counted()) showDigit(row);
    if (rows_->solved()) {
        solvedPuzzle(solveDelay);
        ctx().feedback().playPraise();
    }
}

void PictureChartGame::showDigit(std::size_t row) {
    if (row >= digits_.size()) return;
    if (digits_[row]) digits_[row]->removeSelf();
    digits_[row].reset();
    int n = rows_->count(row);
    if (n <= 0) return;
    auto d = newImage(services().media(), chartGroup_.get(), countDigit(n));
    d->xScale = d->yScale = digitScale;
    d->x = fourRowDigitX * fourRowFrameScale;
    d->y = rowY(row);
    d->setField("name", "rowDigit");
    d->setField("row", static_cast<int>(row) + 1);
    d->setField("count", n);
    digits_[row] = d;
}

}  // namespace pebble
