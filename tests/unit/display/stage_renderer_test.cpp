#include "backend/sdl/stage_renderer.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

#include "runtime/display/display.h"
#include "tests/support/picture_bytes.h"
#include "tests/unit/platform/temp_dir.h"

namespace pebble {
namespace {

using testing::TempDir;

// A software renderer on a small frame, with pictures looked up in one folder of the test.
struct Painter {
    TempDir dir;
    SDL_Surface* frame = SDL_CreateRGBSurfaceWithFormat(0, 48, 36, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* renderer = frame ? SDL_CreateSoftwareRenderer(frame) : nullptr;
    SdlMedia media{[this](Folder, const std::string& name) { return dir / name; }};
    std::unique_ptr<StageRenderer> painter = renderer ? std::make_unique<StageRenderer>(renderer, media) : nullptr;
    Stage stage{48, 36};

    ~Painter() {
        painter.reset();
        if (renderer) SDL_DestroyRenderer(renderer);
        if (frame) SDL_FreeSurface(frame);
    }
    void show(const std::string& name, Folder folder) {
        auto img = std::make_shared<Image>(name, folder, 48, 36, false);
        img->x = 24;
        img->y = 18;
        stage.sceneLayer()->insert(img);
    }
    // The colour at the centre after a draw, as 0xRRGGBB.
    Uint32 draw() {
        painter->draw(stage, Letterbox{1, 0, 0});
        SDL_RenderPresent(renderer);
        Uint32 px = static_cast<Uint32*>(frame->pixels)[18 * frame->pitch / 4 + 24];
        return px & 0xffffff;
    }
};

TEST(StageRenderer, ADownloadedPictureIsDecodedOnceAndAgainOnlyWhenItsFileIsReplaced) {
    Painter p;
    ASSERT_TRUE(p.painter) << SDL_GetError();
    ASSERT_TRUE(testing::writeSolidPng(p.dir / "ads1.png", 8, 6, 255, 0, 0));
    p.show("ads1.png", Folder::Temporary);
    EXPECT_EQ(p.draw(), 0xff0000u);
    for (int i = 0; i < 5; ++i) EXPECT_EQ(p.draw(), 0xff0000u);
    EXPECT_EQ(p.painter->pictureDecodes(), 1u);

    // A new download under the same name replaces the file (file times have a coarse grain; a
    // real download is seconds after the last).
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    ASSERT_TRUE(testing::writeSolidPng(p.dir / "new.png", 8, 6, 0, 0, 255));
    std::filesystem::rename(p.dir / "new.png", p.dir / "ads1.png");
    EXPECT_EQ(p.draw(), 0x0000ffu);
    EXPECT_EQ(p.draw(), 0x0000ffu);
    EXPECT_EQ(p.painter->pictureDecodes(), 2u);

    // Gone, then back: nothing is shown while it is missing, and the new file is shown after.
    std::filesystem::remove(p.dir / "ads1.png");
    EXPECT_EQ(p.draw(), 0x000000u);
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    ASSERT_TRUE(testing::writeSolidPng(p.dir / "ads1.png", 8, 6, 0, 255, 0));
    EXPECT_EQ(p.draw(), 0x00ff00u);
    EXPECT_EQ(p.painter->pictureDecodes(), 3u);
}

TEST(StageRenderer, ADownloadClaimingAHugeSizeIsNeverDecoded) {
    Painter p;
    ASSERT_TRUE(p.painter) << SDL_GetError();
    std::ofstream(p.dir / "ads1.png", std::ios::binary) << testing::pngHeader(20000, 20000);
    p.show("ads1.png", Folder::Temporary);
    EXPECT_EQ(p.draw(), 0x000000u);
    EXPECT_EQ(p.draw(), 0x000000u);
    EXPECT_EQ(p.painter->pictureDecodes(), 0u);
}

}  // namespace
}  // namespace pebble
