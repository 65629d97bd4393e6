// The three menus, every level built at every entry of its table, and every lesson step of the nine
// lessons (the basket with each kind of fruit), on the content areas of the screen shapes the game
// meets, with the real pictures' sizes. Once the entrances are over:
// - everything drawn is at least 90 % on the screen, by its box; the background and any picture
//   that spans the whole screen in one direction (a backdrop) are exempt;
// - nothing drawn lies on an arrow, a header button or a menu's bottom button, and no tap target's
//   centre lies on one; game1-2 alone may lay its chart over the arrows, since it paints the chart
//   above them, but not a cell's centre;
// - nothing covers an answer (the rule is at `inspect`);
// - every answer is big enough for a small finger (game4-2's abutting chart cells aside), and no
//   lesson caption hides a thing of the group it names.
// What the layout rules themselves force stands in a table of its own, what is still to mend in
// another; both are meant to be empty.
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
#include "game/lessons/basket_rules.h"
#include "game/lessons/presentation_table.h"
#include "game/menus/menu_scenes.h"
#include "game/shell/context.h"
#include "runtime/display/content_area.h"
#include "runtime/runtime.h"

using namespace pebble;

namespace {

constexpr double minAnswerSide = 32;  // the shorter side of anything a child taps
constexpr double touching = 1;        // overlaps of a unit or less are a shared edge
constexpr double leastOnScreen = 0.9; // the share of a drawing's box that must lie on the screen

// Screens of 16:9, 16:10, 3:2, 4:3, 5:4, 20:9 and 21:9, in pixels.
const std::pair<int, int> screens[] = {{960, 540}, {960, 600}, {960, 640}, {960, 720}, {1000, 800}, {1200, 540}, {1280, 540}};

// A finding is "scene what thing other", with " @WxH" for the content area it holds on:
// "game2-4 over panelPicture next_button @400x320"; a key without an area holds on every area.

// Cases where the scene's own fixed places, scales or sizes leave no room, each with the numbers
// that leave none. None is left: wherever a fixed place fails on a screen of another shape, the
// place gives way there.
const std::map<std::string, std::string> forced = {
};

// Cases still to mend, each with what is wrong. Take a case off once it is mended.
const std::map<std::string, std::string> toMend = {
};

struct Seen {
    std::string detail;  // the first time it was seen, with its numbers
    int times = 0;
    std::set<std::string> areas;  // the content areas it was seen on, "400x320"
};
using Findings = std::map<std::string, Seen>;

// The arrows, the header buttons and the main menu's bottom buttons.
bool isControl(const DisplayObject& o) {
    auto* img = dynamic_cast<const Image*>(&o);
    return img && (img->path == "main/mainmenu/arrow.png" || img->path.rfind("main/button/", 0) == 0);
}

std::string controlName(const DisplayObject& o) {
    auto* img = dynamic_cast<const Image*>(&o);
    const bool named = o.field("name").is_string();
    if (img->path == "main/mainmenu/arrow.png") return named ? o.field("name").get<std::string>() : "arrow";
    if (img->path.find("home") != std::string::npos) return "homeButton";
    if (img->path.find("replaysound") != std::string::npos) return "replayButton";
    return named ? o.field("name").get<std::string>() : img->path;  // a menu's bottom button
}

struct Drawn {
    const DisplayObject* object;
    std::string name;
    Bounds box;
    bool taps;
    const Group* parent = nullptr;  // a picture made of parts keeps them in a group of its own
    bool drags = false;             // it follows the finger (a touch listener of its own)
};

std::string nameOf(const DisplayObject& o, const std::string& inherited) {
    if (o.field("name").is_string()) return o.field("name").get<std::string>();
    if (!inherited.empty()) return inherited;
    if (auto* img = dynamic_cast<const Image*>(&o)) return img->path;
    if (dynamic_cast<const Text*>(&o)) return "text";
    return "shape";
}

std::string pictureOf(const DisplayObject& o) {
    auto* img = dynamic_cast<const Image*>(&o);
    return img ? img->path : std::string();
}

// The leaves of a view in paint order, bottom first, that are shown (on the screen or off it).
void collect(const Group& g, const std::string& inherited, bool tapsAbove, std::vector<Drawn>& out) {
    for (const auto& c : g.children()) {
        std::string name = nameOf(*c, inherited);
        bool taps = tapsAbove || c->listens();
        if (auto* sub = dynamic_cast<const Group*>(c.get())) {
            collect(*sub, c->field("name").is_string() ? name : inherited, taps, out);
            continue;
        }
        if (!c->effectiveVisible() || c->effectiveAlpha() < 0.02) continue;
        auto b = c->contentBounds();
        if (!b || b->width() <= 0 || b->height() <= 0) continue;
        out.push_back({c.get(), name, *b, taps, &g, static_cast<bool>(c->onTouch)});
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

double area(const Bounds& b) { return std::max(0.0, b.width()) * std::max(0.0, b.height()); }

// The share of a box that lies on a screen w by h.
double shareOnScreen(const Bounds& b, double w, double h) {
    const double dx = std::min(b.xMax, w) - std::max(b.xMin, 0.0), dy = std::min(b.yMax, h) - std::max(b.yMin, 0.0);
    return dx > 0 && dy > 0 ? dx * dy / area(b) : 0;
}

// A backdrop: a picture that spans the whole screen in at least one direction.
bool backdrop(const Bounds& b, double w, double h) {
    return (b.xMin <= touching && b.xMax >= w - touching) || (b.yMin <= touching && b.yMax >= h - touching);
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

// game1-2 paints its chart above its arrows, so the chart may reach over them; its cells' centres
// may not lie on them all the same.
bool chartOverArrow(const std::string& scene, const Drawn& d) {
    static const std::set<std::string> chart = {"chartFrame", "chartCell", "rowIcon"};
    return scene == "game1-2" && chart.count(d.name) > 0;
}

// game4-2's chart cells are 29.6 by 25.6 units on the screen, as the level sizes them, and they
// abut in a grid, so a finger that misses one lands on its neighbour, never on nothing.
bool smallByDesign(const std::string& scene, const Drawn& d) { return scene == "game4-2" && d.name == "chartCell"; }

// The checks on one built menu, puzzle or step.
void inspect(const Scene& scene, const std::string& where, double w, double h, Findings& f) {
    std::vector<Drawn> all;
    collect(*scene.view(), "", false, all);
    struct Control {
        std::string name;
        Bounds box;
        bool arrow;
    };
    std::vector<Control> controls;
    std::vector<Drawn> drawn;
    for (auto& d : all) {
        if (isControl(*d.object))
            controls.push_back({controlName(*d.object), d.box, pictureOf(*d.object) == "main/mainmenu/arrow.png"});
        else if (d.object != all.front().object)  // the background
            drawn.push_back(d);
    }
    const std::string scn = scene.name();
    for (auto& d : drawn) {
        const double share = shareOnScreen(d.box, w, h);
        if (share < leastOnScreen - 1e-9 && !backdrop(d.box, w, h))
            note(f, scn + " offscreen " + d.name + " -", where,
                 d.name + " " + boxText(d.box) + " is " + num(100 * share) + " % on the screen");
        for (auto& c : controls) {
            double dx, dy;
            if (overlap(d.box, c.box, dx, dy) && !(c.arrow && chartOverArrow(scn, d)))
                note(f, scn + " over " + d.name + " " + c.name, where,
                     d.name + " " + boxText(d.box) + " lies " + num(dx) + " x " + num(dy) + " on " + c.name + " " +
                         boxText(c.box));
            double cx = (d.box.xMin + d.box.xMax) / 2, cy = (d.box.yMin + d.box.yMax) / 2;
            if (d.taps && c.box.contains(cx, cy))
                note(f, scn + " centre " + d.name + " " + c.name, where,
                     d.name + " taps at (" + num(cx) + "," + num(cy) + ") inside " + c.name + " " + boxText(c.box));
        }
        if (d.taps && std::min(d.box.width(), d.box.height()) < minAnswerSide - touching && !smallByDesign(scn, d))
            note(f, scn + " small " + d.name + " -", where,
                 d.name + " is " + num(d.box.width()) + " x " + num(d.box.height()));
    }
    // What covers an answer: a thing painted above it and reaching onto it, unless it lies on the
    // answer as its face (inside it), is its centred label, or is a part of the same drawing.
    // Between two answers the rule is finer:
    // - pieces of one loose cluster that the child drags one at a time (both follow the finger and
    //   show the same picture, like the basket's fruits) may overlap: one covers another only
    //   when it hides the other's tap centre or more than half of it;
    // - any other answer may share a thin band along an edge with the one beneath, reaching at
    //   most `edgeBand` of its width or of its height into it, and not onto its tap centre.
    constexpr double edgeBand = 0.15;
    for (std::size_t i = 0; i < drawn.size(); ++i) {
        if (!drawn[i].taps) continue;
        const Bounds& a = drawn[i].box;
        for (std::size_t j = i + 1; j < drawn.size(); ++j) {
            const Bounds& b = drawn[j].box;
            double dx, dy;
            if (!overlap(b, a, dx, dy) || inside(b, a)) continue;
            if (drawn[j].parent == drawn[i].parent && drawn[i].parent != scene.view()) continue;  // parts of one drawing
            if (!drawn[j].taps && centredOn(b, a)) continue;  // its label
            if (drawn[j].taps && !b.contains((a.xMin + a.xMax) / 2, (a.yMin + a.yMax) / 2)) {
                const bool cluster = drawn[i].drags && drawn[j].drags && !pictureOf(*drawn[i].object).empty() &&
                                     pictureOf(*drawn[i].object) == pictureOf(*drawn[j].object);
                if (cluster && dx * dy <= area(a) / 2) continue;
                if (!cluster && std::min(dx / a.width(), dy / a.height()) <= edgeBand) continue;
            }
            note(f, scn + " covers " + drawn[j].name + " " + drawn[i].name, where,
                 drawn[j].name + " " + boxText(b) + " lies " + num(dx) + " x " + num(dy) + " on " + drawn[i].name +
                     " " + boxText(a));
        }
    }
}

// The caption of a lesson's presentation against the pictures of the group it names.
void inspectCaption(const Scene& scene, const std::string& noun, const std::string& where, Findings& f) {
    std::vector<Drawn> all;
    collect(*scene.view(), "", false, all);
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

    const LevelKinds kinds_ = gameLevelKinds();


    // Runs `body` on a fresh runtime with the content area.
    void onArea(const ContentArea& a, const std::function<void(Runtime&, Context&)>& body) {
        Runtime rt{Options{}, a};
        rt.media = &media_;
        {
            Context context{rt, nullptr};  // silent: no sounds, no tags
            registerMenuScenes(rt, context);
            body(rt, context);
            rt.scenes.scope().cancelAll();
            rt.appScope.cancelAll();
        }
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

TEST_F(ScreenRoom, EveryMenuEveryEntryOfEveryLevelAndEveryLessonStepIsWholeAndClearOfTheControls) {
    Findings f;
    for (auto [pw, ph] : screens) {
        const ContentArea a = contentAreaFor(pw, ph);
        currentArea = areaName(a);
        const double w = a.width, h = a.height;
        onArea(a, [&](Runtime& rt, Context& context) {
            // The menus, each built afresh, once its entrance is over (the main menu's logo has
            // dropped, its signs have wobbled; the game menu's last cloud has faded in).
            const std::pair<const char*, double> menus[] = {{"mainmenu", 3500}, {"edumenu", 3000}, {"gamemenu", 5000}};
            for (auto [menu, entrance] : menus) {
                rt.scenes.gotoScene(menu);
                rt.loop.advanceBy(entrance);
                inspect(*rt.scenes.find(menu), std::string(menu) + " on " + areaName(a), w, h, f);
            }
            rt.scenes.removeScene("edumenu");
            rt.scenes.removeScene("gamemenu");
            for (const auto& level : levelTable()) {
                const bool opening = level.deviation == FrameDeviation::OpeningBuiltByCreate;
                for (int entry = 1; entry <= (opening ? 1 : level.tableSize); ++entry) {
                    LevelInfo row = level;
                    row.startPuzzle = entry;
                    rt.scenes.registerScene(level.name, [this, &row, &context]() -> std::unique_ptr<Scene> {
                        return kinds_.make(row, context);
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
                context.handOver().numberToLearn = n;
                context.handOver().isFromAfterEdu = false;
                const std::string where = "lesson " + std::to_string(n) + " on " + areaName(a);
                rt.scenes.gotoScene("edu1");
                rt.loop.advanceBy(500);  // before the first group: every picture at rest
                inspect(*rt.scenes.find("edu1"), where, w, h, f);
                rt.loop.advanceBy(500);
                const auto& groups = presentationLesson(n).groups;
                for (std::size_t k = 0; k < groups.size(); ++k) {
                    rt.loop.advanceBy(k == 0 ? 300 : 3000);  // the group's caption faded in
                    inspectCaption(*rt.scenes.find("edu1"), groups[k].nounClip, where, f);
                }
                // The basket draws its kind of fruit at random: built afresh until each kind was seen.
                std::set<std::string> kinds;
                for (int tries = 0; tries < 60 && kinds.size() < fruitKinds().size(); ++tries) {
                    rt.scenes.gotoScene("edu3");
                    rt.loop.advanceBy(3000);
                    const Scene& basket = *rt.scenes.find("edu3");
                    std::string kind;
                    for (auto& c : basket.view()->children())
                        if (c->field("name") == "obj2") kind = pictureOf(*c);
                    if (kinds.insert(kind).second) inspect(basket, where + " with " + kind, w, h, f);
                    rt.scenes.gotoScene("edu4");  // once on screen it removes the basket
                    rt.loop.advanceBy(10);
                }
                EXPECT_EQ(kinds.size(), fruitKinds().size()) << where << ": not every kind of fruit was drawn";
                rt.loop.advanceBy(2990);
                inspect(*rt.scenes.find("edu4"), where, w, h, f);
                rt.scenes.gotoScene("edumenu");
                rt.loop.advanceBy(10);
                for (const char* step : {"edu1", "edu3", "edu4"}) rt.scenes.removeScene(step);
            }
        });
    }
    judge(f);
}
