// Every text the game shows, drawn by the game's own text layout in its own face at the scales of
// the screens it meets, keeps all of its ink: no letter is cut by the edges of its picture, and
// each line is inked as tall as its shaped glyphs are (HarfBuzz reads their extents from the
// face's outlines, whatever line box the face claims). The texts are gathered from the screens
// themselves: the menus and their overlays, every entry of every level, every lesson step (with
// its captions and the basket's counts), the toasts and the alerts.
#include <gtest/gtest.h>

#include <SDL.h>
#include <hb.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "backend/sdl/sdl_media.h"
#include "game/frame/level_scenes.h"
#include "game/frame/level_table.h"
#include "game/frame/picture_sets.h"
#include "game/level_kinds.h"
#include "game/lessons/lesson_scenes.h"
#include "game/lessons/presentation_table.h"
#include "game/menus/menu_scenes.h"
#include "game/menus/version_alerts.h"
#include "game/shell/context.h"
#include "runtime/display/content_area.h"
#include "runtime/platform/alerts.h"
#include "runtime/runtime.h"
#include "tests/unit/display/objects_named.h"
#include "tests/unit/shell/shell_fakes.h"

namespace fs = std::filesystem;
using namespace pebble;

namespace {

// Pixels for each content unit: a small window, 960x540, a 1000x800 window on 5:4, fullscreen
// 1280x1024, and 1920x1080.
constexpr double scales[] = {1, 2, 2.5, 3.2, 4};
constexpr int inked = 32;   // alpha from which a pixel counts as ink
constexpr int solid = 128;  // alpha of a stroke's body
constexpr double slack = 2;  // pixels that hinting may take off a line's ink

std::string resource(const std::string& name) { return std::string(PEBBLE_RESOURCES) + "/" + name; }

struct Shown {
    std::string text;
    TextStyle style;
    std::string where;  // the first screen it was seen on
};

std::string keyOf(const std::string& text, const TextStyle& s) {
    return s.font + "|" + std::to_string(s.size) + "|" + std::to_string(s.width) + "|" + s.align + "|" + text;
}

class Gathered {
public:
    void add(const std::string& text, const TextStyle& style, const std::string& where) {
        texts_.emplace(keyOf(text, style), Shown{text, style, where});
    }
    void from(const Group& g, const std::string& where) {
        for (const auto& c : g.children()) {
            if (auto* t = dynamic_cast<const Text*>(c.get())) {
                if (!t->text().empty()) texts_.emplace(keyOf(t->text(), t->style()), Shown{t->text(), t->style(), where});
            }
            if (auto* sub = dynamic_cast<const Group*>(c.get())) from(*sub, where);
        }
    }
    const std::map<std::string, Shown>& texts() const { return texts_; }
    bool has(const std::string& font, const std::string& text) const {
        for (auto& [k, s] : texts_)
            if (s.style.font == font && s.text == text) return true;
        return false;
    }

private:
    std::map<std::string, Shown> texts_;
};

// A device whose music is turned down, so the main menu gives its volume hint.
class QuietBridge : public pebble::testing::FakeBridge {
public:
    using FakeBridge::FakeBridge;
    double getMusicVolume() override { return 5; }
};

Vec2 centre(const DisplayObject& o) {
    auto b = o.contentBounds();
    return b ? Vec2{(b->xMin + b->xMax) / 2, (b->yMin + b->yMax) / 2} : Vec2{};
}

// What every screen of the game writes, walked on 16:9.
Gathered walkTheGame(Media& media) {
    Gathered seen;
    const LevelKinds kinds = gameLevelKinds();
    const ContentArea area = contentAreaFor(960, 540);
    pebble::testing::Folders folders;
    QuietBridge bridge(folders.files);
    Runtime rt{Options{}, area};
    rt.media = &media;
    {
        Context context{rt, &bridge};
        auto look = [&](const std::string& where) { seen.from(*rt.stage.root(), where); };
        registerMenuScenes(rt, context);
        registerLessonScenes(rt, context);

        // The main menu, with the volume hint of a quiet device, then the help button's toast.
        rt.scenes.gotoScene("mainmenu");
        rt.loop.advanceBy(3000);
        look("mainmenu");
        if (auto help = objectsNamed(*rt.stage.root(), "help"); !help.empty()) {
            rt.loop.advanceBy(4000);  // the volume hint gone
            Vec2 p = centre(*help.front());
            rt.stage.touch(TouchPhase::Began, p.x, p.y);
            rt.loop.advanceBy(300);
            look("mainmenu, help held");
            rt.stage.touch(TouchPhase::Ended, p.x, p.y);
        }
        rt.loop.advanceBy(3000);
        rt.scenes.showOverlay("exit");
        rt.loop.advanceBy(1000);
        look("exit");
        rt.scenes.hideOverlay();
        rt.loop.advanceBy(1000);
        for (const char* menu : {"gamemenu", "edumenu"}) {
            rt.scenes.gotoScene(menu);
            rt.loop.advanceBy(3000);
            look(menu);
        }
        context.handOver().numberToLearn = 3;
        rt.scenes.showOverlay("afteredu");
        rt.loop.advanceBy(1000);
        look("afteredu");
        rt.scenes.hideOverlay();
        rt.loop.advanceBy(1000);

        // The two alerts of the update check, with change notes as a server writes them.
        newVersionAlert(context.services(), "- بازی های تازه\n- رفع اشکال ها (نسخه 1.1)");
        blockedVersionAlert(context.services(), context.records(), context.settings());
        rt.loop.advanceBy(3500);
        look("version alerts");
        for (int i = 0; i < 2; ++i) {  // the back key answers the top alert
            rt.key(KeyEvent{"back", "down"});
            rt.key(KeyEvent{"back", "up"});
        }

        for (const auto& level : levelTable()) {
            const bool opening = level.deviation == FrameDeviation::OpeningBuiltByCreate;
            for (int entry = 1; entry <= (opening ? 1 : level.tableSize); ++entry) {
                LevelInfo row = level;
                row.startPuzzle = entry;
                rt.scenes.registerScene(level.name, [&kinds, &row, &context]() -> std::unique_ptr<Scene> {
                    return kinds.make(row, context);
                });
                rt.scenes.gotoScene(level.name);
                rt.loop.advanceBy(10000);
                look(level.name + " entry " + std::to_string(entry));
                rt.scenes.gotoScene("gamemenu");
                rt.loop.advanceBy(10);
                rt.scenes.removeScene(level.name);
            }
        }

        for (int n = 1; n <= 9; ++n) {
            const std::string lesson = "lesson " + std::to_string(n);
            context.handOver().numberToLearn = n;
            context.handOver().isFromAfterEdu = false;
            rt.scenes.gotoScene("edu1");
            rt.loop.advanceBy(1000);
            const auto& groups = presentationLesson(n).groups;
            for (std::size_t k = 0; k < groups.size(); ++k) {
                rt.loop.advanceBy(k == 0 ? 300 : 3000);  // the group's caption faded in
                look(lesson + " edu1");
            }
            rt.scenes.gotoScene("edu3");
            rt.loop.advanceBy(3000);
            look(lesson + " edu3");
            // Every fruit into the basket, for the counts it shows.
            Group& view = *rt.scenes.find("edu3")->view();
            for (int i = 2; i <= n + 1; ++i) {
                auto fruit = objectsNamed(view, "obj" + std::to_string(i));
                auto basket = objectsNamed(view, "obj1");
                if (fruit.empty() || basket.empty()) break;
                Vec2 from = centre(*fruit.front()), to = centre(*basket.front());
                rt.stage.touch(TouchPhase::Began, from.x, from.y);
                rt.stage.touch(TouchPhase::Moved, to.x, to.y);
                rt.stage.touch(TouchPhase::Ended, to.x, to.y);
                rt.loop.advanceBy(100);
                look(lesson + " edu3, fruit " + std::to_string(i - 1) + " in the basket");
                rt.loop.advanceBy(900);
            }
            rt.scenes.gotoScene("edu4");
            rt.loop.advanceBy(3000);
            look(lesson + " edu4");
            rt.scenes.gotoScene("edumenu");
            rt.loop.advanceBy(10);
            for (const char* step : {"edu1", "edu3", "edu4"}) rt.scenes.removeScene(step);
        }
        rt.scenes.scope().cancelAll();
        rt.appScope.cancelAll();
    }

    // What shows only where the walk does not go: the second part's sign, when that game is
    // installed, and box labels of every number a puzzle may ask for.
    seen.add("بخش دوم بازی", TextStyle{.font = "BHoma.ttf", .size = 15}, "mainmenu, second part installed");
    for (int n = 0; n <= 9; ++n)
        seen.add(std::to_string(n), TextStyle{.font = boxLabelFont, .size = boxLabelSize}, "a number box");
    return seen;
}

// How far a line's shaped glyphs reach above and below the baseline, in pixels, from the face's
// outlines; glyphs the face lacks (drawn from the spare font) are left out.
struct Reach {
    double above = 0, below = 0;  // up from the baseline
    double left = 0, right = 0;
    bool any = false;
    bool whole = true;  // the face has every glyph of the line
};

class Shaper {
public:
    ~Shaper() {
        for (auto& [path, f] : fonts_) hb_font_destroy(f);
    }
    Reach reach(const std::string& fontFile, double px, const std::string& line) {
        hb_font_t* font = open(fontFile);
        Reach r;
        if (!font || line.empty()) return r;
        const double unit = px / hb_face_get_upem(hb_font_get_face(font));
        hb_buffer_t* buf = hb_buffer_create();
        hb_buffer_add_utf8(buf, line.c_str(), static_cast<int>(line.size()), 0, -1);
        hb_buffer_guess_segment_properties(buf);
        hb_shape(font, buf, nullptr, 0);
        unsigned n = 0;
        hb_glyph_info_t* info = hb_buffer_get_glyph_infos(buf, &n);
        hb_glyph_position_t* pos = hb_buffer_get_glyph_positions(buf, &n);
        double x = 0;
        for (unsigned i = 0; i < n; ++i) {
            hb_glyph_extents_t e;
            const double at = x;
            x += pos[i].x_advance * unit;
            if (info[i].codepoint == 0) r.whole = false;
            if (info[i].codepoint == 0 || !hb_font_get_glyph_extents(font, info[i].codepoint, &e) || e.height == 0)
                continue;
            const double top = (pos[i].y_offset + e.y_bearing) * unit, bottom = top + e.height * unit;
            const double left = at + (pos[i].x_offset + e.x_bearing) * unit, right = left + e.width * unit;
            r.above = r.any ? std::max(r.above, top) : top;
            r.below = r.any ? std::min(r.below, bottom) : bottom;
            r.left = r.any ? std::min(r.left, left) : left;
            r.right = r.any ? std::max(r.right, right) : right;
            r.any = true;
        }
        hb_buffer_destroy(buf);
        return r;
    }

private:
    hb_font_t* open(const std::string& path) {
        if (auto it = fonts_.find(path); it != fonts_.end()) return it->second;
        hb_blob_t* blob = hb_blob_create_from_file(path.c_str());
        hb_face_t* face = hb_face_create(blob, 0);
        hb_font_t* font = hb_font_create(face);
        hb_face_destroy(face);
        hb_blob_destroy(blob);
        return fonts_[path] = font;
    }
    std::map<std::string, hb_font_t*> fonts_;
};

struct Ink {
    int top = -1, bottom = -1, left = -1, right = -1;  // rows and columns holding ink
    int pixels = 0;
    int rows() const { return top < 0 ? 0 : bottom - top + 1; }
    int columns() const { return left < 0 ? 0 : right - left + 1; }
};

Uint8 alphaAt(const SDL_Surface* s, int x, int y) {
    const Uint32 p = static_cast<const Uint32*>(s->pixels)[y * (s->pitch / 4) + x];
    return static_cast<Uint8>(p >> 24);  // ARGB8888
}

// The ink of rows y0 to y1 (not included) of a picture.
Ink inkOf(const SDL_Surface* s, int y0, int y1) {
    Ink ink;
    for (int y = y0; y < y1; ++y)
        for (int x = 0; x < s->w; ++x) {
            if (alphaAt(s, x, y) < inked) continue;
            ++ink.pixels;
            if (ink.top < 0) ink.top = y;
            ink.bottom = y;
            ink.left = ink.left < 0 ? x : std::min(ink.left, x);
            ink.right = std::max(ink.right, x);
        }
    return ink;
}

// A stroke is cut where the picture's top or bottom row holds its body and the row inside it
// does too: the stroke goes on past the edge.
std::string cutEdges(const SDL_Surface* s) {
    auto cut = [&](int y, int dy) {
        for (int x = 0; x < s->w; ++x)
            if (alphaAt(s, x, y) >= solid && alphaAt(s, x, y + dy) >= solid) return true;
        return false;
    };
    std::string out;
    if (s->h >= 2 && cut(0, 1)) out += " top";
    if (s->h >= 2 && cut(s->h - 1, -1)) out += " bottom";
    return out;
}

// The faults of one text at one scale: "" when its ink is whole.
std::string faultsOf(TextLayout& layout, Shaper& shaper, const Shown& t, double scale) {
    std::ostringstream out;
    const int px = std::max(1, static_cast<int>(std::lround(t.style.size * scale)));
    SDL_Surface* s = layout.render(t.text, t.style, scale);
    if (!s) return " drew nothing";
    if (std::string edges = cutEdges(s); !edges.empty()) out << " cut at the picture's" << edges << ";";
    // Each line in its band of the picture against the reach of its glyphs.
    const auto lines = layout.lines(t.text, t.style);
    const int skip = s->h / static_cast<int>(lines.size());
    for (std::size_t i = 0; i < lines.size(); ++i) {
        Reach want = shaper.reach(resource(t.style.font), px, lines[i]);
        if (!want.any) continue;
        const int y0 = static_cast<int>(i) * skip;
        Ink ink = inkOf(s, y0, std::min(s->h, y0 + skip));
        const double tall = want.above - want.below, wide = want.right - want.left;
        if (ink.rows() + slack < tall)
            out << " line \"" << lines[i] << "\" inks " << ink.rows() << " rows (" << ink.pixels << " pixels) of its "
                << std::lround(tall) << " in a picture " << s->h << " high;";
        // Glyphs from the spare font have widths of their own. The picture's width is measured for
        // the exact size while the face is drawn at whole pixels: a line drawn a little larger
        // than its size may lose that much at its ends.
        const double rounding = wide * std::max(0.0, px - t.style.size * scale) / px;
        if (want.whole && ink.columns() + slack + rounding < wide)
            out << " line \"" << lines[i] << "\" inks " << ink.columns() << " columns of its " << std::lround(wide)
                << " in a picture " << s->w << " wide;";
    }
    SDL_FreeSurface(s);
    return out.str();
}

class TextInk : public ::testing::Test {
protected:
    void SetUp() override {
        for (const char* face : {"BHoma.ttf", "BKoodak.ttf", "BYekan.ttf"})
            if (!fs::is_regular_file(resource(face))) GTEST_SKIP() << "no built resource font " << resource(face);
    }
    SdlMedia media_{[](Folder, const std::string& name) { return resource(name); }};
};

}  // namespace

TEST_F(TextInk, EveryTextOfEveryScreenKeepsAllItsInkInItsOwnFace) {
    Gathered seen = walkTheGame(media_);
    // The walk reaches what it means to: each face, the toasts, the alerts, the counts, the numbers.
    for (auto [font, text] : std::vector<std::pair<const char*, std::string>>{
             {"BKoodak.ttf", "برای پشتیبانی ۲ ثانیه دکمه را نگه دارید"},
             {"BKoodak.ttf", "صدای گوشیتو بلند تر کن که صدای\n تولا بلوم رو بهتر بشنوی"},
             {"BHoma.ttf", kVersionAlertTitle},
             {"BHoma.ttf", kQuitButton},
             {"BHoma.ttf", "آفرین به تو"},
             {"BHoma.ttf", "می خوای از برنامه خارج بشی؟"},
             {"BHoma.ttf", "بخش اول بازی"},
             {"BYekan.ttf", "9"}})
        EXPECT_TRUE(seen.has(font, text)) << "the walk never showed " << font << " \"" << text << "\"";

    Shaper shaper;
    std::ostringstream faults;
    int bad = 0;
    for (const auto& [key, t] : seen.texts()) {
        for (double scale : scales) {
            std::string f = faultsOf(media_.text(), shaper, t, scale);
            if (f.empty()) continue;
            ++bad;
            faults << "  " << t.style.font << " " << t.style.size << " at " << scale << " px/unit, \"" << t.text
                   << "\" (" << t.where << "):" << f << "\n";
        }
    }
    EXPECT_EQ(bad, 0) << "texts of " << seen.texts().size() << " whose ink is cut:\n" << faults.str();
}
