#pragma once
// Where the child is going: the back key's way and guard, and the two waits that scenes share
// (both in the app's scope).
#include <string>

#include "runtime/core/scope.h"

namespace pebble {

struct Navigation {
    std::string prevScene;  // where the back key goes from the scene on screen; empty: nowhere
    bool isMainMenuShown = true;
    bool backKeyGuarded = false;  // the back key's 1000 ms guard (`isFastBackPressed`)
    // A level's wait before its first question (`tmr_voiceBeginDelay`); the game menu cancels it
    // when it is shown.
    WaitSlot firstQuestionWait;
    // The back key's delayed removal of the menu it left (`tmr_removeSceneOnBack`).
    WaitSlot backRemovalWait;
};

}  // namespace pebble
