#pragma once
// The four music streams of the menus, lessons and homes, opened on first use and kept for the
// run. They always loop on channel 1 without end; the callers set the channel's volume first.
#include <string>

#include "runtime/audio/audio.h"

namespace pebble {

enum class MenuMusic { Menu, Edu, Game1, Game2 };

const char* musicFile(MenuMusic music);
// The music of home n: homes 1 to 3 share one stream, 4 to 6 the other.
MenuMusic homeMusic(int home);
// Lessons play at 0.1 and homes at 0.08 of full volume; nothing while the music is off.
double sectionMusicVolume(MenuMusic music, double bgMainVolume);

// Returns the channel it plays on, or 0 when nothing plays.
int playMusic(Audio& audio, MenuMusic music, int fadeInMs = 0);
void stopChannel(Audio& audio, int channel);
void setChannelVolume(Audio& audio, int channel, double volume);

}  // namespace pebble
