/*
 * Drives the headless audio backend on a simulated clock and checks what it plays, when each sound
 * ends and what it reports. The fixture's clock value is read by both the backend and the trace,
 * so a sound's end and the time stamped on its event can be compared directly. Tests load sounds,
 * start them on channels, move the clock, then inspect completion callbacks and the captured trace
 * events. Nothing ends by the clock on its own: a due end takes effect when the backend is asked
 * to run what is due, while stopping or replacing a sound takes effect inside the call.
 */
#include "backend/headless/headless_audio.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <limits>
#include <string>
#include <vector>

#include "runtime/core/trace.h"
#include "tests/unit/audio/wav_fixture.h"

namespace pebble {
namespace {

using testing::TempFolder;

class HeadlessAudioTest : public ::testing::Test {
protected:
    // Set before any test of the suite builds the backend, so SDL picks its dummy driver and the
    // tests need no sound device. The last argument overwrites a driver already set in the
    // environment.
    static void SetUpTestSuite() { setenv("SDL_AUDIODRIVER", "dummy", 1); }

    // Each test gets its own folder with a 250 ms and a 1000 ms clip; the expected times below
    // follow from these two lengths. Clock and sink are installed before the backend is built, and
    // the events are cleared last, so a test can index its own events from 0.
    void SetUp() override {
        std::filesystem::create_directories(root.path() / "sounds");
        testing::writeSineWav(root.path() / "sounds/short.wav", 250);
        testing::writeSineWav(root.path() / "sounds/long.wav", 1000);
        Trace::setClock([this] { return now; });
        Trace::setSink([this](const Json& e) { events.push_back(e); });
        audio = std::make_unique<HeadlessAudio>(
            [this](const std::string& p) { return (root.path() / p).string(); },
            [this] { return now; });
        events.clear();
    }
    // The backend goes first, while the clock and sink it may report through still exist. Both
    // lambdas capture this fixture, so they must be removed before it is destroyed.
    void TearDown() override {
        audio.reset();
        Trace::setSink(nullptr);
        Trace::setClock(nullptr);
    }

    // Moves the clock as the event loop does: to each due time in turn.
    void advanceTo(double t) {
        // The next due time is asked for again after every step because a completion callback may
        // have started another sound. Setting the clock to the due time before running it makes
        // the end event, and any play the callback starts, carry that exact time instead of the
        // target time.
        while (auto due = audio->nextDue()) {
            if (*due > t) break;
            now = std::max(now, *due);
            audio->runDue(now);
        }
        // Reached even when nothing was due, so a later play starts from the requested time.
        now = t;
    }

    // Returns copies, so the result stays valid after the event list is cleared.
    std::vector<Json> named(const std::string& ev) const {
        std::vector<Json> out;
        for (const auto& e : events)
            if (e["ev"] == ev) out.push_back(e);
        return out;
    }
    std::vector<std::string> names() const {
        std::vector<std::string> out;
        for (const auto& e : events) out.push_back(e["ev"]);
        return out;
    }

    TempFolder root{"pebble-audio"};
    // Milliseconds. Tests may set it directly, which moves time without running any end that has
    // come due.
    double now = 0;
    std::vector<Json> events;
    std::unique_ptr<HeadlessAudio> audio;
};

// The loop count is the number of repeats after the first play: the 250 ms clip with 2 loops lasts
// 250 * 3 = 750 ms, the 1000 ms stream with 1 loop lasts 2000 ms. Starting at 100 shows that the
// end is counted from the play, and the checks 1 ms before and after pin the moment it ends.
TEST_F(HeadlessAudioTest, SoundLastsItsLengthTimesItsPlays) {
    struct Case {
        const char* file;
        bool stream;
        int loops;
        double endsAt;
    };
    for (const Case& c : {Case{"sounds/short.wav", false, 0, 250}, Case{"sounds/short.wav", false, 2, 750},
                          Case{"sounds/long.wav", false, 0, 1000}, Case{"sounds/long.wav", true, 1, 2000}}) {
        SCOPED_TRACE(std::string(c.file) + " loops " + std::to_string(c.loops));
        now = 100;
        SoundPtr s = c.stream ? audio->loadStream(c.file) : audio->loadSound(c.file);
        std::vector<bool> done;
        ASSERT_EQ(audio->play(s, {.channel = 4, .loops = c.loops, .onComplete = [&](bool ok) { done.push_back(ok); }}), 4);
        ASSERT_TRUE(audio->nextDue().has_value());
        EXPECT_NEAR(*audio->nextDue(), 100 + c.endsAt, 0.1);
        advanceTo(100 + c.endsAt - 1);
        EXPECT_TRUE(done.empty());
        EXPECT_TRUE(audio->isPlaying(4));
        advanceTo(100 + c.endsAt + 1);
        EXPECT_EQ(done, std::vector<bool>{true});
        EXPECT_FALSE(audio->isPlaying(4));
        EXPECT_FALSE(audio->nextDue().has_value());
    }
}

// An endless sound has no due time, so a loop waiting on due times never wakes for it. Its
// callback still runs, once, when the channel is stopped.
TEST_F(HeadlessAudioTest, EndlessLoopPlaysUntilStopped) {
    SoundPtr music = audio->loadStream("sounds/long.wav");
    int calls = 0;
    audio->play(music, {.channel = 1, .loops = -1, .onComplete = [&](bool) { ++calls; }});
    EXPECT_FALSE(audio->nextDue().has_value());
    advanceTo(1e7);
    EXPECT_TRUE(audio->isPlaying(1));
    EXPECT_EQ(calls, 0);
    audio->stop(1);
    EXPECT_EQ(calls, 1);
}

TEST_F(HeadlessAudioTest, ReportsPlayVolumeAndEndWithTheirFields) {
    SoundPtr s = audio->loadSound("sounds/short.wav");
    now = 1000;
    audio->setVolume(4, 0.5);
    // Two plays of 250 ms from 1000 end at 1500; the 300 ms fade-in runs inside that length and
    // adds nothing to it.
    audio->play(s, {.channel = 4, .loops = 1, .fadeInMs = 300});
    advanceTo(2000);
    ASSERT_EQ(names(), (std::vector<std::string>{"audio.volume", "audio.play", "audio.end"}));
    // Comparing the whole object also fails on an extra or missing field. The end event is checked
    // field by field because its time is only near 1500.
    EXPECT_EQ(events[0], (Json{{"ev", "audio.volume"}, {"t", 1000.0}, {"channel", 4}, {"volume", 0.5}}));
    EXPECT_EQ(events[1], (Json{{"ev", "audio.play"}, {"t", 1000.0}, {"channel", 4}, {"file", "sounds/short.wav"},
                               {"loops", 1}, {"fadein", 300}, {"volume", 0.5}}));
    EXPECT_EQ(events[2]["channel"], 4);
    EXPECT_EQ(events[2]["file"], "sounds/short.wav");
    EXPECT_EQ(events[2]["completed"], true);
    EXPECT_NEAR(events[2]["t"].get<double>(), 1500, 0.1);
}

TEST_F(HeadlessAudioTest, ChainsAClipOnNaturalEndOnly) {
    // A question and its continuation: the second clip follows only a clip that played to its end.
    SoundPtr question = audio->loadSound("sounds/long.wav");
    SoundPtr more = audio->loadSound("sounds/short.wav");
    auto ask = [&] {
        // The callback plays on the very channel whose sound just ended, so that channel must
        // already be free when the callback runs. The second clip then covers 1000 to 1250, which
        // is why the channel is busy at 1100 and idle at 1300.
        audio->play(question, {.channel = 4, .onComplete = [&](bool completed) {
                                   if (completed) audio->play(more, {.channel = 4});
                               }});
    };
    ask();
    advanceTo(1100);
    EXPECT_TRUE(audio->isPlaying(4));
    advanceTo(1300);
    EXPECT_FALSE(audio->isPlaying(4));
    auto plays = named("audio.play");
    ASSERT_EQ(plays.size(), 2u);
    EXPECT_EQ(plays[1]["file"], "sounds/short.wav");
    EXPECT_NEAR(plays[1]["t"].get<double>(), 1000, 0.1);  // at the first one's end, not a frame later

    events.clear();
    ask();
    // The second round starts at 1300 and would end at 2300, so stopping at 1700 cuts it short.
    // The callback gets false and starts nothing, leaving no second play among the events.
    advanceTo(1700);
    audio->stop(4);
    advanceTo(5000);
    EXPECT_EQ(names(), (std::vector<std::string>{"audio.play", "audio.stop", "audio.end"}));
    EXPECT_EQ(events[2]["completed"], false);
}

TEST_F(HeadlessAudioTest, NewSoundOnBusyChannelReplacesTheOldOneFirst) {
    SoundPtr a = audio->loadSound("sounds/long.wav");
    SoundPtr b = audio->loadSound("sounds/short.wav");
    std::vector<std::string> log;
    audio->play(a, {.channel = 3, .onComplete = [&](bool ok) { log.push_back(ok ? "a done" : "a stopped"); }});
    now = 100;
    audio->play(b, {.channel = 3, .onComplete = [&](bool ok) { log.push_back(ok ? "b done" : "b stopped"); }});
    EXPECT_EQ(log, std::vector<std::string>{"a stopped"});
    // Replacing a sound reports its end as not completed, before the new play, and without a stop
    // event; that one is left to explicit stops.
    EXPECT_EQ(names(), (std::vector<std::string>{"audio.play", "audio.end", "audio.play"}));
    EXPECT_EQ(events[1]["file"], "sounds/long.wav");
    EXPECT_EQ(events[1]["completed"], false);
    EXPECT_NEAR(*audio->nextDue(), 350, 0.1);  // the new one's end, not the old one's
    advanceTo(2000);
    EXPECT_EQ(log, (std::vector<std::string>{"a stopped", "b done"}));
}

// Starting b ends a, and a's callback starts a again on the same channel before b has taken it.
// The channel therefore has to be emptied again after the callback, or b would overwrite a playing
// sound whose callback never runs. The final due time of 250 belongs to b alone.
TEST_F(HeadlessAudioTest, CompletionThatPlaysAgainOnTheChannelIsReplacedToo) {
    SoundPtr a = audio->loadSound("sounds/long.wav");
    SoundPtr b = audio->loadSound("sounds/short.wav");
    std::vector<std::string> log;
    audio->play(a, {.channel = 3, .onComplete = [&](bool) {
                        log.push_back("a");
                        audio->play(a, {.channel = 3, .onComplete = [&](bool ok) { log.push_back(ok ? "a2 done" : "a2 stopped"); }});
                    }});
    EXPECT_EQ(audio->play(b, {.channel = 3}), 3);
    EXPECT_EQ(log, (std::vector<std::string>{"a", "a2 stopped"}));
    EXPECT_EQ(events.back()["file"], "sounds/short.wav");
    EXPECT_NEAR(*audio->nextDue(), 250, 0.1);
}

TEST_F(HeadlessAudioTest, OnlyOneStreamPlaysAtATime) {
    SoundPtr menu = audio->loadStream("sounds/long.wav");
    SoundPtr home = audio->loadStream("sounds/short.wav");
    SoundPtr click = audio->loadSound("sounds/short.wav");
    // Starts as true so that the later false can only come from the callback.
    bool menuCompleted = true;
    audio->play(menu, {.channel = 1, .loops = -1, .onComplete = [&](bool ok) { menuCompleted = ok; }});
    audio->play(click, {.channel = 3});
    EXPECT_TRUE(audio->isPlaying(1));  // sounds play beside a stream
    // The new stream goes to a different channel, yet ends the one on channel 1; the sound on
    // channel 3 is untouched.
    audio->play(home, {.channel = 2, .loops = -1});
    EXPECT_FALSE(audio->isPlaying(1));
    EXPECT_FALSE(menuCompleted);
    EXPECT_TRUE(audio->isPlaying(2));
    EXPECT_TRUE(audio->isPlaying(3));
}

TEST_F(HeadlessAudioTest, StopEndsAsStoppedAndNeverCompletesLater) {
    SoundPtr s = audio->loadSound("sounds/long.wav");
    std::vector<bool> done3, done4;
    audio->play(s, {.channel = 3, .onComplete = [&](bool ok) { done3.push_back(ok); }});
    audio->play(s, {.channel = 4, .onComplete = [&](bool ok) { done4.push_back(ok); }});
    now = 200;
    audio->stop(4);
    EXPECT_EQ(done4, std::vector<bool>{false});
    EXPECT_TRUE(audio->isPlaying(3));
    audio->stop(5);  // idle: reported, nothing ends
    EXPECT_EQ(named("audio.stop").size(), 2u);
    EXPECT_EQ(named("audio.end").size(), 1u);
    // Channel 0 stands for all channels here: it ends the sound still playing on 3, and the stop
    // event carries 0 rather than the channels it ended.
    audio->stop(0);
    EXPECT_EQ(done3, std::vector<bool>{false});
    EXPECT_FALSE(audio->isPlaying(0));
    // Passes 1000, where both sounds would have ended by themselves, to show that no callback runs
    // a second time.
    advanceTo(5000);
    EXPECT_EQ(done3.size() + done4.size(), 2u);
    EXPECT_EQ(named("audio.stop").back()["channel"], 0);
}

TEST_F(HeadlessAudioTest, FinishNowEndsNaturally) {
    SoundPtr s = audio->loadStream("sounds/long.wav");
    std::vector<bool> done;
    now = 40;
    audio->play(s, {.channel = 1, .loops = -1, .onComplete = [&](bool ok) { done.push_back(ok); }});
    // Lets even an endless loop end as completed, at the current clock time of 40. The result
    // tells whether a sound was ended, so the repeat on the now idle channel returns false.
    EXPECT_TRUE(audio->finishNow(1));
    EXPECT_EQ(done, std::vector<bool>{true});
    EXPECT_FALSE(audio->isPlaying(1));
    EXPECT_FALSE(audio->finishNow(1));
    EXPECT_FALSE(audio->finishNow(0));
    EXPECT_FALSE(audio->finishNow(99));
    auto end = named("audio.end");
    ASSERT_EQ(end.size(), 1u);
    EXPECT_EQ(end[0]["completed"], true);
    EXPECT_EQ(end[0]["t"], 40.0);
}

TEST_F(HeadlessAudioTest, EndsDueTogetherComeInOrderOfTime) {
    SoundPtr longer = audio->loadSound("sounds/long.wav");
    SoundPtr shorter = audio->loadSound("sounds/short.wav");
    std::vector<int> order;
    audio->play(longer, {.channel = 1, .onComplete = [&](bool) { order.push_back(1); }});
    audio->play(shorter, {.channel = 2, .onComplete = [&](bool) { order.push_back(2); }});
    audio->play(shorter, {.channel = 5, .onComplete = [&](bool) { order.push_back(5); }});
    // One call far past all the ends, without stepping the clock: the two 250 ms sounds finish
    // before the 1000 ms one, although that was started first and sits on the lowest channel. Of
    // the equal pair, channel 2 comes before channel 5.
    audio->runDue(10000);
    EXPECT_EQ(order, (std::vector<int>{2, 5, 1}));
}

TEST_F(HeadlessAudioTest, ChannelZeroPicksTheFirstFreeChannel) {
    // Play returns the channel used, or 0 when nothing was started. Leaving the channel out asks
    // for a free one; a full set of channels, a number past the last and a negative number all
    // give 0.
    SoundPtr s = audio->loadSound("sounds/short.wav");
    EXPECT_EQ(audio->play(s, {}), 1);
    EXPECT_EQ(audio->play(s, {}), 2);
    for (int c = 3; c <= Audio::kChannelCount; ++c) audio->play(s, {.channel = c});
    EXPECT_EQ(audio->play(s, {}), 0);  // all busy
    EXPECT_EQ(audio->play(s, {.channel = Audio::kChannelCount + 1}), 0);
    EXPECT_EQ(audio->play(s, {.channel = -2}), 0);
}

TEST_F(HeadlessAudioTest, MissingOrBrokenFilePlaysNothingAndSaysSoOnce) {
    testing::writeBytes(root.path() / "sounds/garbage.ogg", std::string(4000, 'x'));
    testing::writeBytes(root.path() / "sounds/garbage.mp3", "not a sound at all");
    testing::writeBytes(root.path() / "sounds/empty.wav", "");
    std::string wav;
    {
        testing::writeSineWav(root.path() / "sounds/cut.wav", 250);
        // The inner block closes the stream before the same file is written again with only its
        // first 30 bytes, fewer than the 44 of a plain WAV header.
        std::ifstream in(root.path() / "sounds/cut.wav", std::ios::binary);
        wav.assign(std::istreambuf_iterator<char>(in), {});
    }
    testing::writeBytes(root.path() / "sounds/cut.wav", wav.substr(0, 30));  // header cut short
    for (const char* file : {"sounds/nothere.ogg", "sounds/garbage.ogg", "sounds/garbage.mp3",
                             "sounds/empty.wav", "sounds/cut.wav", "sounds"}) {
        for (bool stream : {false, true}) {
            SCOPED_TRACE(std::string(file) + (stream ? " stream" : " sound"));
            events.clear();
            SoundPtr s = stream ? audio->loadStream(file) : audio->loadSound(file);
            // A failed load still returns an object, marked as not playable, so callers may pass
            // it to play without a null check. The failure is reported at the load, with the path
            // in its text, and playing it adds no event.
            ASSERT_TRUE(s);
            EXPECT_FALSE(s->playable());
            auto prints = named("print");
            ASSERT_EQ(events.size(), 1u);
            ASSERT_EQ(prints.size(), 1u);
            EXPECT_NE(prints[0]["text"].get<std::string>().find(file), std::string::npos);
            events.clear();
            bool called = false;
            // The callback is not run for a play that never started. Code that waits for it to
            // continue has to look at the returned 0.
            EXPECT_EQ(audio->play(s, {.channel = 4, .onComplete = [&](bool) { called = true; }}), 0);
            EXPECT_FALSE(audio->isPlaying(4));
            advanceTo(now + 5000);
            EXPECT_FALSE(called);
            EXPECT_TRUE(events.empty());
        }
    }
    EXPECT_EQ(audio->play(nullptr, {.channel = 4}), 0);
}

TEST_F(HeadlessAudioTest, FileIsDecodedOnce) {
    SoundPtr first = audio->loadSound("sounds/short.wav");
    // With the file gone, the second load can only succeed from what the first one kept.
    std::filesystem::remove(root.path() / "sounds/short.wav");
    SoundPtr again = audio->loadSound("sounds/short.wav");
    EXPECT_TRUE(again->playable());
    EXPECT_EQ(HeadlessAudio::lengthMs(*again), HeadlessAudio::lengthMs(*first));
}

TEST_F(HeadlessAudioTest, VolumeIsPerChannelAndClamped) {
    for (int c = 1; c <= Audio::kChannelCount; ++c) EXPECT_EQ(audio->volume(c), 1.0);
    audio->setVolume(5, 0.3);
    EXPECT_EQ(audio->volume(5), 0.3);
    EXPECT_EQ(audio->volume(4), 1.0);
    struct Case {
        double given, kept;
    };
    // Not-a-number needs its own case because every comparison with it is false, so a plain clamp
    // would let it through; it is kept as 0. The event reports the kept volume, not the given one.
    for (Case c : {Case{1.5, 1.0}, Case{-0.2, 0.0}, Case{std::numeric_limits<double>::quiet_NaN(), 0.0}}) {
        audio->setVolume(3, c.given);
        EXPECT_EQ(audio->volume(3), c.kept);
        EXPECT_EQ(events.back()["volume"], c.kept);
    }
    // Channel 0 sets every channel, checked here at the first and the last.
    audio->setVolume(0, 0.25);
    EXPECT_EQ(audio->volume(1), 0.25);
    EXPECT_EQ(audio->volume(Audio::kChannelCount), 0.25);
    events.clear();
    audio->setVolume(Audio::kChannelCount + 1, 0.5);  // no such channel
    EXPECT_TRUE(events.empty());
    // The same value set again is still reported: the game set it.
    audio->setVolume(1, 0.25);
    audio->setVolume(1, 0.25);
    EXPECT_EQ(named("audio.volume").size(), 2u);
    // A play reports its channel's volume, which outlives the play.
    SoundPtr s = audio->loadSound("sounds/short.wav");
    audio->play(s, {.channel = 1});
    EXPECT_EQ(named("audio.play")[0]["volume"], 0.25);
    advanceTo(1000);
    EXPECT_EQ(audio->volume(1), 0.25);
}

}  // namespace
}  // namespace pebble
