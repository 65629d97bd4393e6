// Pebble Hop: parses the command line, makes the services of the window or of the headless
// driver, and starts the first scene.
#include <csignal>
#include <cstdio>
#include <iostream>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/alert_test_scenes.h"
#include "app/test_scenes.h"
#include "backend/curl/curl_http_client.h"
#include "backend/desktop/desktop_platform.h"
#include "backend/headless/driver.h"
#include "backend/headless/headless_audio.h"
#include "backend/sdl/sdl_audio.h"
#include "backend/sdl/sdl_media.h"
#include "backend/sdl/window_app.h"
#include "game/bridge/make_bridge.h"
#include "game/level_kinds.h"
#include "game/scenes.h"
#include "game/shell/context.h"
#include "runtime/audio/audio.h"
#include "runtime/core/trace.h"
#include "runtime/display/display.h"
#include "runtime/net/http.h"
#include "runtime/platform/alerts.h"
#include "runtime/runtime.h"

using namespace pebble;

namespace {

// Audio's natural ends are due at known times: the loop runs them with its clock at that time.
class AudioSource : public EventSource {
public:
    explicit AudioSource(Audio& a) : audio_(a) {}
    std::optional<double> nextDue() const override { return audio_.nextDue(); }
    void runDue(double now) override { audio_.runDue(now); }

private:
    Audio& audio_;
};

}  // namespace

int main(int argc, char** argv) {
    // Under a file-size limit a write past it fails with an error, handled like a full disk,
    // instead of ending the game.
    std::signal(SIGXFSZ, SIG_IGN);
    std::vector<std::string> args(argv + 1, argv + argc);
    std::string error;
    auto parsed = parseOptions(args, error);
    if (!parsed) {
        std::fprintf(stderr, "pebblehop: %s\n", error.c_str());
        return 2;
    }
    if (parsed->help) {
        std::fputs(optionsHelp().c_str(), stdout);
        return 0;
    }
    Options options = *parsed;
    // Fullscreen is the display's own size, and the content area follows its shape.
    if (options.fullscreen && !options.headless) {
        if (auto size = displaySize()) {
            options.screenWidth = size->first;
            options.screenHeight = size->second;
        }
    }
    // Headless, standard error is the diagnostics channel; in the window it is a newcomer's terminal.
    setConsoleEcho(options.headless || options.verbose);

    Runtime runtime(options, contentAreaFor(options.screenWidth, options.screenHeight));
    setRuntime(&runtime);
    PlatformServices platform = makePlatformServices(options, [&runtime] { runtime.loop.requestStop(); });
    DesktopFileSystem& files = *platform.files;
    runtime.files = platform.files.get();
    runtime.control = platform.control.get();
    runtime.settings = &platform.settings;

    SdlMedia media([&files](Folder folder, const std::string& name) { return files.path(folder, name).value_or(""); });
    setMedia(&media);

    Audio::Resolver soundFile = [&files](const std::string& name) {
        return files.path(Folder::Resource, name).value_or("");
    };
    HeadlessAudio* headlessAudio = nullptr;
    std::unique_ptr<Audio> audio;
    if (options.headless) {
        auto a = std::make_unique<HeadlessAudio>(soundFile, [&runtime] { return runtime.loop.now(); });
        headlessAudio = a.get();
        audio = std::move(a);
    } else {
        // A game that is silent must say why, verbose or not: opening the device prints one line
        // when there is none.
        setConsoleEcho(true);
        audio = SdlAudio::open(soundFile, [&runtime] { return runtime.loop.now(); });
        setConsoleEcho(options.verbose);
    }
    runtime.audio = audio.get();
    AudioSource audioSource(*audio);
    runtime.loop.addSource(&audioSource);

    std::unique_ptr<HttpClient> http = makeCurlHttpClient();
    runtime.http = http.get();

    std::unique_ptr<Bridge> bridge = makeBridge(options, platform.settings, files, *platform.control);

    int status = 0;
    {
        std::unique_ptr<HeadlessDriver> driver;
        if (options.headless) {
            DriverHooks hooks;
            hooks.finishAudio = [headlessAudio](int channel) { return headlessAudio->finishNow(channel); };
            // Answers are delivered only here, so that a headless run does not depend on how fast
            // a server happens to answer.
            hooks.waitNetwork = [&http](std::int64_t ms) { return http->waitIdle(ms); };
            hooks.answerAlert = [](const Json& button, std::string& err) { return answerTopAlert(button, err); };
            driver = std::make_unique<HeadlessDriver>(runtime, media, hooks);
        }
        // The shell's services for every scene; building them sends, plays and saves nothing.
        Context context(runtime, bridge.get());
        const LevelKinds kinds = gameLevelKinds();
        bool ready = true;
        try {
            registerGameScenes(runtime, context, kinds);
        } catch (const std::logic_error& e) {
            // A level without its kind: the game cannot start.
            std::fprintf(stderr, "pebblehop: %s\n", e.what());
            ready = false;
            status = 1;
        }
        if (ready) {
            if (options.testScenes) {
                registerTestScenes(runtime);
                registerAlertTestScenes(runtime);
            }
            runtime.scenes.gotoScene(options.startScene);
            runtime.loop.runDueNow();
            if (driver) {
                status = driver->run(std::cin, std::cout);
            } else {
                status = runWindow(runtime, media, WindowHooks{[&http] { http->poll(); }});
            }
        }
        // Whatever is still pending ends with the run, before the services it would call.
        runtime.scenes.scope().cancelAll();
        runtime.appScope.cancelAll();
        audio->stop(0);
        runtime.keyListener = nullptr;  // it holds the context
    }
    runtime.loop.removeSource(&audioSource);
    setMedia(nullptr);
    setRuntime(nullptr);
    return status;
}
