#pragma once
// What the menus remember for the whole run, across their scenes, which are made again: held by
// the context, so that each run (and each test) starts with its own.
#include <memory>
#include <set>

#include "runtime/audio/audio.h"
#include "runtime/display/display.h"

namespace pebble {

struct MenuMemory {
    bool mainMenuShown = false;     // the main menu's first show has come (`firstShow`, the other way round)
    bool volumeHintPending = true;  // the low-volume hint is shown once a run
    int lessonMusicChannel = 0;     // the lesson music `startLesson` started last; 0: none
    // The home music that `startHome` started, which the game menu's show stops (`gameMusicPlay`);
    // 0: none.
    int homeMusicChannel = 0;
    std::weak_ptr<Group> toast;     // the toast on screen, one at a time; the screen keeps it
    SoundPtr lessonTitleClip, lessonNumberClip;  // the two clips of the spoken lesson title
    // The main menu's own exchange with the ad server: its list request and the downloads its
    // answer started, while they are under way.
    std::set<int> mainMenuAdExchange;
};

}  // namespace pebble
