#pragma once
// What the runtime and the game report about themselves: driver events headless, console lines
// everywhere. One sink for the whole process; the headless driver installs it.
#include <functional>
#include <string>

#include <nlohmann/json.hpp>

namespace pebble {

using Json = nlohmann::json;

class Trace {
public:
    using Sink = std::function<void(const Json& event)>;

    // The sink receives {"ev": name, "t": now, ...fields}. No sink: events go nowhere.
    static void setSink(Sink sink);
    // Where "t" comes from; the event loop installs its clock.
    static void setClock(std::function<double()> now);
    static bool active();
    static double now();
    static void emit(const std::string& ev, Json fields = Json::object());
};

// One console line of the game: reported as a "print" event, and written to standard error while
// the echo is on (it is at start; the window turns it off unless asked to be verbose).
void consoleLine(const std::string& text);
void setConsoleEcho(bool on);

}  // namespace pebble
