#pragma once
// What a scene reaches of the runtime, handed to it with the context: the scene manager, the
// stage and its content area, the app's scope, the alerts, the media that measures pictures and
// texts, the audio, the network, the files, the app's control and settings, the wall clock, the
// key listener and the app's one random generator.
#include <cstdint>
#include <functional>

#include "runtime/audio/audio.h"
#include "runtime/display/media.h"
#include "runtime/net/http.h"
#include "runtime/platform/app_control.h"
#include "runtime/platform/file_system.h"
#include "runtime/platform/settings.h"
#include "runtime/runtime.h"

namespace pebble {

class Services {
public:
    explicit Services(Runtime& runtime) : runtime_(runtime) {}

    SceneManager& scenes() const { return runtime_.scenes; }
    Stage& stage() const { return runtime_.stage; }
    const ContentArea& area() const { return runtime_.area; }
    double contentWidth() const { return runtime_.stage.contentWidth(); }
    double contentHeight() const { return runtime_.stage.contentHeight(); }
    Scope& appScope() const { return runtime_.appScope; }
    // What measures pictures and texts: every maker of one is handed it.
    Media& media() const { return *runtime_.media; }
    Alerts& alerts() const { return runtime_.alerts; }
    Audio& audio() const { return *runtime_.audio; }
    HttpClient& http() const { return *runtime_.http; }
    // The files alone may be missing.
    FileSystem* files() const { return runtime_.files; }
    AppControl& control() const { return *runtime_.control; }
    const Settings& settings() const { return *runtime_.settings; }
    // Wall-clock seconds now: the epoch plus the virtual time headless, the real clock otherwise.
    double wallSeconds() const { return runtime_.wallSeconds(); }
    // The app's one key listener; it returns whether it used the event.
    void setKeyListener(std::function<bool(const KeyEvent&)> listener) const {
        runtime_.keyListener = std::move(listener);
    }
    // A whole number from lo to hi inclusive, from the app's one generator.
    int randomInt(int lo, int hi) const { return runtime_.randomInt(lo, hi); }
    // Starts the app's one generator again from the seed.
    void seedRandom(std::uint32_t seed) const { runtime_.random.seed(seed); }

private:
    Runtime& runtime_;
};

}  // namespace pebble
