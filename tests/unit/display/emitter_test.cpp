/*
 * Runs particle emitters on a runtime whose loop the tests step by hand, and checks their rate,
 * cap, lifespan, flight, repeatability and clean-up. The fixture keeps descriptions in a map
 * instead of on disk: make() writes one there and the reader hands it back to newEmitter. Time
 * moves just when a test advances the loop, so particle counts can be worked out from the rate.
 * Trace prints are collected as well, since a refused description shows itself by one print and no
 * particles.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "runtime/core/trace.h"
#include "runtime/display/emitter_description.h"
#include "runtime/display/emitter_maker.h"
#include "runtime/runtime.h"

using namespace pebble;

namespace {

// The scope refers to the runtime's loop, so rt has to stay declared above it: members are built
// in this order and destroyed in reverse.
struct EmitterFixture : ::testing::Test {
    Runtime rt{Options{}, ContentArea{480, 270}};
    Scope scope{rt.loop, "test"};
    std::map<std::string, std::string> files;
    std::vector<std::string> prints;

    void SetUp() override {
        Trace::setSink([this](const Json& e) {
            if (e["ev"] == "print") prints.push_back(e["text"]);
        });
    }
    void TearDown() override {
        // The sink's lambda holds this fixture's address, so it must not stay set once the test is
        // over.
        Trace::setSink(nullptr);
    }

    ResourceReader reader() {
        return [this](const std::string& path) -> std::optional<std::string> {
            auto it = files.find(path);
            // A path that is not in the map reads as a missing file, which the bad-description
            // test relies on.
            if (it == files.end()) return std::nullopt;
            return it->second;
        };
    }
    std::shared_ptr<Emitter> make(Json description, Group* parent = nullptr) {
        files["fx.json"] = description.dump();
        // A null parent here means the scene layer, so a test that wants an emitter in no group
        // calls newEmitter itself.
        return newEmitter(*rt.media, parent ? parent : rt.stage.sceneLayer(), "fx.json", scope, reader());
    }
    static Json base() {
        // Lower and upper limits are equal, so lifespan and speed leave nothing to chance and
        // counts can be predicted.
        return Json{{"texture", "particles/star.png"}, {"maxParticles", 100}, {"emitRate", 30},
                    {"lifespanMs", {1000, 1000}}, {"speed", {50, 50}}};
    }
};

TEST_F(EmitterFixture, ParticlesAppearAtTheRateAndNeverPassTheCap) {
    Json d = base();
    d["maxParticles"] = 10;
    d["emitRate"] = 1000;
    // Nothing dies during the run, so the count can only climb to the cap and stay there.
    d["lifespanMs"] = {5000, 5000};
    auto e = make(d);
    EXPECT_TRUE(e->particles.empty());
    std::size_t most = 0;
    for (int i = 0; i < 30; ++i) {
        rt.loop.advanceBy(Loop::kFrameMs);
        most = std::max(most, e->particles.size());
    }
    EXPECT_EQ(most, 10u);
    EXPECT_EQ(e->particles.size(), 10u);

    auto slow = make(base());  // 30 a second
    rt.loop.advanceBy(500);
    // Half a second at 30 a second is 15, and the one-second lifespan has ended none yet; the
    // margin allows for where the steps fall.
    EXPECT_NEAR(static_cast<double>(slow->particles.size()), 15, 1);
}

TEST_F(EmitterFixture, SpentParticlesGoAfterTheirLifespan) {
    Json d = base();
    d["lifespanMs"] = {100, 100};  // 30 a second living 0.1 s: about three at a time, far under the cap
    d["startAlpha"] = 1;
    d["endAlpha"] = 0;
    auto e = make(d);
    for (int i = 0; i < 60; ++i) {
        rt.loop.advanceBy(Loop::kFrameMs);
        EXPECT_LE(e->particles.size(), 4u);
        for (auto& p : e->particles) {
            // Alpha fades from 1 to 0 over the life, so a particle left in the list at its end
            // would fail here.
            EXPECT_GT(p.alpha, 0.0);
            EXPECT_LE(p.alpha, 1.0);
        }
    }
    EXPECT_GE(e->particles.size(), 2u);
}

TEST_F(EmitterFixture, ParticlesFlyAlongTheirAngleClockwiseFromTheRight) {
    struct Case {
        double angle;
        double dx, dy;  // direction of flight
    };
    for (Case c : {Case{0, 1, 0}, Case{90, 0, 1}, Case{180, -1, 0}, Case{270, 0, -1}}) {
        Json d = base();
        // One particle with a ten-second life fills the cap for the whole run, so the one measured
        // is the first one born.
        d["maxParticles"] = 1;
        d["emitRate"] = 100;
        d["lifespanMs"] = {10000, 10000};
        d["speed"] = {60, 60};
        d["angleDeg"] = {c.angle, c.angle};
        auto e = make(d);
        rt.loop.advanceBy(1000);
        ASSERT_EQ(e->particles.size(), 1u) << c.angle;
        const auto& p = e->particles[0];
        // Born in the first step, it has flown for a step or two under a second at 60 units a second.
        EXPECT_NEAR(p.x, c.dx * 57, 3) << c.angle;
        EXPECT_NEAR(p.y, c.dy * 57, 3) << c.angle;
        e->removeSelf();
    }
}

TEST_F(EmitterFixture, SameStarsEveryRunAndTheAppsRandomDrawsUntouched) {
    // A copy of the generator, not a reference: at the end both must give the same next number,
    // which fails if an emitter drew from the app's.
    std::mt19937 before = rt.random;
    Json d = base();
    d["speed"] = {20, 200};
    d["angleDeg"] = {0, 360};
    d["colors"] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
    auto a = make(d);
    auto b = make(d);
    rt.loop.advanceBy(700);
    ASSERT_FALSE(a->particles.empty());
    ASSERT_EQ(a->particles.size(), b->particles.size());
    for (std::size_t i = 0; i < a->particles.size(); ++i) {
        EXPECT_EQ(a->particles[i].x, b->particles[i].x);
        EXPECT_EQ(a->particles[i].y, b->particles[i].y);
        EXPECT_EQ(a->particles[i].color, b->particles[i].color);
    }
    EXPECT_EQ(before(), rt.random());
}

TEST_F(EmitterFixture, BadDescriptionsEmitNothingAndSaySoOnce) {
    std::vector<std::pair<std::string, std::optional<std::string>>> cases = {
        {"missing file", std::nullopt},
        {"not JSON", "{\"texture\": "},
        {"a list", "[1, 2]"},
        {"no texture", R"({"maxParticles": 5, "emitRate": 10, "lifespanMs": [100, 200]})"},
        {"negative cap", R"({"texture": "t.png", "maxParticles": -1, "emitRate": 10, "lifespanMs": 100})"},
        {"cap as text", R"({"texture": "t.png", "maxParticles": "5", "emitRate": 10, "lifespanMs": 100})"},
        {"huge cap", R"({"texture": "t.png", "maxParticles": 100000000, "emitRate": 10, "lifespanMs": 100})"},
        {"no lifespan", R"({"texture": "t.png", "maxParticles": 5, "emitRate": 10, "lifespanMs": [0, 0]})"},
        {"speed of one", R"({"texture": "t.png", "maxParticles": 5, "emitRate": 10, "lifespanMs": 100, "speed": [1]})"},
        {"colour as a word", R"({"texture": "t.png", "maxParticles": 5, "emitRate": 10, "lifespanMs": 100, "colors": "red"})"},
        {"rate negative", R"({"texture": "t.png", "maxParticles": 5, "emitRate": -3, "lifespanMs": 100})"},
    };
    for (auto& [name, text] : cases) {
        files.clear();
        prints.clear();
        if (text) files["bad.json"] = *text;
        auto e = newEmitter(*rt.media, rt.stage.sceneLayer(), "bad.json", scope, reader());
        // Half a second gives a timer many chances to repeat the complaint, yet just one print may
        // come.
        rt.loop.advanceBy(500);
        EXPECT_TRUE(e->particles.empty()) << name;
        ASSERT_EQ(prints.size(), 1u) << name;
        EXPECT_NE(prints[0].find("bad.json"), std::string::npos) << name;
        EXPECT_EQ(scope.liveTimers(), 0u) << name;
        e->removeSelf();
    }
    // Without a resource folder at all it is the same.
    prints.clear();
    auto e = newEmitter(*rt.media, rt.files, rt.stage.sceneLayer(), "im_seeing_stars.json", scope);
    rt.loop.advanceBy(100);
    EXPECT_TRUE(e->particles.empty());
    EXPECT_EQ(prints.size(), 1u);
}

TEST_F(EmitterFixture, RemovalStopsTheUpdatesAndTheTimer) {
    auto group = newGroup(rt.stage.sceneLayer());
    auto e = make(base(), group.get());
    rt.loop.advanceBy(300);
    ASSERT_FALSE(e->particles.empty());
    EXPECT_EQ(scope.liveTimers(), 1u);
    e->removeSelf();
    auto frozen = e->particles;
    rt.loop.advanceBy(500);
    ASSERT_EQ(e->particles.size(), frozen.size());
    EXPECT_EQ(e->particles[0].x, frozen[0].x);
    EXPECT_EQ(scope.liveTimers(), 0u);

    // One dropped with the group it stood in goes the same way.
    auto other = make(base(), group.get());
    // The test lets go of its own handles, so the timer has to end without anyone calling
    // removeSelf on the emitter.
    other.reset();
    group->removeSelf();
    group.reset();
    rt.loop.advanceBy(100);
    EXPECT_EQ(scope.liveTimers(), 0u);

    // One made before it is put in a group starts when it is put there.
    files["fx.json"] = base().dump();
    auto later = newEmitter(*rt.media, nullptr, "fx.json", scope, reader());
    rt.loop.advanceBy(300);
    EXPECT_TRUE(later->particles.empty());
    EXPECT_EQ(scope.liveTimers(), 1u);
    rt.stage.sceneLayer()->insert(later);
    rt.loop.advanceBy(300);
    // The count starts at insertion: 30 a second for 300 ms is 9, where making up the wait would
    // give 18.
    EXPECT_NEAR(static_cast<double>(later->particles.size()), 9, 1);
}

TEST(EmitterDescription, TheShippedStarsDescriptionReads) {
    std::ifstream in(std::string(PEBBLE_SOURCE_DIR) + "/assets/misc/im_seeing_stars.json");
    std::stringstream text;
    text << in.rdbuf();
    std::string error;
    auto d = parseEmitterDescription(text.str(), error);
    // Stops here if the file is refused, since the lines below look inside the result.
    ASSERT_TRUE(d) << error;
    EXPECT_EQ(d->texture, "particles/star.png");
    EXPECT_GT(d->maxParticles, 0);
    EXPECT_GT(d->emitRate, 0);
    EXPECT_FALSE(d->colors.empty());
}

}  // namespace
