// The window's painter: nothing reaches the bars outside the content area (a slide, a picture
// half off the area, a dimming overlay, after a resize), a still frame paints nothing, and a
// frame painted only where it changed is the same picture as one painted whole.
#include <gtest/gtest.h>

#include <SDL.h>

#include <filesystem>
#include <memory>

#include "backend/sdl/sdl_media.h"
#include "backend/sdl/stage_renderer.h"
#include "runtime/display/display.h"
#include "runtime/display/stage.h"
#include "tests/unit/window/software_target.h"

namespace pebble {
namespace {

class StageRendererTest : public ::testing::Test {
protected:
    StageRendererTest()
        : media([](Folder, const std::string& name) { return std::string(PEBBLE_RESOURCES) + "/" + name; }) {
        // Two scenes mid-slide, each filling the area, and a cloud half above its top edge.
        for (double x : {-140.0, 340.0}) {
            auto scene = newGroup(stage.sceneLayer());
            scene->x = x;
            auto bg = newRect(scene.get(), 240, 135, 480, 270);
            bg->setFillColor(0.3, 0.6, 0.9);
            scenes.push_back(scene);
        }
        cloud = newImage(media, scenes[0].get(), "main/mainmenu/1.png");
        cloud->x = 300;
        cloud->y = 0;
        dim = newRect(stage.overlayLayer(), 240, 135, 2000, 2000);  // the exit overlay's dimming
        dim->setFillColor(0, 0, 0);
        dim->alpha = 0.5;
    }

    // Counts pixels of `t` outside the content area that are not black.
    static int litBarPixels(const Target& t, const Letterbox& box) {
        int n = 0;
        int top = static_cast<int>(box.offsetY), bottom = static_cast<int>(box.offsetY + 270 * box.scale + 0.5);
        int left = static_cast<int>(box.offsetX), right = static_cast<int>(box.offsetX + 480 * box.scale + 0.5);
        for (int y = 0; y < t.surface->h; ++y)
            for (int x = 0; x < t.surface->w; ++x) {
                bool bar = y < top || y >= bottom || x < left || x >= right;
                if (bar && (t.at(x, y) & 0xFFFFFF) != 0) ++n;
            }
        return n;
    }

    SdlMedia media;
    Stage stage{480, 270};
    std::vector<GroupPtr> scenes;
    std::shared_ptr<Image> cloud;
    std::shared_ptr<Rect> dim;
};

TEST_F(StageRendererTest, BarsStayBlackDuringASlideAfterResizes) {
    ContentArea area{480, 270};
    // The window's shape after a resize: bars above and below, then beside.
    for (auto [w, h] : {std::pair{1000, 700}, std::pair{1300, 560}}) {
        Target t(w, h);
        StageRenderer painter(t.renderer, media);
        Letterbox box = letterbox(area, w, h);
        painter.update(stage, box, true);
        EXPECT_EQ(litBarPixels(t, box), 0) << w << "x" << h;
        for (int step = 0; step < 5; ++step) {
            for (auto& s : scenes) s->x -= 37;
            cloud->y -= 3;
            painter.update(stage, box, false);
            EXPECT_EQ(litBarPixels(t, box), 0) << w << "x" << h << " step " << step;
        }
        EXPECT_NE(t.at(w / 2, h / 2) & 0xFFFFFF, 0u);  // the area itself is painted
    }
}

TEST_F(StageRendererTest, AStillFramePaintsNothingAndAChangedOneOnlyWhereItChanged) {
    ContentArea area{480, 270};
    Target t(960, 540);
    Letterbox box = letterbox(area, 960, 540);
    StageRenderer painter(t.renderer, media);
    ASSERT_EQ(painter.update(stage, box, true).size(), 1u);
    EXPECT_TRUE(painter.update(stage, box, false).empty());
    cloud->x += 5;
    auto painted = painter.update(stage, box, false);
    ASSERT_FALSE(painted.empty());
    long long area_ = 0;
    for (auto& r : painted) area_ += static_cast<long long>(r.w) * r.h;
    EXPECT_LT(area_, 960LL * 540 / 4);  // a small picture moved: a small part is painted
    EXPECT_TRUE(painter.update(stage, box, false).empty());
}

TEST_F(StageRendererTest, PaintingOnlyTheChangesGivesTheSamePictureAsPaintingItWhole) {
    ContentArea area{480, 270};
    for (auto [w, h, fit] : {std::tuple{960, 540, false}, std::tuple{1280, 720, false}, std::tuple{1111, 640, false},
                             std::tuple{1111, 640, true}, std::tuple{960, 540, true}}) {
        Target partial(w, h), fresh(w, h);
        Letterbox box = letterbox(area, w, h);
        StageRenderer a(partial.renderer, media);
        a.setFitPictures(fit);
        a.update(stage, box, true);
        for (int step = 0; step < 4; ++step) {
            cloud->x -= 13;
            cloud->rotation += 7;
            scenes[1]->x -= 9;
            dim->alpha = 0.1 * step;
            a.update(stage, box, false);
        }
        StageRenderer b(fresh.renderer, media);
        b.setFitPictures(fit);
        // Twice, so that pictures shown at another size get their copies as in the running frames.
        b.update(stage, box, true);
        b.update(stage, box, true);
        int differ = 0;
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) differ += partial.at(x, y) != fresh.at(x, y);
        EXPECT_EQ(differ, 0) << w << "x" << h << (fit ? " with copies at size" : "");
    }
}

// Pictures that left the screen (a removed scene's) give their memory back beyond a small spare.
TEST(StageRendererTextures, PicturesNoLongerShownAreReleasedBeyondTheSpare) {
    SdlMedia media([](Folder, const std::string& name) { return std::string(PEBBLE_RESOURCES) + "/" + name; });
    std::vector<std::string> pictures;
    for (auto& e : std::filesystem::recursive_directory_iterator(std::string(PEBBLE_RESOURCES) + "/game")) {
        std::string name = e.path().filename().string();
        if (e.path().extension() == ".png" && name.find('@') == std::string::npos)
            pictures.push_back(std::filesystem::relative(e.path(), PEBBLE_RESOURCES).string());
    }
    Target t(960, 540);
    Letterbox box = letterbox(ContentArea{480, 270}, 960, 540);
    StageRenderer painter(t.renderer, media);
    Stage stage(480, 270);
    std::size_t decoded = 0;
    for (const std::string& p : pictures) {
        auto scene = newGroup(stage.sceneLayer());
        newImage(media, scene.get(), p)->x = 240;
        painter.update(stage, box, false);
        auto size = pictureVariant(media.resolver(), Folder::Resource, p, box.scale);
        auto px = readImageHeaderSize(size.path);
        ASSERT_TRUE(px) << p;
        std::size_t bytes = static_cast<std::size_t>(px->first) * px->second * 4;
        decoded += bytes;
        EXPECT_LE(painter.textureBytes(), bytes + StageRenderer::kSpareTextureBytes) << p;
        scene->removeSelf();  // the scene is removed: its picture is no longer on screen
    }
    EXPECT_GT(decoded, 2 * StageRenderer::kSpareTextureBytes) << "too few pictures to show a release";
}

}  // namespace
}  // namespace pebble
