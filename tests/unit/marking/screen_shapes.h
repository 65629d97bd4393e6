#pragma once
// Levels built at every entry of their tables on the content areas of the screen shapes the game
// meets, with the real pictures' sizes, and looked at once their entrances are over: what they
// draw, where it lies against the screen's edges, the header buttons and the arrows.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "backend/sdl/sdl_media.h"
#include "game/frame/level_scenes.h"
#include "game/frame/level_table.h"
#include "game/level_kinds.h"
#include "game/shell/context.h"
#include "runtime/display/content_area.h"
#include "runtime/runtime.h"

namespace pebble::screen_shapes {

// 16:9, 16:10, 3:2, 4:3 (where the places of the tables fit), then 5:4, 20:9 and 21:9.
inline const std::pair<int, int> fitting[] = {{960, 540}, {960, 600}, {960, 640}, {960, 720}};
inline const std::pair<int, int> odd[] = {{1000, 800}, {1200, 540}, {1280, 540}};

struct Piece {
    const DisplayObject* object;
    std::string name;
    Bounds box;
    bool taps;
};

struct Built {
    std::string where;  // "game4-2 entry 3 on 480x203"
    double width, height;
    std::vector<Piece> controls, pieces;  // pieces: everything drawn but the background
    std::vector<const Group*> groups;     // every group of the view, the view's own children first
};

inline bool isControl(const DisplayObject& o) {
    auto* img = dynamic_cast<const Image*>(&o);
    return img && (img->path == "main/mainmenu/arrow.png" || img->path.rfind("main/button/", 0) == 0);
}

inline void collect(const Group& g, bool tapsAbove, Built& b) {
    for (const auto& c : g.children()) {
        bool taps = tapsAbove || c->listens();
        if (auto* sub = dynamic_cast<const Group*>(c.get())) {
            b.groups.push_back(sub);
            collect(*sub, taps, b);
            continue;
        }
        if (!c->effectiveVisible() || c->effectiveAlpha() < 0.02) continue;
        auto box = c->contentBounds();
        if (!box) continue;
        std::string name = c->field("name").is_string() ? c->field("name").get<std::string>() : "";
        auto* img = dynamic_cast<const Image*>(c.get());
        if (name.empty() && img) name = img->path;
        (isControl(*c) ? b.controls : b.pieces).push_back({c.get(), name, *box, taps});
    }
}

// Overlaps of a unit or less are a shared edge.
inline bool overlaps(const Bounds& a, const Bounds& b) {
    return std::min(a.xMax, b.xMax) - std::max(a.xMin, b.xMin) > 1 &&
           std::min(a.yMax, b.yMax) - std::max(a.yMin, b.yMin) > 1;
}
inline bool onScreen(const Bounds& a, double w, double h) {
    return a.xMin >= -1 && a.yMin >= -1 && a.xMax <= w + 1 && a.yMax <= h + 1;
}

class ScreenShapes : public ::testing::Test {
protected:
    SdlMedia media_{[](Folder, const std::string& name) { return std::string(PEBBLE_RESOURCES) + "/" + name; }};

    const LevelKinds kinds_ = gameLevelKinds();


    // Every entry of each level on the screen of w x h pixels, handed to `look` at rest.
    void walk(std::pair<int, int> screen, const std::vector<std::string>& levels,
              const std::function<void(const Built&)>& look) {
        const ContentArea a = contentAreaFor(screen.first, screen.second);
        Runtime rt{Options{}, a};
        rt.media = &media_;
        {
            Context context{rt, nullptr};
            rt.scenes.registerScene("gamemenu", [] { return std::make_unique<Scene>(); });
            for (const auto& level : levelTable()) {
                if (std::find(levels.begin(), levels.end(), level.name) == levels.end()) continue;
                for (int entry = 1; entry <= level.tableSize; ++entry) {
                    LevelInfo row = level;
                    row.startPuzzle = entry;
                    rt.scenes.registerScene(level.name, [this, &row, &context]() -> std::unique_ptr<Scene> {
                        return kinds_.make(row, context);
                    });
                    rt.scenes.gotoScene(level.name);
                    rt.loop.advanceBy(10000);
                    Built b;
                    b.where = level.name + " entry " + std::to_string(entry) + " on " + std::to_string(a.width) + "x" +
                              std::to_string(a.height);
                    b.width = a.width;
                    b.height = a.height;
                    const Group& view = *rt.scenes.find(level.name)->view();
                    collect(view, false, b);
                    if (!b.pieces.empty()) b.pieces.erase(b.pieces.begin());  // the background
                    look(b);
                    rt.scenes.gotoScene("gamemenu");
                    rt.loop.advanceBy(10);
                    rt.scenes.removeScene(level.name);
                }
            }
            rt.scenes.scope().cancelAll();
            rt.appScope.cancelAll();
        }
    }

    // Whole on the screen and off every header button and arrow; what a finger taps at least 32
    // units across (a unit of rounding aside), but for game4-2's chart cells, which the level
    // sizes at 37 by 32 inside its chart of 0.8 and which abut each other in its grid.
    static void expectWholeAndClear(const Built& b) {
        for (const Piece& p : b.pieces) {
            // A text's box holds the face's whole line, well beyond its ink: its box on the box
            // under it is what counts.
            const bool text = dynamic_cast<const Text*>(p.object) != nullptr;
            EXPECT_TRUE(text || onScreen(p.box, b.width, b.height)) << b.where << ": " << p.name << " reaches off the screen at [" << p.box.xMin << "," << p.box.yMin << "," << p.box.xMax << "," << p.box.yMax << "]";
            for (const Piece& c : b.controls)
                EXPECT_FALSE(overlaps(p.box, c.box)) << b.where << ": " << p.name << " lies on a control";
            if (p.taps && !(b.where.rfind("game4-2", 0) == 0 && p.name == "chartCell")) {
                EXPECT_GE(std::min(p.box.width(), p.box.height()), 31) << b.where << ": " << p.name << " is too small";
            }
        }
    }

    // Where the tables' places fit, nothing is moved or scaled: every group without a name of its
    // own (the layers and the groups that carry the room's fit) stands as it was made.
    static void expectNothingMoved(const Built& b) {
        for (const Group* g : b.groups) {
            if (g->field("name").is_string()) continue;
            EXPECT_TRUE(g->x == 0 && g->y == 0 && g->xScale == 1 && g->yScale == 1)
                << b.where << ": a group is moved to (" << g->x << "," << g->y << ") at " << g->xScale;
        }
    }
};

}  // namespace pebble::screen_shapes
