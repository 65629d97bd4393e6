/*
 * Opens the menu music streams, keeps them for reuse and plays them on the background music
 * channel; it also chooses a home's music and a section's volume. open() loads all four up front,
 * while play() loads one that is still missing.
 */
#include "game/shell/music.h"

#include <map>

#include "game/shell/sounds.h"
#include "runtime/audio/audio.h"

namespace pebble {

const char* musicFile(MenuMusic music) {
    switch (music) {
        case MenuMusic::Menu: return "sounds/bgMusic2.ogg";
        case MenuMusic::Edu: return "sounds/edu.ogg";
        case MenuMusic::Game1: return "sounds/game1.ogg";
        case MenuMusic::Game2: return "sounds/game2.ogg";
    }
    return "";
}

// Home 3 still gets Game1; home 4 gets Game2.
MenuMusic homeMusic(int home) { return home <= 3 ? MenuMusic::Game1 : MenuMusic::Game2; }

double sectionMusicVolume(MenuMusic music, double bgMainVolume) {
    // Music switched off comes first, or the fixed section volumes below would still sound at 0.1
    // or 0.08.
    if (bgMainVolume == 0) return 0;
    switch (music) {
        case MenuMusic::Edu: return 0.1;
        case MenuMusic::Game1:
        case MenuMusic::Game2: return 0.08;
        case MenuMusic::Menu: break;
    }
    return bgMainVolume;
}

SoundPtr& MusicStreams::stream(Audio& audio, MenuMusic music) {
    // The lookup adds a null entry the first time; through the reference the load fills it in
    // place.
    SoundPtr& s = streams_[music];
    if (!s) s = audio.loadStream(musicFile(music));
    return s;
}

void MusicStreams::open(Audio& audio) {
    for (MenuMusic m : {MenuMusic::Menu, MenuMusic::Game1, MenuMusic::Game2, MenuMusic::Edu}) stream(audio, m);
}

int MusicStreams::play(Audio& audio, MenuMusic music, int fadeInMs) {
    SoundPtr& s = stream(audio, music);
    PlayOptions o;
    o.channel = ShellSounds::bgMusicChannel;
    o.loops = -1;
    o.fadeInMs = fadeInMs;
    return audio.play(s, o);
}

void stopChannel(Audio& audio, int channel) {
    audio.stop(channel);
}

void setChannelVolume(Audio& audio, int channel, double volume) {
    audio.setVolume(channel, volume);
}

}  // namespace pebble
