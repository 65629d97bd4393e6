// Every sound of the built resource folder decodes, and its length suits its use:
// looped music 30 to 90 s, effects short, narration a sentence at most.
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_mixer.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace pebble {
namespace {

class Sounds : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        if (SDL_Init(SDL_INIT_AUDIO) != 0) return;
        Mix_Init(MIX_INIT_OGG | MIX_INIT_MP3);
        if (Mix_OpenAudio(kRate, AUDIO_S16SYS, 1, 1024) != 0) return;
        int freq = 0, channels = 0;
        Uint16 format = 0;
        Mix_QuerySpec(&freq, &format, &channels);
        bytesPerSecond = double(freq) * channels * (SDL_AUDIO_BITSIZE(format) / 8);
        open = true;
    }
    static void TearDownTestSuite() {
        if (open) Mix_CloseAudio();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        open = false;
    }

    // Seconds of audio in the file after decoding it whole, or a negative value when it does not decode.
    static double decodedSeconds(const fs::path& file) {
        Mix_Chunk* chunk = Mix_LoadWAV(file.string().c_str());
        if (!chunk) return -1;
        const double seconds = chunk->alen / bytesPerSecond;
        Mix_FreeChunk(chunk);
        return seconds;
    }

    static constexpr int kRate = 22050;
    static inline bool open = false;
    static inline double bytesPerSecond = 1;
};

TEST_F(Sounds, EverySoundDecodesWithALengthThatSuitsItsUse) {
    const fs::path root(PEBBLE_RESOURCES);
    if (!fs::is_directory(root / "sounds")) GTEST_SKIP() << "no built sounds in " << root;
    ASSERT_TRUE(open) << "audio could not be opened: " << Mix_GetError();

    struct Use {
        std::string prefix;
        double minSeconds, maxSeconds;
    };
    // The first matching prefix decides; music sits directly in "sounds/".
    const std::vector<Use> uses = {
        {"sounds/sfx/", 0.03, 3.0},
        {"sounds/duble/", 0.2, 15.0},
        {"sounds/", 30.0, 90.0},
    };
    int checked = 0;
    for (const auto& entry : fs::recursive_directory_iterator(root / "sounds")) {
        const auto ext = entry.path().extension();
        if (!entry.is_regular_file() || (ext != ".ogg" && ext != ".mp3")) continue;
        const std::string rel = fs::relative(entry.path(), root).string();
        const double seconds = decodedSeconds(entry.path());
        ++checked;
        ASSERT_GT(seconds, 0.0) << rel << " does not decode: " << Mix_GetError();
        for (const auto& use : uses) {
            if (rel.rfind(use.prefix, 0) != 0) continue;
            EXPECT_GE(seconds, use.minSeconds) << rel;
            EXPECT_LE(seconds, use.maxSeconds) << rel;
            break;
        }
    }
    EXPECT_GE(checked, 108);
}

TEST_F(Sounds, ABrokenFileIsReportedNotDecoded) {
    ASSERT_TRUE(open) << Mix_GetError();
    const fs::path bad = fs::temp_directory_path() / "pebble_not_a_sound.ogg";
    {
        FILE* f = std::fopen(bad.string().c_str(), "wb");
        ASSERT_NE(f, nullptr);
        std::fputs("OggS but not really", f);
        std::fclose(f);
    }
    EXPECT_LT(decodedSeconds(bad), 0.0);
    fs::remove(bad);
}

}  // namespace
}  // namespace pebble
