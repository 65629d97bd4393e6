#pragma once
// A runtime with the chart kinds registered, pictures of one size, and the sounds and praise
// the level asks for written down in order.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "game/frame/level_scenes.h"
#include "game/level_kinds.h"
#include "tests/unit/shell/heard_feedback.h"
#include "runtime/runtime.h"

namespace pebble::test {

class SquareMedia : public Media {
public:
    std::optional<std::pair<double, double>> imageSize(const std::string&, Folder) override {
        return std::make_pair(120.0, 120.0);
    }
    std::pair<double, double> textSize(const std::string&, const TextStyle& s) override { return {s.size, s.size}; }
};

class ChartLevelTest : public ::testing::Test {
protected:
    SquareMedia media_;
    Runtime rt_{Options{}, ContentArea{480, 270}};
    HeardContext shell_{rt_};
    LevelKinds kinds_ = gameLevelKinds();
    std::vector<std::string>& heard = shell_.ears.heard;  // "sfx_select", "praise", "warning"

    void SetUp() override {
        rt_.media = &media_;
        rt_.scenes.registerScene("gamemenu", [] { return std::make_unique<Scene>(); });
        registerLevelScenes(rt_, shell_.context, kinds_);
    }
    void TearDown() override {
        rt_.scenes.scope().cancelAll();
        rt_.appScope.cancelAll();
    }

    int count(const std::string& what) const {
        return static_cast<int>(std::count(heard.begin(), heard.end(), what));
    }

    // Every object of the level's view named so, in paint order, groups looked into.
    std::vector<DisplayObject*> named(const std::string& level, const std::string& name) {
        std::vector<DisplayObject*> out;
        std::function<void(const Group*)> walk = [&](const Group* g) {
            for (auto& c : g->children()) {
                if (c->field("name") == name) out.push_back(c.get());
                if (c->kind() == ObjectKind::Group) walk(static_cast<const Group*>(c.get()));
            }
        };
        if (Scene* s = rt_.scenes.find(level)) walk(s->view());
        return out;
    }

    void tap(const DisplayObject* o) {
        auto b = o->contentBounds();
        ASSERT_TRUE(b.has_value());
        double x = (b->xMin + b->xMax) / 2, y = (b->yMin + b->yMax) / 2;
        rt_.stage.touch(TouchPhase::Began, x, y);
        rt_.stage.touch(TouchPhase::Ended, x, y);
    }
};

}  // namespace pebble::test
