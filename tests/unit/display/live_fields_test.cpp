// Live fields: what an object shows of the game's typed state is read from that state each time
// the tree or `field` asks, written over the fixed fields, and a bar square or a faded row keeps
// showing its own marks once its puzzle's row has been dealt afresh.
#include <gtest/gtest.h>

#include "backend/headless/driver.h"
#include "game/marking/block_bar.h"
#include "game/marking/match_count_rows.h"
#include "runtime/runtime.h"
#include "tests/unit/shell/heard_feedback.h"

using namespace pebble;

namespace {

Json treeFields(const Stage& stage) {
    Json tree = describeStage(stage);
    return tree.empty() ? Json() : tree.back()["fields"];
}

}  // namespace

TEST(LiveFields, TheTreeAndFieldReadTheStateWhenAskedOverTheFixedFields) {
    Stage stage(480, 270);
    auto box = newRect(stage.sceneLayer(), 10, 10, 20, 20);
    box->setField("name", "box");
    box->setField("num", 0);
    EXPECT_EQ(treeFields(stage), (Json{{"name", "box"}, {"num", 0}}));

    int num = 4;
    bool on = true;
    box->liveFields = [&](Json& f) {
        f["num"] = num;
        f["status"] = on ? "on" : "off";
    };
    EXPECT_EQ(treeFields(stage), (Json{{"name", "box"}, {"num", 4}, {"status", "on"}}));
    num = 7;
    on = false;
    EXPECT_EQ(treeFields(stage), (Json{{"name", "box"}, {"num", 7}, {"status", "off"}}));
    EXPECT_EQ(box->field("num"), 7);
    EXPECT_EQ(box->field("status"), "off");
    EXPECT_EQ(box->field("name"), "box");
    EXPECT_TRUE(box->field("colour").is_null());
    // The fixed fields keep what was set; only what is shown follows the state.
    EXPECT_EQ(box->fields, (Json{{"name", "box"}, {"num", 0}}));
}

TEST(LiveFields, SquaresAndFadedObjectsShowTheirOwnMarksAfterTheRowIsDealtAfresh) {
    Loop loop;
    Scope scope{loop};
    HeardFeedback ears;

    std::vector<BarSquare> squares = newBarSquares(3, 100, 100);
    EXPECT_EQ(squares[1].rect->field("status"), "off");
    EXPECT_EQ(toggleSquare(ears, squares[1]), 1);
    EXPECT_EQ(squares[1].rect->field("status"), "on");
    EXPECT_EQ(squares[0].rect->field("status"), "off");
    auto earlier = squares[1].rect;
    squares = newBarSquares(3, 100, 100);
    EXPECT_EQ(earlier->field("status"), "on");
    EXPECT_EQ(squares[1].rect->field("status"), "off");

    RoughMedia media;
    FadedRow row(media, "game/6-3/frame.png", 0.5);
    EXPECT_EQ(row.tap(scope, ears, 2, {FadedForm::Toggling}), 1);
    EXPECT_EQ(row[2]->field("state"), "on");
    EXPECT_EQ(row[2]->field("tag"), "1");
    auto lit = row[2];
    row = FadedRow(media, "game/6-3/frame.png", 0.5);
    EXPECT_EQ(lit->field("state"), "on");
    EXPECT_EQ(row[2]->field("state"), "off");
}
