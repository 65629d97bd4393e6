#pragma once
// The headless driver: one JSON command per line in, exactly one JSON reply per line out, with
// the events that happened while the command ran.
#include <cstdint>
#include <functional>
#include <iosfwd>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "backend/sdl/sdl_media.h"
#include "runtime/runtime.h"

struct SDL_Surface;
struct SDL_Renderer;

namespace pebble {

class StageRenderer;

// Services that come from other parts of the runtime, reached through the driver's commands.
struct DriverHooks {
    std::function<bool(int channel)> finishAudio;                // audio.finish
    std::function<bool(const Json& button, std::string& error)> answerAlert;  // alert
    // net.wait: real milliseconds, kWaitForever for no end; returns what is left.
    std::function<std::size_t(std::int64_t maxMs)> waitNetwork;
};

class HeadlessDriver {
public:
    HeadlessDriver(Runtime& runtime, SdlMedia& media, DriverHooks hooks);
    ~HeadlessDriver();

    // Reads commands until "quit" or the end of the input; returns the exit status.
    int run(std::istream& in, std::ostream& out);
    // One command line in, one reply line out (without the newline).
    std::string handleLine(const std::string& line, bool& quit);

    Json tree() const;
    bool screenshot(const std::string& path, std::string& error);

private:
    Json handle(const Json& cmd, bool& quit);

    Runtime& rt_;
    SdlMedia& media_;
    DriverHooks hooks_;
    std::vector<Json> events_;
    SDL_Surface* frame_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    std::unique_ptr<StageRenderer> painter_;
};

// Lists what is on screen in paint order, the way the driver's "tree" reply does.
Json describeStage(const Stage& stage);

}  // namespace pebble
