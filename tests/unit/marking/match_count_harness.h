/*
 * Runs a real level scene inside a test, driven by a hand-advanced clock and synthetic touches.
 * `enter` brings a level up from an empty menu scene, `named`, `one` and `entry` read its display
 * objects through their fields, and `tap` sends touches through the stage rather than calling
 * level code. Sounds end up in `heard`, which tests compare after each step. `enter` has to come
 * first, since lookups go through the level name it stores.
 */
#pragma once
// A level of the marking kinds run in process: the sounds, praise and warnings it gives are
// written down in order, and taps land on an object's middle wherever its groups put it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/frame/level_scenes.h"
#include "game/level_kinds.h"
#include "tests/unit/shell/heard_feedback.h"
#include "runtime/runtime.h"

namespace pebble::testing_marking {

class SizeMedia : public Media {
public:
    // The first matching fragment decides, so a path under `main/button/` that also contains
    // `arrow.png` gives 100 by 90, not 100 by 100. Anything unmatched is 180 square.
    std::optional<std::pair<double, double>> imageSize(const std::string& path, Folder) override {
        if (path.find("arrow.png") != std::string::npos) return std::make_pair(100.0, 90.0);
        if (path.find("main/button/") != std::string::npos) return std::make_pair(100.0, 100.0);
        if (path.find("frame.png") != std::string::npos) return std::make_pair(574.0, 170.0);
        if (path.find("frame5.png") != std::string::npos) return std::make_pair(706.0, 170.0);
        if (path.find("game/1-3/") != std::string::npos) return std::make_pair(80.0, 80.0);
        if (path.find("game/1-4/") != std::string::npos) return std::make_pair(170.0, 210.0);
        if (path.find("game/2-4/") != std::string::npos) return std::make_pair(240.0, 240.0);
        if (path.find("game/1-5/") != std::string::npos) return std::make_pair(220.0, 220.0);
        return std::make_pair(180.0, 180.0);
    }
    std::pair<double, double> textSize(const std::string&, const TextStyle& s) override { return {s.size, s.size}; }
};

class MarkingLevel : public ::testing::Test {
protected:
    // Declaration order matters: `media_` outlives `rt_`, which is given a pointer to it, and
    // `shell_` must exist before `heard` binds to its list.
    SizeMedia media_;
    Runtime rt_{Options{}, ContentArea{480, 320}};
    HeardContext shell_{rt_};
    LevelKinds kinds_ = gameLevelKinds();
    std::vector<std::string>& heard = shell_.ears.heard;  // "sfx_select", "praise", "warning", ...

    void SetUp() override {
        rt_.media = &media_;
        rt_.scenes.registerScene("gamemenu", [] { return std::make_unique<Scene>(); });
        registerLevelScenes(rt_, shell_.context, kinds_);
    }
    void TearDown() override {
        rt_.scenes.scope().cancelAll();
        rt_.appScope.cancelAll();
    }

    void enter(const std::string& level) {
        rt_.scenes.gotoScene("gamemenu");
        rt_.loop.advanceBy(50);
        rt_.scenes.gotoScene(level);
        // Advancing by zero lets no time pass, so tests can still see entrance animations at their
        // starting scale.
        rt_.loop.advanceBy(0);
        level_ = level;
        // Cleared last, so that `heard` holds only what follows the entry.
        heard.clear();
    }
    Scene* scene() { return rt_.scenes.find(level_); }

    // Every object of the level's view named so, in the order they are drawn.
    std::vector<DisplayObject*> named(const std::string& name) {
        // The pointers are borrowed from the scene; fetch them again after a solve has led to the
        // next build.
        std::vector<DisplayObject*> out;
        if (Scene* s = scene()) collect(*s->view(), name, out);
        return out;
    }
    DisplayObject* one(const std::string& name) {
        auto all = named(name);
        return all.empty() ? nullptr : all.front();
    }
    static void collect(const Group& g, const std::string& name, std::vector<DisplayObject*>& out) {
        for (auto& c : g.children()) {
            // A group is tested by name itself before its children are searched.
            if (c->field("name") == name) out.push_back(c.get());
            if (c->kind() == ObjectKind::Group) collect(static_cast<const Group&>(*c), name, out);
        }
    }
    int entry() {
        // The first of these names present supplies the number; 0 means none was found.
        for (const char* n : {"model", "hand", "groupA"})
            if (auto* o = one(n)) return o->field("entry").get<int>();
        return 0;
    }
    void tap(const DisplayObject* o) {
        auto b = o->contentBounds();
        // A failed assertion here leaves only `tap`; the calling test carries on.
        ASSERT_TRUE(b.has_value());
        double x = (b->xMin + b->xMax) / 2, y = (b->yMin + b->yMax) / 2;
        rt_.stage.touch(TouchPhase::Began, x, y);
        rt_.stage.touch(TouchPhase::Ended, x, y);
    }
    // Faded objects keep their switch in `state`, squares in `status`, so the two helpers are not
    // interchangeable.
    static bool lit(const DisplayObject* o) { return o->field("state") == "on"; }
    static bool yellow(const DisplayObject* o) { return o->field("status") == "on"; }
    int count(const std::string& what) {
        int n = 0;
        for (auto& h : heard) n += h == what ? 1 : 0;
        return n;
    }

    std::string level_;
};

}  // namespace pebble::testing_marking
