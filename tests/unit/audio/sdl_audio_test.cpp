/*
 * Plays generated WAV files through `SdlAudio` on SDL's dummy driver and checks looping, stopping,
 * fading and what comes back for missing files. The fixture writes the sounds into a temporary
 * folder, collects trace events and hands the audio a millisecond clock that starts with the
 * fixture. In place of a window loop, `pump` polls `nextDue` and calls `runDue` on the test's own
 * thread, and completions are observed from there. The last test names a driver that SDL does not
 * have and sets the clock by hand, so it waits for nothing.
 */
#include "backend/sdl/sdl_audio.h"

#include <gtest/gtest.h>

#include <SDL_mixer.h>

#include <chrono>
#include <cstdlib>
#include <thread>
#include <vector>

#include "backend/headless/headless_audio.h"
#include "runtime/core/trace.h"
#include "tests/unit/audio/wav_fixture.h"

// The window's audio through the real mixer, on SDL's dummy device, which consumes sound in real
// time: these tests wait for real ends, so they are few and short.
namespace pebble {
namespace {

using Clock = std::chrono::steady_clock;

class SdlAudioTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Must be set before `openAudio`, because SDL looks the driver up when audio is opened.
        // The final 1 overwrites a value already in the environment.
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        std::filesystem::create_directories(root.path() / "sounds");
        testing::writeSineWav(root.path() / "sounds/short.wav", 250);
        testing::writeSineWav(root.path() / "sounds/long.wav", 1000);
        Trace::setSink([this](const Json& e) { events.push_back(e); });
    }
    void TearDown() override {
        // The sink holds `this`, so it has to go before the fixture and its `events` are
        // destroyed.
        Trace::setSink(nullptr);
        // The environment outlives the fixture, so the unknown driver name set by one test must
        // not reach the next.
        setenv("SDL_AUDIODRIVER", "dummy", 1);
    }

    // Both callbacks hold `this`, so the audio must not outlive the fixture; the tests keep it in
    // a local. `open` may hand back the headless kind, which is why the tests check the type
    // before they rely on the mixer.
    std::unique_ptr<Audio> openAudio() {
        return SdlAudio::open([this](const std::string& p) { return (root.path() / p).string(); },
                              [this] { return ms(); });
    }
    double ms() const {
        return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
    }
    // Runs the audio as the window's loop would, until `until` holds or the time is up.
    template <class F>
    void pump(Audio& audio, double forMs, F until) {
        double end = ms() + forMs;
        while (ms() < end && !until()) {
            // Asked afresh on each turn, since the due time can be empty now and set later.
            if (auto due = audio.nextDue(); due && *due <= ms()) audio.runDue(ms());
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
    }

    testing::TempFolder root{"pebble-sdl-audio"};
    Clock::time_point start = Clock::now();
    std::vector<Json> events;
};

TEST_F(SdlAudioTest, SoundEndsNaturallyAfterItsLength) {
    auto audio = openAudio();
    ASSERT_NE(dynamic_cast<SdlAudio*>(audio.get()), nullptr) << "the dummy device did not open";
    for (bool stream : {false, true}) {
        SCOPED_TRACE(stream ? "stream" : "sound");
        SoundPtr s = stream ? audio->loadStream("sounds/short.wav") : audio->loadSound("sounds/short.wav");
        ASSERT_TRUE(s->playable());
        std::vector<bool> done;
        double began = ms();
        // Two plays of 250 ms.
        ASSERT_EQ(audio->play(s, {.channel = 1, .loops = 1, .onComplete = [&](bool ok) { done.push_back(ok); }}), 1);
        // The 3000 ms is only a cap; the loop leaves as soon as a completion is reported.
        pump(*audio, 3000, [&] { return !done.empty(); });
        EXPECT_EQ(done, std::vector<bool>{true});
        // Two plays last about 500 ms. The bound of 400 leaves slack for buffering and still rules
        // out a single play of 250 ms.
        EXPECT_GE(ms() - began, 400);
        EXPECT_FALSE(audio->isPlaying(1));
    }
}

TEST_F(SdlAudioTest, StopAndReplaceCompleteAsStoppedAndNothingLater) {
    auto audio = openAudio();
    ASSERT_NE(dynamic_cast<SdlAudio*>(audio.get()), nullptr);
    SoundPtr music = audio->loadStream("sounds/long.wav");
    SoundPtr clip = audio->loadSound("sounds/long.wav");
    SoundPtr click = audio->loadSound("sounds/short.wav");
    std::vector<std::string> log;
    auto note = [&](const char* name) {
        // `name` is captured by value because the parameter is gone by the time the completion
        // runs.
        return [&log, name](bool ok) { log.push_back(std::string(name) + (ok ? " done" : " stopped")); };
    };
    audio->play(music, {.channel = 1, .loops = -1, .fadeInMs = 100, .onComplete = note("music")});
    audio->play(clip, {.channel = 4, .onComplete = note("clip")});
    // Stops 50 ms into a fade of 100 ms, so the music is cut off while still fading in.
    pump(*audio, 50, [] { return false; });
    audio->stop(1);
    audio->play(click, {.channel = 4, .onComplete = note("click")});
    // Nothing is pumped between the calls and this check, so both completions must be reported
    // from inside `stop` and the replacing `play`.
    EXPECT_EQ(log, (std::vector<std::string>{"music stopped", "clip stopped"}));
    pump(*audio, 2000, [&] { return log.size() == 3; });
    pump(*audio, 100, [] { return false; });  // room for a stray late report
    EXPECT_EQ(log, (std::vector<std::string>{"music stopped", "clip stopped", "click done"}));
}

TEST_F(SdlAudioTest, FadeInRampsToTheVolumeSetMeanwhile) {
    auto audio = openAudio();
    ASSERT_NE(dynamic_cast<SdlAudio*>(audio.get()), nullptr);
    SoundPtr s = audio->loadSound("sounds/long.wav");
    double began = ms();
    audio->play(s, {.channel = 3, .loops = -1, .fadeInMs = 200});
    // A volume of -1 asks without changing anything. The fade must already be at 0 when `play`
    // returns, or the start would be heard at full volume.
    EXPECT_EQ(Mix_Volume(3, -1), 0);
    pump(*audio, 100, [] { return false; });
    int midway = Mix_Volume(3, -1);
    EXPECT_GT(midway, 0);
    // The fade lasts 200 ms. After a long stall it may be over and the volume rightly at its
    // maximum, so the upper bound is checked only before 180 ms.
    if (ms() - began < 180) {  // unless this machine stalled
        EXPECT_LT(midway, MIX_MAX_VOLUME);
    }
    audio->setVolume(3, 0.5);
    EXPECT_LE(Mix_Volume(3, -1), MIX_MAX_VOLUME / 2);
    pump(*audio, 250, [] { return false; });
    // 350 ms have gone by, well past the fade's end, so the volume has settled at half of 128,
    // which is 64.
    EXPECT_EQ(Mix_Volume(3, -1), MIX_MAX_VOLUME / 2);
    EXPECT_FALSE(audio->nextDue().has_value());  // no more steps once faded in
    audio->stop(3);
}

TEST_F(SdlAudioTest, MissingFilePlaysNothing) {
    auto audio = openAudio();
    SoundPtr s = audio->loadSound("sounds/nothere.mp3");
    SoundPtr m = audio->loadStream("sounds/nothere.ogg");
    EXPECT_FALSE(s->playable());
    EXPECT_FALSE(m->playable());
    EXPECT_TRUE(m->isStream());
    // 0 means no channel was taken; a play that works returns its channel number, as in the first
    // test.
    EXPECT_EQ(audio->play(s, {.channel = 3}), 0);
    EXPECT_EQ(audio->play(m, {.channel = 1, .loops = -1}), 0);
    EXPECT_FALSE(audio->isPlaying(0));
    // Two files were each loaded and played, yet there are two events and not four: a missing file
    // is reported once.
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0]["ev"], "print");
}

TEST_F(SdlAudioTest, WithoutADeviceFallsBackToSilenceThatKeepsTime) {
    setenv("SDL_AUDIODRIVER", "nosuchdriver", 1);
    double now = 0;
    auto audio = SdlAudio::open([this](const std::string& p) { return (root.path() / p).string(); },
                                [&] { return now; });
    ASSERT_NE(dynamic_cast<HeadlessAudio*>(audio.get()), nullptr);
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0]["ev"], "print");
    SoundPtr s = audio->loadSound("sounds/short.wav");
    bool done = false;
    audio->play(s, {.channel = 3, .onComplete = [&](bool ok) { done = ok; }});
    ASSERT_TRUE(audio->nextDue().has_value());
    now = *audio->nextDue();
    // 250 ms at 22050 Hz is 5512.5 frames and the file holds 5512, or about 249.98 ms, hence the
    // tolerance.
    EXPECT_NEAR(now, 250, 0.1);
    audio->runDue(now);
    EXPECT_TRUE(done);
}

}  // namespace
}  // namespace pebble
