/*
 * Drives the runtime by JSON commands, one per line, and answers each with one line of JSON. run()
 * reads the lines, handleLine() parses them and turns JSON errors into replies, and handle()
 * checks the arguments and acts on the runtime. Trace events gather in events_ through a sink set
 * for the driver's lifetime and leave with the next successful reply. Input commands run the
 * loop's due work before the reply is built. The surface and renderer for screenshots are made on
 * first use and kept.
 */
#include "backend/headless/driver.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cmath>
#include <cstdint>
#include <iostream>
#include <limits>
#include <optional>

#include "backend/sdl/stage_renderer.h"
#include "runtime/core/trace.h"
#include "runtime/net/http.h"

namespace pebble {
namespace {

// Resource images keep their bare path; the prefix tells the same path in another folder apart
// from them.
const char* folderPrefix(Folder f) {
    switch (f) {
        case Folder::Resource: return "";
        case Folder::Documents: return "documents/";
        case Folder::Caches: return "caches/";
        case Folder::Temporary: return "tmp/";
    }
    return "";
}

double tidy(double v) {
    // Numbers in replies are rounded to a thousandth of a unit so that float noise does not show.
    double r = std::round(v * 1000.0) / 1000.0;
    // Negative zero equals 0, so this turns it into plain 0: -0.0004 rounds to -0.0 and would
    // otherwise be printed with its sign.
    return r == 0 ? 0.0 : r;
}

void describe(const DisplayObject& o, const char* layer, double pAlpha, bool pVisible, double pScaleX,
              double pScaleY, double pRotation, Json& out) {
    double alpha = pAlpha * o.alpha;
    bool visible = pVisible && o.visible;
    double sx = pScaleX * o.xScale, sy = pScaleY * o.yScale, rot = pRotation + o.rotation;
    if (o.kind() == ObjectKind::Group) {
        for (auto& c : static_cast<const Group&>(o).children()) describe(*c, layer, alpha, visible, sx, sy, rot, out);
        return;
    }
    Json j;
    j["id"] = o.id();
    j["kind"] = kindName(o.kind());
    j["layer"] = layer;
    if (o.kind() == ObjectKind::Image) {
        const auto& img = static_cast<const Image&>(o);
        j["image"] = std::string(folderPrefix(img.folder)) + img.path;
    } else if (o.kind() == ObjectKind::Emitter) {
        j["image"] = static_cast<const Emitter&>(o).texture;
    }
    if (o.kind() == ObjectKind::Text) {
        const auto& t = static_cast<const Text&>(o);
        j["text"] = t.text();
        j["font"] = t.style().font;
        j["size"] = t.style().size;
    }
    // The object's own origin in stage coordinates, which need not be the middle of its bounds.
    Vec2 anchor = o.worldTransform().apply({0, 0});
    j["x"] = tidy(anchor.x);
    j["y"] = tidy(anchor.y);
    auto b = o.contentBounds();
    // An object without content bounds gets a box of no size at its anchor, so "bounds" has four
    // numbers in either case.
    Bounds bb = b ? *b : Bounds{anchor.x, anchor.y, anchor.x, anchor.y};
    j["bounds"] = {tidy(bb.xMin), tidy(bb.yMin), tidy(bb.xMax), tidy(bb.yMax)};
    // Clamped only here and not on the way down, so a parent at 1.5 and a child at 0.5 give 0.75.
    j["alpha"] = tidy(std::clamp(alpha, 0.0, 1.0));
    j["visible"] = visible;
    j["hitTestable"] = o.hitTestable;
    j["listens"] = o.listens();
    j["xScale"] = tidy(sx);
    j["yScale"] = tidy(sy);
    j["rotation"] = tidy(rot);
    j["fill"] = {tidy(o.fill.r), tidy(o.fill.g), tidy(o.fill.b)};
    j["fields"] = o.shownFields();
    out.push_back(std::move(j));
}

// Only ever clears ok, so a caller can read several numbers with one flag and test it once at the
// end. The returned value has no meaning once ok is false.
double number(const Json& cmd, const char* key, bool& ok) {
    if (!cmd.contains(key) || !cmd[key].is_number()) {
        ok = false;
        return 0;
    }
    double v = cmd[key].get<double>();
    if (!std::isfinite(v)) ok = false;
    return v;
}

// A wait of net.wait, in whole milliseconds: 0 up to 2^53; a larger number (or one too large for
// a double) has no end. Negative or non-numeric: nothing.
constexpr double kLongestWaitMs = 9007199254740992.0;  // 2^53

std::optional<std::int64_t> waitMs(const Json& cmd) {
    if (!cmd.contains("ms") || !cmd["ms"].is_number()) return std::nullopt;
    const Json& v = cmd["ms"];
    // Must come before the signed case, because is_number_integer() is true for unsigned numbers
    // as well, and one above the signed range would be read wrongly there.
    if (v.is_number_unsigned()) {
        auto u = v.get<std::uint64_t>();
        return u > static_cast<std::uint64_t>(kLongestWaitMs) ? kWaitForever : static_cast<std::int64_t>(u);
    }
    if (v.is_number_integer()) {
        auto i = v.get<std::int64_t>();
        if (i < 0) return std::nullopt;
        return i > static_cast<std::int64_t>(kLongestWaitMs) ? kWaitForever : i;
    }
    double d = v.get<double>();
    if (std::isnan(d) || d < 0) return std::nullopt;
    // Checked before the cast, since converting a double that does not fit the integer type is
    // undefined.
    if (d > kLongestWaitMs) return kWaitForever;
    // Rounded up so that a fraction never shortens the wait: 0.2 becomes 1 and not 0.
    return static_cast<std::int64_t>(std::ceil(d));
}

}  // namespace

Json describeStage(const Stage& stage) {
    Json out = Json::array();
    // Each layer starts from neutral values, so its own alpha, scale and rotation are the first to
    // count. The entries keep the order scene, overlay, top.
    describe(*stage.sceneLayer(), "scene", 1, true, 1, 1, 0, out);
    describe(*stage.overlayLayer(), "overlay", 1, true, 1, 1, 0, out);
    describe(*stage.topLayer(), "top", 1, true, 1, 1, 0, out);
    return out;
}

HeadlessDriver::HeadlessDriver(Runtime& runtime, SdlMedia& media, DriverHooks hooks)
    : rt_(runtime), media_(media), hooks_(std::move(hooks)) {
    // The sink holds this, so the driver has to stay at the same address until the destructor
    // removes the sink.
    Trace::setSink([this](const Json& ev) { events_.push_back(ev); });
}

HeadlessDriver::~HeadlessDriver() {
    // The sink goes first, so that no later event reaches a driver being torn down. The rest goes
    // in reverse order of creation: the painter uses the renderer, and the renderer draws into the
    // surface.
    Trace::setSink(nullptr);
    painter_.reset();
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (frame_) SDL_FreeSurface(frame_);
}

Json HeadlessDriver::tree() const { return describeStage(rt_.stage); }

bool HeadlessDriver::screenshot(const std::string& path, std::string& error) {
    int w = rt_.options.screenWidth, h = rt_.options.screenHeight;
    if (!frame_) {
        frame_ = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
        if (frame_) renderer_ = SDL_CreateSoftwareRenderer(frame_);
        if (!renderer_) {
            error = std::string("no software renderer: ") + SDL_GetError();
            return false;
        }
        painter_ = std::make_unique<StageRenderer>(renderer_, media_);
    }
    // The tree command samples at the loop's time in the same way, so a screenshot and a tree
    // taken without an advance between them speak of the same moment.
    rt_.scenes.scope().sample(rt_.loop.now());
    painter_->draw(rt_.stage, letterbox(rt_.area, w, h));
    // SDL may hold drawing back until the frame is presented, so this must come before the surface
    // is saved.
    SDL_RenderPresent(renderer_);
    if (IMG_SavePNG(frame_, path.c_str()) != 0) {
        error = std::string("cannot write the screenshot: ") + IMG_GetError();
        return false;
    }
    return true;
}

// Failures return early through fail, so "ok" true and the time are added in one place at the end.
// A field of the wrong JSON type may throw instead; handleLine() catches that and answers with an
// error.
Json HeadlessDriver::handle(const Json& cmd, bool& quit) {
    auto fail = [](const std::string& e) { return Json{{"ok", false}, {"error", e}}; };
    if (!cmd.is_object() || !cmd.contains("cmd") || !cmd["cmd"].is_string()) return fail("a command is an object with \"cmd\"");
    const std::string c = cmd["cmd"];
    Json reply = Json::object();
    bool ok = true;
    if (c == "advance") {
        double ms = number(cmd, "ms", ok);
        if (!ok || ms < 0) return fail("advance wants \"ms\", a number of milliseconds not below 0");
        rt_.loop.advanceBy(ms);
    } else if (c == "touch") {
        double x = number(cmd, "x", ok), y = number(cmd, "y", ok);
        if (!ok) return fail("touch wants numbers \"x\" and \"y\"");
        // A missing phase becomes an empty string, which matches no phase and is refused below.
        std::string p = cmd.value("phase", std::string());
        TouchPhase phase;
        if (p == "began") phase = TouchPhase::Began;
        else if (p == "moved") phase = TouchPhase::Moved;
        else if (p == "ended") phase = TouchPhase::Ended;
        else if (p == "cancelled") phase = TouchPhase::Cancelled;
        else return fail("touch wants \"phase\": began, moved, ended or cancelled");
        rt_.stage.touch(phase, x, y);
        rt_.loop.runDueNow();
    } else if (c == "tap") {
        double x = number(cmd, "x", ok), y = number(cmd, "y", ok);
        if (!ok) return fail("tap wants numbers \"x\" and \"y\"");
        rt_.stage.touch(TouchPhase::Began, x, y);
        // Work that became due through the first touch runs before the finger lifts, as it would
        // with two separate touch commands.
        rt_.loop.runDueNow();
        rt_.stage.touch(TouchPhase::Ended, x, y);
        rt_.loop.runDueNow();
    } else if (c == "key") {
        if (!cmd.contains("name") || !cmd["name"].is_string()) return fail("key wants \"name\"");
        std::string name = cmd["name"];
        // With a phase just that one event is sent, so a key can be held across commands. Without
        // it the key goes down and up again, with due work run in between.
        if (cmd.contains("phase")) {
            if (!cmd["phase"].is_string() || (cmd["phase"] != "down" && cmd["phase"] != "up"))
                return fail("key \"phase\" is down or up");
            rt_.key(KeyEvent{name, cmd["phase"]});
        } else {
            rt_.key(KeyEvent{name, "down"});
            rt_.loop.runDueNow();
            rt_.key(KeyEvent{name, "up"});
        }
        rt_.loop.runDueNow();
    } else if (c == "tree") {
        rt_.scenes.scope().sample(rt_.loop.now());
        // An empty name is reported as null, so a reader need not treat "" as a scene.
        reply["scene"] = rt_.scenes.current().empty() ? Json() : Json(rt_.scenes.current());
        reply["overlay"] = rt_.scenes.overlay().empty() ? Json() : Json(rt_.scenes.overlay());
        reply["objects"] = tree();
    } else if (c == "screenshot") {
        if (!cmd.contains("path") || !cmd["path"].is_string()) return fail("screenshot wants \"path\"");
        std::string error;
        if (!screenshot(cmd["path"], error)) return fail(error);
    } else if (c == "alert") {
        if (!cmd.contains("button")) return fail("alert wants \"button\"");
        // This text stands when no hook is set; a hook that refuses can give its own reason.
        std::string error = "no alert is standing";
        if (!hooks_.answerAlert || !hooks_.answerAlert(cmd["button"], error)) return fail(error);
        rt_.loop.runDueNow();
    } else if (c == "audio.finish") {
        double ch = number(cmd, "channel", ok);
        if (!ok) return fail("audio.finish wants \"channel\"");
        // Only a whole number in range names a channel; anything else plays nothing.
        bool channel = ch == std::floor(ch) && ch >= 0 && ch <= std::numeric_limits<int>::max();
        // The tests on ch come first because the cast to int is defined only for values in range;
        // -1 and 2.5 are refused before the hook is called.
        if (!channel || !hooks_.finishAudio || !hooks_.finishAudio(static_cast<int>(ch)))
            return fail("nothing plays on that channel");
        rt_.loop.runDueNow();
    } else if (c == "net.wait") {
        std::optional<std::int64_t> ms = waitMs(cmd);
        if (!ms) return fail("net.wait wants \"ms\", a number of milliseconds not below 0");
        // Without a network hook nothing can be outstanding, so the reply says 0 pending. Due work
        // runs after the wait and before the reply.
        std::size_t left = hooks_.waitNetwork ? hooks_.waitNetwork(*ms) : 0;
        rt_.loop.runDueNow();
        reply["pending"] = left;
    } else if (c == "quit") {
        // Only sets the flag; the command still gets its normal reply with the last events, and
        // run() stops after writing it.
        quit = true;
    } else {
        return fail("unknown command \"" + c + "\"");
    }
    reply["ok"] = true;
    reply["t"] = rt_.loop.now();
    return reply;
}

std::string HeadlessDriver::handleLine(const std::string& line, bool& quit) {
    Json reply;
    try {
        Json cmd = Json::parse(line);
        // Inside the try as well, because handle() reads fields with conversions that throw on a
        // wrong type.
        reply = handle(cmd, quit);
    } catch (const Json::exception& e) {
        reply = Json{{"ok", false}, {"error", std::string("not a JSON command: ") + e.what()}};
    }
    // Events that happened before this command (at start-up) come with its reply; after a refused
    // command they wait for the next one.
    if (reply.value("ok", false)) {
        reply["events"] = std::move(events_);
        // A container that was moved from need not be empty, so it is cleared before new events
        // are added.
        events_.clear();
    }
    // Replies stay one line: invalid UTF-8 from anywhere is replaced rather than thrown.
    return reply.dump(-1, ' ', false, Json::error_handler_t::replace);
}

int HeadlessDriver::run(std::istream& in, std::ostream& out) {
    std::string line;
    bool quit = false;
    // quit is tested before reading, so no line after the quit command is taken from the input.
    // The end of the input stops the loop in the same way, and both return 0.
    while (!quit && std::getline(in, line)) {
        // A blank line gets no reply at all, so a caller that counts replies must not count it.
        if (line.find_first_not_of(" \t\r") == std::string::npos) continue;
        out << handleLine(line, quit) << '\n';
        // Flushed after each reply, because a caller on a pipe that waits for the answer before
        // sending more would otherwise wait forever.
        out.flush();
    }
    return 0;
}

}  // namespace pebble
