// Every level built at every entry of its table, and every lesson step of the nine lessons, on the
// content areas of the screen shapes the game meets, with the real pictures' sizes: once the
// entrances are over nothing they draw lies on an arrow or a header button, no picture covers an
// answer, every answer is big enough for a small finger, and no lesson caption hides a thing of
// the group it names. What the layout rules themselves force stands in a table of its own.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <iostream>
#include <functional>
#include <map>
#include <set>
#include <sstream>

#include "backend/sdl/sdl_media.h"
#include "game/frame/level_scenes.h"
#include "game/frame/level_table.h"
#include "game/level_kinds.h"
#include "game/lessons/lesson_scenes.h"
#include "game/lessons/presentation_table.h"
#include "game/shell/context.h"
#include "runtime/display/content_area.h"
#include "runtime/runtime.h"

using namespace pebble;

namespace {

constexpr double minAnswerSide = 32;  // the shorter side of anything a child taps
constexpr double touching = 1;        // overlaps of a unit or less are a shared edge

// Screens of 16:9, 16:10, 3:2, 4:3, 5:4, 20:9 and 21:9, in pixels.
const std::pair<int, int> screens[] = {{960, 540}, {960, 600}, {960, 640}, {960, 720}, {1000, 800}, {1200, 540}, {1280, 540}};

// A finding is "scene what thing other": "game2-4 over panelPicture next_button".
// Why the cases below cannot be mended: the numbers that leave no room.
const char* const fruitSlots =
    "the fruit slots are fixed at x 310 to 430 and 20 to 40 units apart, and each fruit a finger drags must be 32 units across; the next arrow stands at the right edge (x 436 on a 480-unit-wide screen, 356 on a 400-unit-wide one)";
const char* const rightQuizFrame =
    "the right frame is centred at x 420 (400 in lessons 5 to 9) on a screen 400 units wide";
const char* const sixPictures =
    "six pictures 55 units apart in a frame: 275 units between the outer centres plus a picture and the frame's rim, more than the 312 between the arrows of a 400-unit-wide screen";
const char* const sharedStrip =
    "the strip's picture is game5-3's, whose nine cells are 42 units apart: 336 units between the outer cells' centres, more than the 312 between the arrows of a 400-unit-wide screen";
const char* const chartCells =
    "its cells are 37 by 32 units inside the chart's 0.8: 29.6 by 25.6 on screen";
const char* const threeOptions =
    "three options 150 units apart, each holding three cells 42 units apart: the outer ones reach past the edges of a 400-unit-wide screen";
const char* const nineCells =
    "nine cells 42 units apart: 336 units between the outer cells' centres, more than the 312 between the arrows of a 400-unit-wide screen";
const char* const gridAndPalette =
    "a 4x4 grid with cells 46 to 48 units apart at 0.8 (148 units) beside a palette of four 40 units apart (156 units): 304 of the 312 units between the arrows of a 400-unit-wide screen, with no room for the frames' rims";
const char* const countLeftLine =
    "five lit objects at 0.6 and five model objects at 0.4 in a line at 0.8, each object at least 80 px for game1-3's smallest tap (0.5 at 0.8): 320 units, more than the 312 between the arrows of a 400-unit-wide screen";

// Cases where the scene's own fixed places, scales or sizes leave no room.
const std::map<std::string, std::string> forced = {
    {"edu3 centre obj9 next_button", fruitSlots},
    {"edu3 covers obj10 obj6", fruitSlots},
    {"edu3 covers obj3 obj2", fruitSlots},
    {"edu3 covers obj7 obj5", fruitSlots},
    {"edu3 covers obj7 obj6", fruitSlots},
    {"edu3 offscreen obj5 -", fruitSlots},
    {"edu3 offscreen obj6 -", fruitSlots},
    {"edu3 over obj10 next_button", fruitSlots},
    {"edu3 over obj3 next_button", fruitSlots},
    {"edu3 over obj6 next_button", fruitSlots},
    {"edu3 over obj7 next_button", fruitSlots},
    {"edu3 over obj9 next_button", fruitSlots},
    {"edu4 offscreen dayereBanafsh - @400x320", rightQuizFrame},
    {"game1-6 over rowFrame back_button @400x320", sixPictures},
    {"game1-6 over rowFrame next_button @400x320", sixPictures},
    {"game2-2 over boardFrame back_button @400x320", sharedStrip},
    {"game2-2 over boardFrame next_button @400x320", sharedStrip},
    {"game2-2 over shownCell back_button @400x320", sharedStrip},
    {"game3-4 over boardFrame back_button @400x320", sharedStrip},
    {"game3-4 over boardFrame next_button @400x320", sharedStrip},
    {"game3-4 over shownCell back_button @400x320", sharedStrip},
    {"game4-3 over boardFrame back_button @400x320", sharedStrip},
    {"game4-3 over boardFrame next_button @400x320", sharedStrip},
    {"game4-3 over shownCell back_button @400x320", sharedStrip},
    {"game5-3 offscreen option - @400x320", threeOptions},
    {"game5-3 over strip back_button @400x320", nineCells},
    {"game5-3 over strip next_button @400x320", nineCells},
    {"game5-3 over stripSquare back_button @400x320", nineCells},
    {"game5-7 over boardFrame back_button @400x320", gridAndPalette},
    {"game5-7 over frame2 next_button @400x320", gridAndPalette},
    {"game5-7 over palettePiece next_button @400x320", gridAndPalette},
    {"game5-7 over shownCell back_button @400x320", gridAndPalette},
};

// Cases still to mend.
const std::map<std::string, std::string> toMend = {
};

struct Seen {
    std::string detail;  // the first time it was seen, with its numbers
    int times = 0;
    std::set<std::string> areas;  // the content areas it was seen on, "400x320"
};
using Findings = std::map<std::string, Seen>;

bool isControl(const DisplayObject& o) {
    auto* img = dynamic_cast<const Image*>(&o);
    return img && (img->path == "main/mainmenu/arrow.png" || img->path.rfind("main/button/", 0) == 0);
}

std::string controlName(const DisplayObject& o) {
    auto* img = dynamic_cast<const Image*>(&o);
    if (img->path == "main/mainmenu/arrow.png") return o.field("name").is_string() ? o.field("name").get<std::string>() : "arrow";
    return img->path.find("home") != std::string::npos ? "homeButton" : "replayButton";
}

struct Drawn {
    const DisplayObject* object;
    std::string name;
    Bounds box;
    bool taps;
    const Group* parent = nullptr;  // a picture made of parts keeps them in a group of its own
};

std::string nameOf(const DisplayObject& o, const std::string& inherited) {
    if (o.field("name").is_string()) return o.field("name").get<std::string>();
    if (!inherited.empty()) return inherited;
    if (auto* img = dynamic_cast<const Image*>(&o)) return img->path;
    if (dynamic_cast<const Text*>(&o)) return "text";
    return "shape";
}

// The leaves of a view in paint order, bottom first, that show on the content area.
void collect(const Group& g, const std::string& inherited, bool tapsAbove, std::vector<Drawn>& out, double w, double h) {
    for (const auto& c : g.children()) {
        std::string name = nameOf(*c, inherited);
        bool taps = tapsAbove || c->listens();
        if (auto* sub = dynamic_cast<const Group*>(c.get())) {
            collect(*sub, c->field("name").is_string() ? name : inherited, taps, out, w, h);
            continue;
        }
        if (!c->effectiveVisible() || c->effectiveAlpha() < 0.02) continue;
        auto b = c->contentBounds();
        if (!b || b->xMax <= 0 || b->yMax <= 0 || b->xMin >= w || b->yMin >= h) continue;
        out.push_back({c.get(), name, *b, taps, &g});
    }
}

bool overlap(const Bounds& a, const Bounds& b, double& dx, double& dy) {
    dx = std::min(a.xMax, b.xMax) - std::max(a.xMin, b.xMin);
    dy = std::min(a.yMax, b.yMax) - std::max(a.yMin, b.yMin);
    return dx > touching && dy > touching;
}

bool inside(const Bounds& in, const Bounds& out) {
    return in.xMin >= out.xMin - touching && in.xMax <= out.xMax + touching && in.yMin >= out.yMin - touching &&
           in.yMax <= out.yMax + touching;
}

bool centredOn(const Bounds& a, const Bounds& b) {
    return std::abs((a.xMin + a.xMax) - (b.xMin + b.xMax)) / 2 <= touching &&
           std::abs((a.yMin + a.yMax) - (b.yMin + b.yMax)) / 2 <= touching;
}

std::string num(double v) {
    std::ostringstream s;
    s.precision(3);
    s << v;
    return s.str();
}

std::string boxText(const Bounds& b) {
    return "[" + num(b.xMin) + "," + num(b.yMin) + "," + num(b.xMax) + "," + num(b.yMax) + "]";
}

std::string currentArea;  // the content area being walked

void note(Findings& f, const std::string& key, const std::string& where, const std::string& detail) {
    auto& s = f[key];
    if (s.times++ == 0) s.detail = where + ": " + detail;
    s.areas.insert(currentArea);
}

// The checks on one built puzzle or step.
void inspect(const Scene& scene, const std::string& where, double w, double h, Findings& f) {
    std::vector<Drawn> all;
    collect(*scene.view(), "", false, all, w, h);
    std::vector<Drawn> controls, drawn;
    for (auto& d : all) {
        if (isControl(*d.object))
            controls.push_back({d.object, controlName(*d.object), d.box, true});
        else if (d.object != all.front().object)  // the background
            drawn.push_back(d);
    }
    const std::string scn = scene.name();
    for (auto& d : drawn) {
        for (auto& c : controls) {
            double dx, dy;
            if (overlap(d.box, c.box, dx, dy))
                note(f, scn + " over " + d.name + " " + c.name, where,
                     d.name + " " + boxText(d.box) + " lies " + num(dx) + " x " + num(dy) + " on " + c.name + " " +
                         boxText(c.box));
            double cx = (d.box.xMin + d.box.xMax) / 2, cy = (d.box.yMin + d.box.yMax) / 2;
            if (d.taps && c.box.contains(cx, cy))
                note(f, scn + " centre " + d.name + " " + c.name, where,
                     d.name + " taps at (" + num(cx) + "," + num(cy) + ") inside " + c.name + " " + boxText(c.box));
        }
        if (d.taps && (d.box.xMin < -touching || d.box.yMin < -touching || d.box.xMax > w + touching ||
                       d.box.yMax > h + touching))
            note(f, scn + " offscreen " + d.name + " -", where, d.name + " " + boxText(d.box) + " reaches off the screen");
        if (d.taps && std::min(d.box.width(), d.box.height()) < minAnswerSide - touching)
            note(f, scn + " small " + d.name + " -", where,
                 d.name + " is " + num(d.box.width()) + " x " + num(d.box.height()));
    }
    // A thing painted above an answer and reaching onto it, unless it lies on the answer as its face.
    for (std::size_t i = 0; i < drawn.size(); ++i) {
        if (!drawn[i].taps) continue;
        for (std::size_t j = i + 1; j < drawn.size(); ++j) {
            double dx, dy;
            if (!overlap(drawn[j].box, drawn[i].box, dx, dy) || inside(drawn[j].box, drawn[i].box)) continue;
            if (drawn[j].parent == drawn[i].parent && drawn[i].parent != scene.view()) continue;  // parts of one drawing
            if (!drawn[j].taps && centredOn(drawn[j].box, drawn[i].box)) continue;  // its label
            note(f, scn + " covers " + drawn[j].name + " " + drawn[i].name, where,
                 drawn[j].name + " " + boxText(drawn[j].box) + " lies " + num(dx) + " x " + num(dy) + " on " +
                     drawn[i].name + " " + boxText(drawn[i].box));
        }
    }
}

// The caption of a lesson's presentation against the pictures of the group it names.
void inspectCaption(const Scene& scene, const std::string& noun, const std::string& where, double w, double h,
                    Findings& f) {
    std::vector<Drawn> all;
    collect(*scene.view(), "", false, all, w, h);
    const DisplayObject* caption = nullptr;
    for (auto& c : scene.view()->children())
        if (c->field("name") == "caption") caption = c.get();
    if (!caption) {
        note(f, scene.name() + " nocaption " + noun + " -", where, "no caption is up");
        return;
    }
    auto cb = caption->contentBounds();
    for (auto& d : all) {
        double dx, dy;
        if (d.name == noun && cb && overlap(*cb, d.box, dx, dy))
            note(f, scene.name() + " caption " + noun + " -", where,
                 "caption " + boxText(*cb) + " lies " + num(dx) + " x " + num(dy) + " on " + boxText(d.box));
    }
}

class ScreenRoom : public ::testing::Test {
protected:
    SdlMedia media_{[](Folder, const std::string& name) { return std::string(PEBBLE_RESOURCES) + "/" + name; }};

    void SetUp() override {
        setMedia(&media_);
        registerLevelKinds();
    }
    void TearDown() override { setMedia(nullptr); }

    // Runs `body` on a fresh runtime with the content area.
    void onArea(const ContentArea& a, const std::function<void(Runtime&, Context&)>& body) {
        Runtime rt{Options{}, a};
        setRuntime(&rt);
        {
            Context context{rt, nullptr};  // silent: no sounds, no tags
            rt.scenes.registerScene("gamemenu", [] { return std::make_unique<Scene>(); });
            rt.scenes.registerScene("edumenu", [] { return std::make_unique<Scene>(); });
            body(rt, context);
            rt.scenes.scope().cancelAll();
            rt.appScope.cancelAll();
        }
        setRuntime(nullptr);
    }
};

std::string areaName(const ContentArea& a) { return std::to_string(a.width) + "x" + std::to_string(a.height); }

// A table's key holds on every content area, or with " @400x320" on that one alone.
bool listed(const std::string& key, const std::string& area) {
    for (auto* table : {&forced, &toMend})
        if (table->count(key) || table->count(key + " @" + area)) return true;
    return false;
}

bool stillSeen(const std::string& entry, const Findings& f) {
    auto at = entry.find(" @");
    auto it = f.find(entry.substr(0, at));
    return it != f.end() && (at == std::string::npos || it->second.areas.count(entry.substr(at + 2)));
}

// Each finding once, then what changed against the two tables.
void judge(const Findings& f) {
    if (std::getenv("PEBBLE_LAYOUT_REPORT"))  // every finding, listed or not, for whoever mends them
        for (auto& [key, seen] : f)
            for (auto& area : seen.areas)
                std::cout << key << " @" << area << "  (" << seen.times << "x; first " << seen.detail << ")\n";
    std::vector<std::string> fresh, mended;
    for (auto& [key, seen] : f)
        for (auto& area : seen.areas)
            if (!listed(key, area))
                fresh.push_back(key + " @" + area + "  (" + std::to_string(seen.times) + "x; first " + seen.detail + ")");
    for (auto* table : {&forced, &toMend})
        for (auto& [key, why] : *table)
            if (!stillSeen(key, f)) mended.push_back(key);
    std::ostringstream out;
    for (auto& s : fresh) out << "  " << s << "\n";
    EXPECT_TRUE(fresh.empty()) << fresh.size() << " layout faults:\n" << out.str();
    std::ostringstream gone;
    for (auto& s : mended) gone << "  " << s << "\n";
    EXPECT_TRUE(mended.empty()) << "listed but no longer seen (take them off the list):\n" << gone.str();
}

}  // namespace

TEST_F(ScreenRoom, EveryEntryOfEveryLevelAndEveryLessonStepLeavesTheControlsAndAnswersClear) {
    Findings f;
    for (auto [pw, ph] : screens) {
        const ContentArea a = contentAreaFor(pw, ph);
        currentArea = areaName(a);
        const double w = a.width, h = a.height;
        onArea(a, [&](Runtime& rt, Context& context) {
            for (const auto& level : levelTable()) {
                const bool opening = level.deviation == FrameDeviation::OpeningBuiltByCreate;
                for (int entry = 1; entry <= (opening ? 1 : level.tableSize); ++entry) {
                    LevelInfo row = level;
                    row.startPuzzle = entry;
                    rt.scenes.registerScene(level.name, [&row, &context]() -> std::unique_ptr<Scene> {
                        return makeLevelScene(row, context);
                    });
                    rt.scenes.gotoScene(level.name);
                    rt.loop.advanceBy(10000);  // every entrance over, the opening train at rest
                    inspect(*rt.scenes.find(level.name), level.name + (opening ? " opening" : " entry " + std::to_string(entry)) +
                                                            " on " + areaName(a), w, h, f);
                    rt.scenes.gotoScene("gamemenu");
                    rt.loop.advanceBy(10);
                    rt.scenes.removeScene(level.name);
                }
            }
            registerLessonScenes(rt, context);
            for (int n = 1; n <= 9; ++n) {
                rt.scenes.setVariable("numberToLearn", n);
                rt.scenes.setVariable("isFromAfterEdu", false);
                const std::string where = "lesson " + std::to_string(n) + " on " + areaName(a);
                rt.scenes.gotoScene("edu1");
                rt.loop.advanceBy(500);  // before the first group: every picture at rest
                inspect(*rt.scenes.find("edu1"), where, w, h, f);
                rt.loop.advanceBy(500);
                const auto& groups = presentationLesson(n).groups;
                for (std::size_t k = 0; k < groups.size(); ++k) {
                    rt.loop.advanceBy(k == 0 ? 300 : 3000);  // the group's caption faded in
                    inspectCaption(*rt.scenes.find("edu1"), groups[k].nounClip, where, w, h, f);
                }
                for (const char* step : {"edu3", "edu4"}) {
                    rt.scenes.gotoScene(step);
                    rt.loop.advanceBy(3000);
                    inspect(*rt.scenes.find(step), where, w, h, f);
                }
                rt.scenes.gotoScene("edumenu");
                rt.loop.advanceBy(10);
                for (const char* step : {"edu1", "edu3", "edu4"}) rt.scenes.removeScene(step);
            }
        });
    }
    judge(f);
}
