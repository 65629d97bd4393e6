// Pebble Hop: parses the command line, makes the services of the window or of the headless
// driver, and starts the first scene.
#include <csignal>
#include <cstdio>
#include <iostream>
#include <memory>
#include <optional>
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

// The command line as options, the fullscreen size found. None when the run ends here: the help
// printed, or an error (then `status` is 2).
std::optional<Options> readOptions(int argc, char** argv, int& status) {
    std::vector<std::string> args(argv + 1, argv + argc);
    std::string error;
    auto parsed = parseOptions(args, error);
    if (!parsed) {
        std::fprintf(stderr, "pebblehop: %s\n", error.c_str());
        status = 2;
        return std::nullopt;
    }
    if (parsed->help) {
        std::fputs(optionsHelp().c_str(), stdout);
        status = 0;
        return std::nullopt;
    }
    Options options = *parsed;
    // Fullscreen is the display's own size, and the content area follows its shape.
    if (options.fullscreen && !options.headless) {
        if (auto size = displaySize()) {
            options.screenWidth = size->first;
            options.screenHeight = size->second;
        }
    }
    return options;
}

// The services of the window or of the headless driver, made in this order and handed to the
// runtime as they are made; they live as long as the run.
struct ProgramServices {
    explicit ProgramServices(Runtime& runtime);
    // Takes the services back from the loop and the pictures' measuring, before they go.
    void close(Runtime& runtime);

    PlatformServices platform;
    std::unique_ptr<SdlMedia> media;
    HeadlessAudio* headlessAudio = nullptr;  // headless only: the driver ends its sounds
    std::unique_ptr<Audio> audio;
    std::unique_ptr<AudioSource> audioSource;
    std::unique_ptr<HttpClient> http;
    std::unique_ptr<Bridge> bridge;
};

ProgramServices::ProgramServices(Runtime& runtime)
    : platform(makePlatformServices(runtime.options, [&runtime] { runtime.loop.requestStop(); })) {
    const Options& options = runtime.options;
    DesktopFileSystem& files = *platform.files;
    runtime.files = platform.files.get();
    runtime.control = platform.control.get();
    runtime.settings = &platform.settings;

    media = std::make_unique<SdlMedia>(
        [&files](Folder folder, const std::string& name) { return files.path(folder, name).value_or(""); });
    runtime.media = media.get();

    Audio::Resolver soundFile = [&files](const std::string& name) {
        return files.path(Folder::Resource, name).value_or("");
    };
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
    audioSource = std::make_unique<AudioSource>(*audio);
    runtime.loop.addSource(audioSource.get());

    http = makeCurlHttpClient();
    runtime.http = http.get();

    bridge = makeBridge(options, platform.settings, files, *platform.control);
}

void ProgramServices::close(Runtime& runtime) {
    runtime.loop.removeSource(audioSource.get());
}

// The headless driver over the services; none in the window.
std::unique_ptr<HeadlessDriver> makeDriver(Runtime& runtime, ProgramServices& services) {
    if (!runtime.options.headless) return nullptr;
    DriverHooks hooks;
    hooks.finishAudio = [audio = services.headlessAudio](int channel) { return audio->finishNow(channel); };
    // Answers are delivered only here, so that a headless run does not depend on how fast a server
    // happens to answer.
    hooks.waitNetwork = [&http = services.http](std::int64_t ms) { return http->waitIdle(ms); };
    hooks.answerAlert = [&runtime](const Json& button, std::string& err) { return runtime.alerts.answerTop(button, err); };
    return std::make_unique<HeadlessDriver>(runtime, *services.media, hooks);
}

// Every scene of the game, and the runtime's test scenes when asked for. False, with the reason
// on standard error, when the game cannot start: a level without its kind.
bool registerScenes(Runtime& runtime, Context& context, const LevelKinds& kinds) {
    try {
        registerGameScenes(runtime, context, kinds);
    } catch (const std::logic_error& e) {
        std::fprintf(stderr, "pebblehop: %s\n", e.what());
        return false;
    }
    if (runtime.options.testScenes) {
        registerTestScenes(runtime);
        registerAlertTestScenes(runtime);
    }
    return true;
}

// The game from its first scene to its end, through the driver or in the window; the exit status.
int runGame(Runtime& runtime, ProgramServices& services) {
    std::unique_ptr<HeadlessDriver> driver = makeDriver(runtime, services);
    // The shell's services for every scene; building them sends, plays and saves nothing.
    Context context(runtime, services.bridge.get());
    const LevelKinds kinds = gameLevelKinds();
    int status = 1;
    if (registerScenes(runtime, context, kinds)) {
        runtime.scenes.gotoScene(runtime.options.startScene);
        runtime.loop.runDueNow();
        if (driver)
            status = driver->run(std::cin, std::cout);
        else
            status = runWindow(runtime, *services.media, WindowHooks{[&services] { services.http->poll(); }});
    }
    // Whatever is still pending ends with the run, before the services it would call.
    runtime.scenes.scope().cancelAll();
    runtime.appScope.cancelAll();
    services.audio->stop(0);
    runtime.keyListener = nullptr;  // it holds the context
    return status;
}

}  // namespace

int main(int argc, char** argv) {
    // Under a file-size limit a write past it fails with an error, handled like a full disk,
    // instead of ending the game.
    std::signal(SIGXFSZ, SIG_IGN);
    int status = 0;
    std::optional<Options> options = readOptions(argc, argv, status);
    if (!options) return status;
    // Headless, standard error is the diagnostics channel; in the window it is a newcomer's terminal.
    setConsoleEcho(options->headless || options->verbose);

    Runtime runtime(*options, contentAreaFor(options->screenWidth, options->screenHeight));
    ProgramServices services(runtime);
    status = runGame(runtime, services);
    services.close(runtime);
    return status;
}
