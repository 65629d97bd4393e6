/*
 * Drives ShellSounds against a recording audio and bridge, and reads back what it loaded, played,
 * stopped and logged. SoundWorld loads the clips and then empties the lists of plays and loads, so
 * a test that uses it sees only its own calls; the first test builds the same parts by hand to
 * look at the load itself. Nothing ends by itself here: finishLast runs the completion of the
 * newest play, and the praise test moves the clock with loop.advanceTo.
 */
#include "game/shell/sounds.h"

#include <algorithm>
#include <set>

#include <gtest/gtest.h>

#include "runtime/runtime.h"
#include "tests/unit/shell/shell_fakes.h"

namespace pebble {
namespace {

using testing::FakeAudio;
using testing::FakeBridge;

// Members are built in the order they are declared, whatever the initializer list says. The bridge
// needs f.files, services needs *runtime, and sounds needs audio, services, music and the bridge,
// so each has to stay below what it is built from.
struct SoundWorld {
    testing::Folders f;
    FakeBridge bridge{f.files};
    FakeAudio audio;
    std::unique_ptr<Runtime> runtime;
    Services services;
    MusicStreams music;
    ShellSounds sounds;

    static std::unique_ptr<Runtime> makeRuntime(double epoch) {
        Options o;
        o.epoch = epoch;
        return std::make_unique<Runtime>(o, ContentArea{480, 270});
    }
    // The default epoch is a whole number of seconds, so loop times 0 to 999 ms fall in one clock
    // second, 1000 to 1999 in the next. The praise test counts on this.
    explicit SoundWorld(double epoch = 1767225600.0)
        : runtime(makeRuntime(epoch)), services(*runtime), sounds(audio, services, music, &bridge) {
        sounds.load();
        audio.plays.clear();
        audio.loaded.clear();
    }
};

TEST(ShellSounds, LoadsEverythingOnceAndOpensTheChannels) {
    testing::Folders f;
    FakeAudio audio;
    Runtime runtime{Options{}, ContentArea{480, 270}};
    Services services(runtime);
    MusicStreams music;
    ShellSounds sounds(audio, services, music, nullptr);
    sounds.load();
    // Effects, praises, warnings and music streams, loaded in that order. Hence the indexes below:
    // 8 is the first praise, 8 + 6 + 4 - 1 = 17 the last warning and 18 the first stream.
    ASSERT_EQ(audio.loaded.size(), 8u + 6u + 4u + 4u);
    EXPECT_EQ(audio.loaded.front(), "sounds/sfx/snd_confirmationPopup.mp3");
    EXPECT_EQ(audio.loaded[8], "sounds/duble/tashvighe ziad/1.ogg");
    EXPECT_EQ(audio.loaded[17], "sounds/duble/tanbih/4.ogg");
    EXPECT_EQ(audio.loaded[18], "stream:sounds/bgMusic2.ogg");
    for (int ch : {1, 3, 4}) EXPECT_EQ(audio.volume(ch), 1) << ch;
    EXPECT_EQ(sounds.sfx("sfx_win")->path(), "sounds/sfx/snd_afterEdu.mp3");
}

TEST(ShellSounds, PraisesInTheSameSecondPickTheSameClip) {
    SoundWorld w;
    std::set<std::string> clipsOverTime;
    for (int second = 0; second < 12; ++second) {
        // 100 ms and 900 ms after the same full second: far apart, yet one seed for both praises.
        w.runtime->loop.advanceTo(second * 1000.0 + 100);
        w.sounds.playPraise();
        // Draws in between (a puzzle, a cloud) do not change what the next praise says.
        w.runtime->randomInt(1, 100);
        w.runtime->loop.advanceTo(second * 1000.0 + 900);
        w.sounds.playPraise();
        auto paths = w.audio.playedPaths();
        // Two praises a second, and the draw in between plays nothing, so the last two paths are
        // this second's pair.
        ASSERT_EQ(paths.size(), 2u * (second + 1));
        EXPECT_EQ(paths[paths.size() - 1], paths[paths.size() - 2]) << "second " << second;
        EXPECT_EQ(paths.back().rfind("sounds/duble/tashvighe ziad/", 0), 0u);
        EXPECT_EQ(w.audio.plays.back().options.channel, ShellSounds::narratorChannel);
        clipsOverTime.insert(paths.back());
    }
    // Guards against a seed that never changes, which would pass the pair check above.
    EXPECT_GT(clipsOverTime.size(), 1u) << "praise never changes from second to second";
    // The generator follows from the last praise's second, whenever it is asked afterwards.
    std::mt19937 expected(static_cast<std::uint32_t>(1767225600 + 11));
    // The last praise reseeded the generator at second 11 and drew once to pick its clip out of
    // six. The copy makes that same draw first, so the next randomInt has to match its second
    // draw.
    std::uniform_int_distribution<int> d(1, 6);
    d(expected);
    EXPECT_EQ(w.runtime->randomInt(1, 6), std::uniform_int_distribution<int>(1, 6)(expected));
    // One log for each praise: 12 seconds with 2 praises.
    EXPECT_EQ(w.bridge.logs.size(), 24u);
}

TEST(ShellSounds, PraiseAndWarningLogTheirTagWithTheScene) {
    SoundWorld w;
    w.sounds.playPraise();
    w.sounds.playWarning();
    ASSERT_EQ(w.bridge.logs.size(), 2u);
    EXPECT_EQ(w.bridge.logs[0].first, "tashvighAnswerCount in " + w.runtime->scenes.current());
    EXPECT_EQ(w.bridge.logs[1].first, "tanbihAnswerCount in " + w.runtime->scenes.current());
    EXPECT_EQ(w.audio.plays[1].path.rfind("sounds/duble/tanbih/", 0), 0u);
}

TEST(ShellSounds, QuietQuestionGoesOnOnlyAfterANaturalEnd) {
    SoundWorld w;
    w.sounds.playQuestion("game4-2", true);
    // Quiet means no log, and no click either: the clip is the only play in the list below.
    EXPECT_TRUE(w.bridge.logs.empty());
    ASSERT_EQ(w.audio.playedPaths(), std::vector<std::string>{"sounds/duble/game/GQ22.ogg"});
    EXPECT_EQ(w.audio.plays[0].options.channel, ShellSounds::narratorChannel);
    // The continuation is started from inside this completion, so it is in the list of plays as
    // soon as the call returns.
    w.audio.finishLast(true);
    EXPECT_EQ(w.audio.playedPaths().back(), "sounds/duble/game/GQ22_CONTINUE.ogg");
    EXPECT_EQ(w.audio.plays.back().options.channel, ShellSounds::narratorChannel);

    // Stopped before its end (the level was left): nothing more.
    w.audio.plays.clear();
    w.sounds.playQuestion("game4-2", true);
    w.audio.finishLast(false);
    EXPECT_EQ(w.audio.playedPaths(), std::vector<std::string>{"sounds/duble/game/GQ22.ogg"});
    // Loaded anew at every call.
    EXPECT_EQ(std::count(w.audio.loaded.begin(), w.audio.loaded.end(), "sounds/duble/game/GQ22.ogg"), 2);
}

TEST(ShellSounds, ReplayClicksAndLogsTheSceneOnScreen) {
    SoundWorld w;
    w.sounds.playQuestion("game2-3", false);
    EXPECT_EQ(w.audio.playedPaths(),
              (std::vector<std::string>{"sounds/sfx/snd_redButtons.mp3", "sounds/duble/game/GQ10.ogg"}));
    EXPECT_EQ(w.audio.plays[0].options.channel, ShellSounds::sfxChannel);
    ASSERT_EQ(w.bridge.logs.size(), 1u);
    // The tag names the scene the runtime is on, not the level whose question was asked for,
    // game2-3.
    EXPECT_EQ(w.bridge.logs[0].first, "clicked repeat Question Button in " + w.runtime->scenes.current());
    EXPECT_EQ(w.bridge.logs[0].second, std::nullopt);

    w.audio.plays.clear();
    // Home 5 has no level 5, so findSound gives nothing; the click comes all the same.
    w.sounds.playQuestion("game5-5", false);  // no such level: the click only
    EXPECT_EQ(w.audio.playedPaths(), std::vector<std::string>{"sounds/sfx/snd_redButtons.mp3"});
}

TEST(ShellSounds, SelectStopsTheEffectsChannelFirstOtherEffectsDoNot) {
    SoundWorld w;
    // This name begins with "sfx_select", so a match on the prefix would wrongly stop the channel
    // here.
    w.sounds.playSfx("sfx_selectTrue");
    EXPECT_TRUE(w.audio.stops.empty());
    w.sounds.playSfx("sfx_select");
    EXPECT_EQ(w.audio.stops, std::vector<int>{ShellSounds::sfxChannel});
    w.sounds.playSfx("sfx_popUp", ShellSounds::popUpChannel);
    EXPECT_EQ(w.audio.plays.back().options.channel, 5);
    // An unknown name is passed over without a play: the three counted are selectTrue, select and
    // popUp.
    w.sounds.playSfx("sfx_nothing");
    EXPECT_EQ(w.audio.plays.size(), 3u);
}

TEST(ShellSounds, MusicLoopsOnItsChannelAndFallsSilentWithTheMusicOff) {
    struct Case {
        double bgMainVolume;
        int home;
        const char* stream;
        double volume;
    };
    // Home 2 plays the first game stream, homes 4 and 6 the second. The volume expected is 0.08
    // with bgMainVolume 1, and 0 with bgMainVolume 0.
    for (const Case& c : {Case{1, 2, "sounds/game1.ogg", 0.08}, Case{1, 4, "sounds/game2.ogg", 0.08},
                          Case{0, 6, "sounds/game2.ogg", 0}}) {
        // Built anew for each case, so the single play counted below is this home's own.
        SoundWorld w;
        // A home starting, as its house does: the channel at the home's volume, then the stream.
        setChannelVolume(w.audio, ShellSounds::bgMusicChannel, sectionMusicVolume(homeMusic(c.home), c.bgMainVolume));
        w.music.play(w.audio, homeMusic(c.home), 4000);
        // The constructor emptied this list after loading, so an entry here would mean that play
        // opened the stream a second time.
        EXPECT_TRUE(w.audio.loaded.empty()) << "the stream the start-up opened plays";
        ASSERT_EQ(w.audio.plays.size(), 1u);
        EXPECT_EQ(w.audio.plays[0].path, c.stream);
        EXPECT_EQ(w.audio.plays[0].options.channel, ShellSounds::bgMusicChannel);
        EXPECT_LT(w.audio.plays[0].options.loops, 0);
        EXPECT_EQ(w.audio.plays[0].options.fadeInMs, 4000);
        // Read by number although it was set through bgMusicChannel, which ties that constant to
        // channel 1. Loading leaves channel 1 at volume 1, so a volume set elsewhere would show.
        EXPECT_DOUBLE_EQ(w.audio.volume(1), c.volume);
    }
    // Lessons play a little louder than the homes, 0.1 against 0.08, and the menu at full volume;
    // each falls to 0 with the music off.
    EXPECT_DOUBLE_EQ(sectionMusicVolume(MenuMusic::Edu, 1), 0.1);
    EXPECT_DOUBLE_EQ(sectionMusicVolume(MenuMusic::Edu, 0), 0);
    EXPECT_DOUBLE_EQ(sectionMusicVolume(MenuMusic::Menu, 1), 1);
    EXPECT_DOUBLE_EQ(sectionMusicVolume(MenuMusic::Menu, 0), 0);
}

}  // namespace
}  // namespace pebble
