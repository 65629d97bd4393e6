#pragma once
// The four music streams of the menus, lessons and homes, each opened once for the run. They
// always loop on channel 1 without end; the callers set the channel's volume first.
#include <map>
#include <string>

#include "runtime/audio/audio.h"

namespace pebble {

enum class MenuMusic { Menu, Edu, Game1, Game2 };

const char* musicFile(MenuMusic music);
// The music of home n: homes 1 to 3 share one stream, 4 to 6 the other.
MenuMusic homeMusic(int home);
// Lessons play at 0.1 and homes at 0.08 of full volume; nothing while the music is off.
double sectionMusicVolume(MenuMusic music, double bgMainVolume);

// The run's streams, held by the context: the shell's start-up opens all four, and a stream a
// scene plays before that (a run started on another scene than the main menu) opens at its first
// play.
class MusicStreams {
public:
    // Opens every stream not open yet: the menus', the homes' and the lessons'.
    void open(Audio& audio);
    // Returns the channel it plays on, or 0 when nothing plays.
    int play(Audio& audio, MenuMusic music, int fadeInMs = 0);

private:
    SoundPtr& stream(Audio& audio, MenuMusic music);
    std::map<MenuMusic, SoundPtr> streams_;
};

void stopChannel(Audio& audio, int channel);
void setChannelVolume(Audio& audio, int channel, double volume);

}  // namespace pebble
