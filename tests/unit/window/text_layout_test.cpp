// Laying out and drawing texts: a word longer than the line is broken, a text bigger than the
// screen never becomes a picture bigger than it, a text is copied to the screen one to one, and a
// damaged resource face falls back to the spare font with one console line.
#include <gtest/gtest.h>

#include <SDL.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "backend/sdl/sdl_media.h"
#include "backend/sdl/stage_renderer.h"
#include "backend/sdl/text_layout.h"
#include "runtime/core/trace.h"
#include "runtime/display/display.h"
#include "runtime/display/stage.h"
#include "tests/unit/platform/temp_dir.h"
#include "tests/unit/window/software_target.h"

namespace pebble {
namespace {

std::string resource(const std::string& name) { return std::string(PEBBLE_RESOURCES) + "/" + name; }

// The size is counted in UTF-8 bytes, so 400 copies of a two-byte Persian letter make 800 bytes.
std::string repeat(const std::string& s, std::size_t n) {
    std::string out;
    out.reserve(s.size() * n);
    for (std::size_t i = 0; i < n; ++i) out += s;
    return out;
}

// A width of 0 sets no line limit, so the text stays on one line however long it is.
TextStyle style(double width, double size = 15) {
    TextStyle s;
    s.font = "BHoma.ttf";
    s.size = size;
    s.width = width;
    s.align = "right";
    return s;
}

TEST(TextLayout, AWordLongerThanTheLineIsBrokenBetweenItsCharacters) {
    TextLayout layout([](const std::string& name) { return resource(name); });
    struct Case {
        std::string text;
        std::size_t atLeast;  // lines
    } cases[] = {
        {repeat("ب", 400), 10},                           // one Persian word
        {repeat("x", 3000), 50},                          // one Latin word
        {"سلام " + repeat("م", 200) + " خداحافظ", 5},      // a long word between short ones
    };
    for (const Case& c : cases) {
        auto lines = layout.lines(c.text, style(160));
        EXPECT_GE(lines.size(), c.atLeast) << c.text.size();
        std::string joined;
        for (auto& l : lines) {
            // Each line is measured with width 0 so that it is not broken again while being
            // measured; the extra 0.01 allows for rounding.
            EXPECT_LE(layout.measure(l, style(0)).first, 160.01) << l;
            joined += l;
        }
        // Nothing is lost but the blanks where lines break between words.
        std::string squeezed = c.text;
        // Blanks go from both sides, so a blank dropped at a break makes no difference, while a
        // lost, doubled or reordered letter still does.
        std::erase(squeezed, ' ');
        std::erase(joined, ' ');
        EXPECT_EQ(joined, squeezed);
    }
    // Words that fit still break only at blanks.
    auto plain = layout.lines("نسخه جدید پبل هاپ رو بگیر", style(80));
    // The text has single blanks only, so a double one could only come from the layout.
    for (auto& l : plain) EXPECT_EQ(l.find("  "), std::string::npos);
    EXPECT_GT(plain.size(), 1u);
}

// Each test gets its own media and stage, so nothing one test puts on the stage is there in the
// next.
struct TextOnStage : ::testing::Test {
    SdlMedia media{[](Folder, const std::string& name) { return resource(name); }};
    Stage stage{480, 270};
};

TEST_F(TextOnStage, NoTextBecomesAPictureLargerThanTheScreen) {
    Target t(960, 540);
    Letterbox box = letterbox(ContentArea{480, 270}, 960, 540);
    // Declared after the target, so it is destroyed first, while the SDL renderer it was given
    // still exists.
    StageRenderer painter(t.renderer, media);
    for (auto [text, width] : {std::pair{repeat("ب", 20000), 0.0},           // one line, no width
                               std::pair{repeat("ماهی ", 4000), 300.0}}) {     // a tall page
        auto scene = newGroup(stage.sceneLayer());
        auto shown = newText(media, scene.get(), text, 240, 135, style(width));
        // Width and height are in stage units, hence the scale on both sides: at scale 2 the text
        // must cover more than 129600 square units to exceed 518400 pixels. A smaller text would
        // meet the byte limit below without showing anything.
        ASSERT_GT(shown->width() * box.scale * shown->height() * box.scale, 960.0 * 540) << "not bigger than the screen";
        painter.update(stage, box, false);
        EXPECT_GE(painter.textureCount(), 1u);
        // One screen at four bytes a pixel, 2073600 bytes, is the limit for all the painter's
        // textures together, so each pass must start without the previous text.
        EXPECT_LE(painter.textureBytes(), 960u * 540 * 4) << text.size();
        scene->removeSelf();
        painter.forget();
    }
}

TEST_F(TextOnStage, AMovingPictureBesideAStandingTextRepaintsOnlyItsOwnPlace) {
    // An alert's message over the main menu while a cloud drifts under its corner.
    Target t(960, 540);
    Letterbox box = letterbox(ContentArea{480, 270}, 960, 540);
    StageRenderer painter(t.renderer, media);
    auto bg = newRect(stage.sceneLayer(), 240, 135, 480, 270);
    bg->setFillColor(0.3, 0.6, 0.9);
    auto cloud = newRect(stage.sceneLayer(), 200, 100, 20, 20);
    cloud->setFillColor(1, 1, 1);
    auto message = newText(media, stage.topLayer(), repeat("ماهی های تازه و بازی های نو ", 12), 240, 135, style(328));
    auto c = cloud->contentBounds(), m = message->contentBounds();
    ASSERT_TRUE(c && m);
    // The ranges must cross on both axes; if the cloud stood clear of the message, a small repaint
    // would show nothing about the text.
    ASSERT_TRUE(c->xMax > m->xMin && c->xMin < m->xMax && c->yMax > m->yMin && c->yMin < m->yMax) << "they overlap";
    // The whole picture is painted first, so the loop measures only what the moves cause.
    painter.update(stage, box, true);
    double textArea = message->width() * message->height() * box.scale * box.scale;
    for (int step = 0; step < 3; ++step) {
        cloud->x += 2;
        long long painted = 0;
        for (auto& r : painter.update(stage, box, false)) painted += static_cast<long long>(r.w) * r.h;
        EXPECT_GT(painted, 0);
        // A step of 2 units makes the 20 by 20 cloud touch 22 by 20 units, about 44 by 40 = 1760
        // pixels at scale 2. Repainting the whole message would come to about ten times the limit.
        EXPECT_LT(static_cast<double>(painted), textArea / 10) << "step " << step;
    }
}

TEST(TextLayout, ADamagedFaceFallsBackToTheSpareFontWithOneConsoleLine) {
    if (fallbackPersianFont().empty()) GTEST_SKIP() << "no spare system font installed";
    std::ifstream in(resource("BHoma.ttf"), std::ios::binary);
    std::string face((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // The face must be longer than 1000 bytes, or the first case below would not cut anything off.
    ASSERT_GT(face.size(), 1000u);
    std::string noise(4096, '\0');
    // The fixed seed gives the same noise on every run, so a failure can be repeated.
    std::mt19937 random(7);
    for (char& c : noise) c = static_cast<char>(random());
    // The first entry spells out the pair type, from which the list's type is deduced; the others
    // can then be bare braces.
    for (const auto& [what, bytes] : {std::pair<std::string, std::string>{"cut to 1000 bytes", face.substr(0, 1000)},
                                      {"empty", ""},
                                      {"random", noise}}) {
        SCOPED_TRACE(what);
        testing::TempDir folder;
        // The unnamed stream is destroyed at the end of this statement, which flushes and closes
        // the file before the layout reads it. With no bytes the file still exists, at zero
        // length.
        std::ofstream(folder / "BHoma.ttf", std::ios::binary) << bytes;
        std::vector<std::string> printed;
        Trace::setSink([&printed](const Json& e) {
            if (e["ev"] == "print") printed.push_back(e["text"]);
        });
        {
            // The resource folder holds the damaged face, as the game would find it.
            SdlMedia media([&folder](Folder, const std::string& name) { return folder / name; });
            TextLayout& layout = media.text();
            // Both sizes go through one layout, each measured and rendered, yet a single console
            // line is expected for all four calls.
            for (double size : {15.0, 30.0}) {
                auto [w, h] = layout.measure("۱۲۳ بعدا", style(0, size));
                EXPECT_GT(w, size);
                EXPECT_GT(h, size / 2);
                SDL_Surface* s = layout.render("۱۲۳ بعدا", style(0, size), 2);
                ASSERT_NE(s, nullptr);
                int lit = 0;
                // The pitch is in bytes, so it is divided by 4 to step through 32-bit pixels; a
                // pixel counts as lit when its top byte is above 128.
                for (int y = 0; y < s->h; ++y)
                    for (int x = 0; x < s->w; ++x) lit += (static_cast<Uint32*>(s->pixels)[y * s->pitch / 4 + x] >> 24) > 128;
                SDL_FreeSurface(s);
                EXPECT_GT(lit, 20) << "the glyphs are drawn";
            }
        }
        // The sink refers to the local vector, so it is removed before that vector goes away, and
        // ahead of the ASSERT, whose failure would leave the test at once.
        Trace::setSink(nullptr);
        ASSERT_EQ(printed.size(), 1u);
        EXPECT_NE(printed[0].find("BHoma.ttf"), std::string::npos) << printed[0];
    }
}

}  // namespace
}  // namespace pebble
