// The three lesson steps of every lesson built on the content areas of the screen shapes the game
// meets, with the real pictures' sizes: what each step shows stands on the screen and off the
// controls, the fruits and the quiz row keep their own places where those already fit, and the
// pictures keep apart where the child has to tell them apart.
#include <gtest/gtest.h>

#include <functional>
#include <sstream>

#include "backend/sdl/sdl_media.h"
#include "game/lessons/basket_rules.h"
#include "game/lessons/lesson_scenes.h"
#include "game/lessons/presentation_table.h"
#include "game/lessons/quiz_table.h"
#include "game/shell/context.h"
#include "runtime/display/content_area.h"
#include "runtime/runtime.h"
#include "tests/unit/display/objects_named.h"

using namespace pebble;

namespace {

// Shared by overlap, inside and the edge check of expectClear, and counted in content units, not
// screen pixels.
constexpr double touching = 1;  // overlaps of a unit or less are a shared edge

// 16:9, 16:10, 3:2, 4:3, 5:4, 20:9 and 21:9, in pixels.
const std::pair<int, int> screens[] = {{960, 540}, {960, 600}, {960, 640}, {960, 720},
                                       {1000, 800}, {1200, 540}, {1280, 540}};

// The shared length must exceed one unit on both axes. Spans 0..10 and 9..20 share exactly 1, so
// those boxes count as apart. Boxes with a gap between them give a negative length and need no
// case of their own.
bool overlap(const Bounds& a, const Bounds& b) {
    return std::min(a.xMax, b.xMax) - std::max(a.xMin, b.xMin) > touching &&
           std::min(a.yMax, b.yMax) - std::max(a.yMin, b.yMin) > touching;
}

// Each edge may stick out by one unit, the same tolerance that overlap allows.
bool inside(const Bounds& in, const Bounds& out) {
    return in.xMin >= out.xMin - touching && in.xMax <= out.xMax + touching && in.yMin >= out.yMin - touching &&
           in.yMax <= out.yMax + touching;
}

// The share of a box that lies on a screen w x h.
double onScreen(const Bounds& b, double w, double h) {
    // Both lengths are cut at zero. A box off the screen on both axes would otherwise multiply two
    // negative lengths into a positive share.
    const double dx = std::max(0.0, std::min(b.xMax, w) - std::max(b.xMin, 0.0));
    const double dy = std::max(0.0, std::min(b.yMax, h) - std::max(b.yMin, 0.0));
    // A box without area counts as fully on the screen, which avoids dividing by zero.
    return b.width() * b.height() > 0 ? dx * dy / (b.width() * b.height()) : 1;
}

// The precision is in significant digits, so 123.456 appears as 123.5 in a failure message.
std::string text(const Bounds& b) {
    std::ostringstream s;
    s.precision(4);
    s << "[" << b.xMin << "," << b.yMin << "," << b.xMax << "," << b.yMax << "]";
    return s.str();
}

// One lesson step on one screen, as eachStep hands it to a check. It only refers to the scene,
// which is removed after the check returns, so a Step must not be kept.
struct Step {
    const Scene& scene;
    double w, h;

    // An object without content bounds is left out, so the list can be shorter than the number of
    // objects with that name. A name nobody bears gives an empty list, over which a loop of checks
    // passes silently.
    std::vector<Bounds> boxesNamed(const std::string& name) const {
        std::vector<Bounds> out;
        for (auto* o : objectsNamed(*scene.view(), name))
            if (auto b = o->contentBounds()) out.push_back(*b);
        return out;
    }
    // The first match, or a default box when there is none. A missing object does not fail here
    // but in whatever the caller checks next.
    Bounds boxNamed(const std::string& name) const {
        auto all = boxesNamed(name);
        return all.empty() ? Bounds{} : all.front();
    }
    // Looks only at the direct children of the view and knows a control by its picture path: the
    // arrow itself, or a path that starts with main/button/. Images with alpha 0 do not count, so
    // pictures may stand where a hidden button is.
    std::vector<Bounds> controls() const {
        std::vector<Bounds> out;
        for (const auto& c : scene.view()->children()) {
            auto* img = dynamic_cast<const Image*>(c.get());
            if (img && img->alpha > 0 &&
                (img->path == "main/mainmenu/arrow.png" || img->path.rfind("main/button/", 0) == 0))
                out.push_back(*img->contentBounds());
        }
        return out;
    }
    // Each box whole on the screen (at least `share` of it) and off every control.
    void expectClear(const std::vector<Bounds>& boxes, const std::string& what, double share = 1) const {
        // A share below 1 loosens only the screen check; touching a control fails for every share.
        // With 0.9, a 100 wide picture may have 10 units beyond the side.
        for (const Bounds& b : boxes) {
            EXPECT_GE(onScreen(b, w, h), share - 1e-9) << what << " " << text(b);
            // This still tells something for a box without area, which onScreen reports as 1
            // wherever it lies.
            if (share == 1) {
                EXPECT_TRUE(b.xMin >= -touching && b.yMin >= -touching && b.xMax <= w + touching &&
                            b.yMax <= h + touching)
                    << what << " " << text(b);
            }
            for (const Bounds& c : controls()) EXPECT_FALSE(overlap(b, c)) << what << " " << text(b) << " on " << text(c);
        }
    }
};

class LessonScreens : public ::testing::Test {
protected:
    // The folder is ignored and each name is looked up under the resources directory. As a fixture
    // member it outlives every Runtime that eachStep points at it.
    SdlMedia media_{[](Folder, const std::string& name) { return std::string(PEBBLE_RESOURCES) + "/" + name; }};


    // Each lesson's step `step` on every screen, at rest once `settleMs` have passed.
    void eachStep(const char* step, double settleMs, const std::function<void(int n, const ContentArea&, const Step&)>& check) {
        // Each screen gets its own Runtime, so nothing built for one shape carries over to the
        // next.
        for (auto [pw, ph] : screens) {
            // From here on sizes are those of the content area, not the pixels of the table above.
            const ContentArea a = contentAreaFor(pw, ph);
            Runtime rt{Options{}, a};
            rt.media = &media_;
            {
                // Built on rt and destroyed before it, since this inner block ends while rt is
                // still alive.
                Context context{rt, nullptr};
                // An empty scene to go to between lessons, so that the step scene can be left
                // before it is removed.
                rt.scenes.registerScene("edumenu", [] { return std::make_unique<Scene>(); });
                registerLessonScenes(rt, context);
                for (int n = 1; n <= 9; ++n) {
                    SCOPED_TRACE("lesson " + std::to_string(n) + " on " + std::to_string(a.width) + "x" +
                                 std::to_string(a.height));
                    // Set before the step is entered, so that the scene is built for this lesson.
                    context.handOver().numberToLearn = n;
                    rt.scenes.gotoScene(step);
                    rt.loop.advanceBy(settleMs);
                    check(n, a, Step{*rt.scenes.find(step), static_cast<double>(a.width), static_cast<double>(a.height)});
                    // Leave, let the loop run a little, then remove. Without the removal the next
                    // lesson could meet the scene built for this one.
                    rt.scenes.gotoScene("edumenu");
                    rt.loop.advanceBy(10);
                    rt.scenes.removeScene(step);
                }
                // Both scopes are cancelled while context and rt are alive, so no waiting callback
                // is left when they go.
                rt.scenes.scope().cancelAll();
                rt.appScope.cancelAll();
            }
        }
    }
};

// The shapes on which every place the lessons' own numbers give already fits.
bool fitsAsGiven(const ContentArea& a) { return a.width == 480 && (a.height == 270 || a.height == 300 || a.height == 360); }

}  // namespace

TEST_F(LessonScreens, PresentationPicturesStandOnTheScreenOffTheControlsAndTheCowsApart) {
    eachStep("edu1", 500, [](int n, const ContentArea&, const Step& s) {
        // A tenth of a presentation picture may lie beyond the edge, but none of it may lie on a
        // control.
        for (const PresentationGroup& g : presentationLesson(n).groups)
            s.expectClear(s.boxesNamed(g.nounClip), g.nounClip, 0.9);
        // Only lesson 3 has the cow and hen check. The cows must be apart from one another and
        // from each hen; hens are not compared with hens.
        if (n != 3) return;
        auto cows = s.boxesNamed("anim gav"), hens = s.boxesNamed("anim morgh");
        ASSERT_EQ(cows.size(), 3u);
        for (std::size_t i = 0; i < cows.size(); ++i) {
            for (std::size_t j = i + 1; j < cows.size(); ++j)
                EXPECT_FALSE(overlap(cows[i], cows[j])) << "cows " << text(cows[i]) << " " << text(cows[j]);
            for (const Bounds& hen : hens) EXPECT_FALSE(overlap(cows[i], hen)) << "cow " << text(cows[i]) << " hen " << text(hen);
        }
    });
}

TEST_F(LessonScreens, FruitsRestOnTheRightHalfClearOfTheBasketAndTheControlsAndKeepTheirSlotsWhereTheyFit) {
    // The long wait lets the fruits reach their full size and places before their boxes are
    // measured.
    eachStep("edu3", 3000, [](int, const ContentArea& a, const Step& s) {
        std::vector<Bounds> fruits;
        // obj1 is the basket, so fruit k bears the name obj k + 1: the first fruit is obj2.
        for (int k = 1; k <= fruitCount; ++k) fruits.push_back(s.boxNamed("obj" + std::to_string(k + 1)));
        s.expectClear(fruits, "fruit");
        const Bounds basket = s.boxNamed("obj1");
        for (const Bounds& f : fruits) {
            EXPECT_GE(f.xMin, s.w / 2 - touching) << text(f);
            EXPECT_FALSE(overlap(f, basket)) << text(f) << " on the basket " << text(basket);
        }
        // All at one scale.
        for (const Bounds& f : fruits) EXPECT_NEAR(f.width(), fruits.front().width(), 1e-6);
        // On the other shapes the fruits may be moved or scaled, so only the rules above hold
        // there.
        if (!fitsAsGiven(a)) return;
        for (int k = 1; k <= fruitCount; ++k) {
            const Vec2 slot = fruitSlot(k, s.h, a.tablet);
            const Bounds& f = fruits[static_cast<std::size_t>(k - 1)];
            // The slot is compared with the centre of the drawn box.
            EXPECT_NEAR((f.xMin + f.xMax) / 2, slot.x, 1e-6) << k;
            EXPECT_NEAR((f.yMin + f.yMax) / 2, slot.y, 1e-6) << k;
        }
        auto* fruit = dynamic_cast<const Image*>(objectsNamed(*s.scene.view(), "obj2").front());
        EXPECT_DOUBLE_EQ(fruit->xScale, fruitScale);
    });
}

TEST_F(LessonScreens, QuizFramesAndPicturesStandOnTheScreenOffTheControlsAndNoPictureOnAnother) {
    eachStep("edu4", 3000, [](int n, const ContentArea& a, const Step& s) {
        const Quiz& quiz = lessonQuizFor(n);
        std::vector<Bounds> pictures;
        for (const QuizFrame& qf : quiz.frames) {
            const Bounds frame = s.boxNamed(qf.name);
            s.expectClear({frame}, qf.name);
            // All pictures of a frame share one name, the frame's with Item added. The count is
            // checked first because the loops below would pass on an empty list.
            auto own = s.boxesNamed(qf.name + "Item");
            EXPECT_EQ(own.size(), static_cast<std::size_t>(qf.group.count)) << qf.name;
            for (const Bounds& p : own) EXPECT_TRUE(inside(p, frame)) << qf.name << " picture " << text(p) << " frame " << text(frame);
            s.expectClear(own, qf.name + "Item");
            pictures.insert(pictures.end(), own.begin(), own.end());
            // Skips only the exact places. The loop must go on, since the pictures of the later
            // frames are still to be collected.
            if (!fitsAsGiven(a)) continue;
            auto* f = dynamic_cast<const Image*>(objectsNamed(*s.scene.view(), qf.name).front());
            EXPECT_DOUBLE_EQ(f->x, qf.x) << qf.name;
            // up is measured from the bottom edge: on a height of 270, an up of 135 gives y 135.
            EXPECT_DOUBLE_EQ(f->y, s.h - qf.up) << qf.name;
            EXPECT_DOUBLE_EQ(f->xScale, qf.scale) << qf.name;
        }
        // Runs over the pictures of all frames together, so neighbours in different frames are
        // compared too.
        for (std::size_t i = 0; i < pictures.size(); ++i)
            for (std::size_t j = i + 1; j < pictures.size(); ++j)
                EXPECT_FALSE(overlap(pictures[i], pictures[j])) << text(pictures[i]) << " and " << text(pictures[j]);
    });
}
