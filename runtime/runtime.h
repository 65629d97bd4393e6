#pragma once
// Everything the game reaches of the runtime, for the whole run: one loop, one stage, one scene
// manager, the app's own scope, the alerts, the services, the one key listener and the one random
// generator. It is handed to whatever needs it; there is no global of it.
#include <functional>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "runtime/core/loop.h"
#include "runtime/core/scope.h"
#include "runtime/display/content_area.h"
#include "runtime/display/stage.h"
#include "runtime/platform/alerts.h"
#include "runtime/platform/options.h"
#include "runtime/scene/scene_manager.h"

namespace pebble {

class Media;
class Audio;
class HttpClient;
class FileSystem;
class AppControl;
struct Settings;

struct KeyEvent {
    std::string name;   // "back" for the back key
    std::string phase;  // "down" or "up"
};

class Runtime {
public:
    Runtime(Options options, ContentArea area);
    ~Runtime();

    Options options;
    ContentArea area;
    Loop loop;
    Stage stage;
    SceneManager scenes;
    Scope appScope;  // what outlives a scene: toasts, the back key's guard, ...
    Alerts alerts{*this};  // drawn on the stage above everything else

    // The services, never null: until the program hands in its own, each is a stand-in that does
    // nothing (a media that finds no picture and measures texts roughly, a silent audio, a
    // network that answers every request with an error, a control that opens and stops nothing,
    // the shipped settings). The files alone may be missing.
    Media* media = nullptr;
    Audio* audio = nullptr;
    HttpClient* http = nullptr;
    FileSystem* files = nullptr;
    AppControl* control = nullptr;
    const Settings* settings = nullptr;

    // The app's one key listener; it returns whether it used the event.
    std::function<bool(const KeyEvent&)> keyListener;
    // Asked before the key listener, top first (an alert takes the back key).
    std::vector<std::function<bool(const KeyEvent&)>> keyInterceptors;
    bool key(const KeyEvent& ev);

    // Wall-clock seconds now: the epoch plus the virtual time headless, the real clock otherwise.
    double wallSeconds() const;

    // The app's one generator: a fixed seed at start, reseeded only where the game says.
    std::mt19937 random{20260101u};
    // A whole number from lo to hi inclusive, drawn uniformly.
    int randomInt(int lo, int hi);

private:
    double epoch_;
    std::unique_ptr<Media> roughMedia_;
    std::unique_ptr<Audio> silentAudio_;
    std::unique_ptr<HttpClient> noNetwork_;
    std::unique_ptr<AppControl> inertControl_;
    std::unique_ptr<Settings> shippedSettings_;
};

}  // namespace pebble
