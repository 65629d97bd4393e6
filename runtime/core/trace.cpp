/*
 * Sends named events to one process-wide sink, stamped by an installed clock; the sink, the clock
 * and the echo flag are function-local statics, built on first use, so even another file's static
 * initialisers can reach them.
 */
#include "runtime/core/trace.h"

#include <cstdio>

namespace pebble {
namespace {
Trace::Sink& sink() {
    static Trace::Sink s;
    return s;
}
bool& echo() {
    static bool on = true;
    return on;
}
std::function<double()>& clock() {
    static std::function<double()> c;
    return c;
}
}  // namespace

void Trace::setSink(Sink s) { sink() = std::move(s); }
void Trace::setClock(std::function<double()> now) { clock() = std::move(now); }
bool Trace::active() { return static_cast<bool>(sink()); }
double Trace::now() { return clock() ? clock()() : 0.0; }

void Trace::emit(const std::string& ev, Json fields) {
    if (!sink()) return;
    Json e = Json::object();
    e["ev"] = ev;
    e["t"] = now();
    // Fields go in after "ev" and "t", so a field with either name replaces the stamped value.
    if (fields.is_object()) {
        for (auto& [k, v] : fields.items()) e[k] = v;
    }
    sink()(e);
}

void setConsoleEcho(bool on) { echo() = on; }

void consoleLine(const std::string& text) {
    if (echo()) {
        std::fprintf(stderr, "%s\n", text.c_str());
        std::fflush(stderr);
    }
    Trace::emit("print", {{"text", text}});
}

}  // namespace pebble
