// Every sound of the built resource folder decodes, and its length suits its use:
// looped music 30 to 90 s, effects short, narration a sentence at most. Effects are one
// loudness, narration clips another, and clips the game plays one after another join without
// a click.
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "game/lessons/basket_rules.h"
#include "game/lessons/presentation_table.h"
#include "game/shell/question_table.h"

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

    // The clip's samples, decoded whole (mono, 16 bit, as the test's audio is opened); empty
    // when it does not decode.
    static std::optional<std::vector<std::int16_t>> decodedSamples(const fs::path& file) {
        int freq = 0, channels = 0;
        Uint16 format = 0;
        Mix_QuerySpec(&freq, &format, &channels);
        if (format != AUDIO_S16SYS || channels != 1) return std::nullopt;
        Mix_Chunk* chunk = Mix_LoadWAV(file.string().c_str());
        if (!chunk) return std::nullopt;
        std::vector<std::int16_t> samples(chunk->alen / sizeof(std::int16_t));
        std::copy_n(reinterpret_cast<const std::int16_t*>(chunk->abuf), samples.size(), samples.begin());
        Mix_FreeChunk(chunk);
        return samples;
    }

    // Samples below this (0.1% of full scale, -60 dB) at a clip's ends are its silence.
    static constexpr int kSilence = 33;
    // First and one past the last sample of the clip's sound; first == last when it is silent.
    static std::pair<std::size_t, std::size_t> soundSpan(const std::vector<std::int16_t>& s) {
        auto loud = [](std::int16_t v) { return std::abs(int(v)) >= kSilence; };
        const auto first = std::find_if(s.begin(), s.end(), loud);
        if (first == s.end()) return {0, 0};
        const auto last = std::find_if(s.rbegin(), s.rend(), loud);
        return {std::size_t(first - s.begin()), std::size_t(s.rend() - last)};
    }

    // RMS level in dB of full scale over the clip's sound, its silent ends left out.
    static double loudnessDb(const std::vector<std::int16_t>& s) {
        const auto [from, to] = soundSpan(s);
        double sum = 0;
        for (std::size_t i = from; i < to; ++i) sum += double(s[i]) * s[i];
        const double rms = std::sqrt(sum / double(std::max<std::size_t>(1, to - from))) / 32768.0;
        return 20.0 * std::log10(std::max(rms, 1e-9));
    }

    static constexpr int kRate = 22050;
    static inline bool open = false;
    static inline double bytesPerSecond = 1;
};

std::string numberClip(const std::string& folder, int n, const char* suffix) {
    return "sounds/duble/edu/" + folder + "/" + std::to_string(n) + suffix + ".ogg";
}

// Every chain of narration clips the game plays one after another: a question and its
// continuation, and the lessons' clips around a number.
std::vector<std::vector<std::string>> narrationChains() {
    std::vector<std::vector<std::string>> chains;
    for (const QuestionEntry& e : questionTable()) {
        const auto clips = findSound(e.sceneName);
        if (clips && clips->continuation) chains.push_back({clips->question, *clips->continuation});
    }
    for (int n = 1; n <= 9; ++n) {
        chains.push_back({"sounds/duble/other/Amoozeshe adade.ogg", numberClip("1", n, "B")});
        for (const PresentationGroup& g : presentationLesson(n).groups)
            chains.push_back({numberClip("1", n, "B"), "sounds/duble/edu/1/" + g.nounClip + ".ogg"});
        for (const FruitKind& k : fruitKinds())
            chains.push_back({numberClip("3", n, "C"), "sounds/duble/edu/3/" + k.clip + ".ogg",
                              "sounds/duble/edu/3/EDU3.ogg"});
        chains.push_back({"sounds/duble/edu/4/kudum daste adade.ogg", numberClip("3", n, "C"),
                          "sounds/duble/edu/4/ro neshun mide.ogg"});
    }
    return chains;
}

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

TEST_F(Sounds, EffectsShareOneLoudnessAndNarrationClipsAnother) {
    const fs::path root(PEBBLE_RESOURCES);
    if (!fs::is_directory(root / "sounds")) GTEST_SKIP() << "no built sounds in " << root;
    ASSERT_TRUE(open) << "audio could not be opened: " << Mix_GetError();
    constexpr double kBandDb = 2.0;
    for (const std::string group : {"sounds/sfx", "sounds/duble"}) {
        std::vector<std::pair<double, std::string>> byLevel;
        for (const auto& entry : fs::recursive_directory_iterator(root / group)) {
            const auto ext = entry.path().extension();
            if (!entry.is_regular_file() || (ext != ".ogg" && ext != ".mp3")) continue;
            const std::string rel = fs::relative(entry.path(), root).string();
            const auto samples = decodedSamples(entry.path());
            ASSERT_TRUE(samples) << rel << " does not decode: " << Mix_GetError();
            byLevel.emplace_back(loudnessDb(*samples), rel);
        }
        ASSERT_GE(byLevel.size(), 2u) << group;
        const auto [softest, loudest] = std::minmax_element(byLevel.begin(), byLevel.end());
        const auto& [softDb, soft] = *softest;
        const auto& [loudDb, loud] = *loudest;
        EXPECT_LE(loudDb - softDb, kBandDb)
            << group << ": " << loud << " at " << loudDb << " dB, " << soft << " at " << softDb << " dB";
    }
}

TEST_F(Sounds, ChainedNarrationJoinsWithoutAStep) {
    const fs::path root(PEBBLE_RESOURCES);
    if (!fs::is_directory(root / "sounds")) GTEST_SKIP() << "no built sounds in " << root;
    ASSERT_TRUE(open) << "audio could not be opened: " << Mix_GetError();
    // A join runs from the last half millisecond of one clip's sound, through the silence at
    // the end of the one and the start of the next, to the first half millisecond of the
    // next clip's sound. A cut or an abrupt start steps by hundreds there; a faded edge stays
    // within a few dozen.
    constexpr std::size_t kEdge = kRate / 2000;
    constexpr int kMaxStep = 128;  // 0.4% of full scale, -48 dB

    std::map<std::string, std::vector<std::int16_t>> decoded;
    auto samples = [&](const std::string& rel) -> const std::vector<std::int16_t>& {
        auto it = decoded.find(rel);
        if (it == decoded.end())
            it = decoded.emplace(rel, decodedSamples(root / rel).value_or(std::vector<std::int16_t>{})).first;
        return it->second;
    };
    std::set<std::pair<std::string, std::string>> joins;
    for (const auto& chain : narrationChains())
        for (std::size_t k = 1; k < chain.size(); ++k) joins.emplace(chain[k - 1], chain[k]);
    ASSERT_GE(joins.size(), 30u);

    for (const auto& [first, second] : joins) {
        const auto& a = samples(first);
        const auto& b = samples(second);
        const auto [aFrom, aTo] = soundSpan(a);
        const auto [bFrom, bTo] = soundSpan(b);
        ASSERT_LT(aFrom, aTo) << first << " is silent or does not decode";
        ASSERT_LT(bFrom, bTo) << second << " is silent or does not decode";
        std::vector<std::int16_t> join(a.begin() + std::ptrdiff_t(aTo - std::min(aTo, kEdge)), a.end());
        join.insert(join.end(), b.begin(), b.begin() + std::ptrdiff_t(std::min(b.size(), bFrom + kEdge)));
        int step = 0;
        for (std::size_t i = 1; i < join.size(); ++i) step = std::max(step, std::abs(join[i] - join[i - 1]));
        EXPECT_LE(step, kMaxStep) << first << " then " << second;
    }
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
