#pragma once
// The shell's globals: what start-up sets once and every scene shares for the whole run. Scenes
// reach them through shell(); the sounds, tags and save files behind the functions are wired in
// by start-up.
#include <functional>
#include <string>

#include <nlohmann/json.hpp>

#include "runtime/core/scope.h"
#include "runtime/runtime.h"

namespace pebble {

class Bridge;

struct Shell {
    // Run environment: the development simulator has no bridge at all.
    bool simulator = false;
    Bridge* bridge = nullptr;  // nullptr in the simulator

    std::string marketName = "cafebazaar";
    double centerX = 240, centerY = 160;
    bool isIpad = false;
    bool isFastBackPressed = false;
    int voiceBeginTimer = 1000;
    double bgMainVolume = 1;  // 1 with the music on, 0 with it off
    std::string baseURL;
    std::string prevScene;  // empty: nil
    std::string appVersionName = "0", appVersionCode = "0";
    bool isMainMenuShown = true;

    // Shared timer handles (timers of the app's scope).
    TimerHandle tmr_voiceBeginDelay;
    TimerHandle tmr_removeSceneOnBack;

    nlohmann::json loadedSettings = nlohmann::json::object();
    nlohmann::json loadedUserInfo = nlohmann::json::object();

    // Channels.
    int sfxChannel = 3, dubleChannel = 4, bgMusicChannel = 1;

    // Sounds and narration. `playSfx` plays one of the loaded effect sounds by its name
    // ("sfx_nextPage", ...) on `sfxChannel`, or on the channel given.
    std::function<void(const std::string& sfxName, int channel)> playSfx;
    std::function<void()> playTashvigh;
    std::function<void()> playTanbih;
    std::function<void(const std::string& sceneName, bool quiet)> replySound;

    // Analytics: an event with an optional value (null: none), and a push tag.
    std::function<void(const std::string& tag, const nlohmann::json& value)> setTagForLog;
    std::function<void(const std::string& tag, const nlohmann::json& value)> setTagForPush;

    // Helpers that call the functions above when they are set.
    void sfx(const std::string& name) const {
        if (playSfx) playSfx(name, sfxChannel);
    }
    void logTag(const std::string& tag, const nlohmann::json& value = nullptr) const {
        if (setTagForLog) setTagForLog(tag, value);
    }
};

Shell& shell();

}  // namespace pebble
