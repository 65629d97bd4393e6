#pragma once
// The shell's context: the services every scene is handed for the whole run. main builds it
// before the first scene (building it sends, plays and saves nothing); the main menu's module runs
// its start-up once, which reads the run environment, loads the sounds and prepares the records.
#include <memory>
#include <string>

#include "game/shell/feedback.h"
#include "game/shell/menu_memory.h"
#include "game/shell/music.h"
#include "game/shell/navigation.h"
#include "game/shell/records.h"
#include "game/shell/services.h"
#include "game/shell/tags.h"
#include "runtime/runtime.h"

namespace pebble {

class Bridge;
class ShellSounds;

// What start-up reads once and keeps for the run.
struct RunSettings {
    bool simulator = false;
    Bridge* bridge = nullptr;  // on a device, once start-up has read the run environment
    std::string marketName = "cafebazaar";
    // ms between a level coming on screen and its first question (`voiceBeginTimer`)
    int firstQuestionDelay = 1000;
    double bgMainVolume = 1;     // 1 with the music on, 0 with it off
    std::string appVersionName = "0", appVersionCode = "0";
};

// What a scene hands over to the scenes after it: the lesson steps, the "afteredu" overlay.
struct HandOver {
    int numberToLearn = 1;        // the lesson's number, or the home's at the end of its last level
    bool isGame = false;          // the overlay follows a home's last level, not a lesson
    bool isFromAfterEdu = false;  // the lesson was entered from the overlay, its title heard first
};

class Context {
public:
    // bridge: the native bridge (nullptr in the development simulator). feedback: a test's own;
    // none, the shell's sounds once start-up has loaded them.
    Context(Runtime& runtime, Bridge* bridge, Feedback* feedback = nullptr);
    ~Context();
    Context(const Context&) = delete;
    Context& operator=(const Context&) = delete;

    // Start-up of the shell, as the main menu's module loads. Once per run; later calls do nothing.
    void startUp();
    bool started() const { return started_; }

    // The same object for the whole run; what it plays switches at start-up.
    Feedback& feedback() const { return feedback_; }
    const Tags& tags() const { return tags_; }
    Records& records() { return records_; }
    Navigation& navigation() { return navigation_; }
    RunSettings& settings() { return settings_; }
    HandOver& handOver() { return handOver_; }
    MenuMemory& menus() { return menus_; }
    // The run's music streams; the start-up opens them all.
    MusicStreams& music() { return music_; }
    // What the scenes reach of the runtime.
    const Services& services() const { return services_; }
    // The bridge on a device; nullptr in the simulator (and before start-up), where every bridge
    // call is skipped.
    Bridge* deviceBridge() const { return settings_.bridge; }

private:
    Runtime& runtime_;
    Services services_;
    Bridge* givenBridge_;
    bool started_ = false;
    SilentFeedback silent_;
    MusicStreams music_;  // before the sounds, which hold it
    std::unique_ptr<ShellSounds> sounds_;
    mutable SwitchedFeedback feedback_;
    bool ownFeedback_;
    Tags tags_;
    Records records_;
    Navigation navigation_;
    RunSettings settings_;
    HandOver handOver_;
    MenuMemory menus_;
};

}  // namespace pebble
