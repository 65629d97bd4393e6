// The palette beside the art sources holds the tints the game lays over pictures, as the game
// itself has them, so that the drawings are made for the colours they will wear.
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

#include "game/frame/tints.h"
#include "game/marking/block_bar.h"
#include "game/marking/picture_chart_game.h"
#include "game/marking/picture_chart_picture.h"
#include "game/puzzles/fill_blanks_colors.h"

using namespace pebble;

namespace {

// Exceptions are switched off, so a missing or malformed file gives a discarded value. That is not
// an object, and the test's first check reports it.
nlohmann::json palette() {
    std::ifstream in(std::string(PEBBLE_SOURCE_DIR) + "/assets/art/palette.json");
    return nlohmann::json::parse(in, nullptr, false);
}

// Compares one named tint, an array of red, green and blue, with the game's colour. A failed
// ASSERT leaves this function alone, so the tints after it are still checked; the trace adds the
// name to each failure.
void expectTint(const nlohmann::json& tints, const std::string& name, const Color& c) {
    SCOPED_TRACE(name);
    ASSERT_TRUE(tints.contains(name));
    const auto& t = tints[name];
    ASSERT_EQ(t.size(), 3u);
    // The small tolerance lets decimal text and the stored number differ by rounding.
    EXPECT_NEAR(t[0].get<double>(), c.r, 1e-6);
    EXPECT_NEAR(t[1].get<double>(), c.g, 1e-6);
    EXPECT_NEAR(t[2].get<double>(), c.b, 1e-6);
}

}  // namespace

TEST(Palette, HoldsTheGamesTintsAsTheGameHasThem) {
    auto p = palette();
    ASSERT_TRUE(p.is_object()) << "palette.json does not read";
    ASSERT_TRUE(p["art"].is_object() && !p["art"].empty());
    const auto& t = p["tints"];
    expectTint(t, "rightTint", rightTint);
    expectTint(t, "wrongTint", wrongTint);
    expectTint(t, "numberBoxBlue", numberBoxBlue);
    expectTint(t, "numberBoxPink", numberBoxPink);
    expectTint(t, "chartFrameBlue", chartFrameBlue);
    expectTint(t, "chartFrameDarkBlue", chartFrameDarkBlue);
    expectTint(t, "chartFrameGreen", chartFrameGreen);
    expectTint(t, "chartCellOn", chartCellOn);
    expectTint(t, "squareOn", squareOn);
    // Block colours are looked up by name in the game and stand in the palette with a prefix, as
    // "piece red".
    for (const char* piece : {"red", "green", "blue", "yellow", "pink", "black", "brown", "orange"}) {
        auto c = namedColor(piece);
        ASSERT_TRUE(c.has_value()) << piece;
        expectTint(t, std::string("piece ") + piece, *c);
    }
}
