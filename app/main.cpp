// Pebble Hop: parses the command line, picks the window or the headless driver, and starts the
// first scene.
#include <SDL.h>

#include <cstdio>
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#include "app/test_scenes.h"
#include "backend/headless/driver.h"
#include "backend/sdl/sdl_media.h"
#include "backend/sdl/window_app.h"
#include "game/scenes.h"
#include "runtime/core/trace.h"
#include "runtime/display/display.h"
#include "runtime/runtime.h"

namespace fs = std::filesystem;
using namespace pebble;

namespace {

fs::path executableDir(const char* argv0) {
    std::error_code ec;
    fs::path self = fs::read_symlink("/proc/self/exe", ec);
    if (ec) self = fs::absolute(argv0, ec);
    return self.parent_path();
}

bool safeName(const std::string& name) {
    if (name.empty() || name.front() == '/') return false;
    for (auto& part : fs::path(name)) {
        if (part == "..") return false;
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    std::string error;
    auto parsed = parseOptions(args, error);
    if (!parsed) {
        std::fprintf(stderr, "pebblehop: %s\n", error.c_str());
        return 2;
    }
    Options options = *parsed;
    fs::path resources = options.resourcesDir.empty() ? executableDir(argv[0]) / "resources" : fs::path(options.resourcesDir);
    fs::path data = options.dataDir.empty() ? fs::path() : fs::path(options.dataDir);

    PathResolver resolve = [resources, data](Folder folder, const std::string& name) -> std::string {
        if (!safeName(name)) return {};
        switch (folder) {
            case Folder::Resource: return (resources / name).string();
            case Folder::Documents: return data.empty() ? std::string() : (data / "documents" / name).string();
            case Folder::Caches: return data.empty() ? std::string() : (data / "caches" / name).string();
            case Folder::Temporary: return data.empty() ? std::string() : (data / "tmp" / name).string();
        }
        return {};
    };
    SdlMedia media(resolve);
    setMedia(&media);

    ContentArea area = contentAreaFor(options.screenWidth, options.screenHeight);
    Runtime runtime(options, area);
    setRuntime(&runtime);

    int status = 0;
    if (options.headless) {
        HeadlessDriver driver(runtime, media, DriverHooks{});
        registerGameScenes(runtime);
        if (options.testScenes) registerTestScenes(runtime);
        runtime.scenes.gotoScene(options.startScene);
        runtime.loop.runDueNow();
        status = driver.run(std::cin, std::cout);
    } else {
        registerGameScenes(runtime);
        if (options.testScenes) registerTestScenes(runtime);
        runtime.scenes.gotoScene(options.startScene);
        status = runWindow(runtime, media, WindowHooks{});
    }
    runtime.scenes.scope().cancelAll();
    setRuntime(nullptr);
    setMedia(nullptr);
    return status;
}
