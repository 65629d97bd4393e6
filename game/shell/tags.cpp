/*
 * Sends analytics events and push tags through the bridge and traces each one just before it goes.
 * An event's value is first turned into text by tagValueText, while a push value keeps its JSON
 * kind. With a null bridge both senders return before they trace.
 */
#include "game/shell/tags.h"

#include <cmath>
#include <cstdint>

#include "game/bridge/bridge.h"
#include "runtime/core/trace.h"

namespace pebble {

std::optional<std::string> tagValueText(const nlohmann::json& value) {
    if (value.is_null()) return std::nullopt;
    if (value.is_string()) return value.get<std::string>();
    if (value.is_number_float()) {
        double d = value.get<double>();
        // Whole numbers read as whole numbers ("23", not "23.0").
        if (std::isfinite(d) && d == std::floor(d) && std::fabs(d) < 9.0e15)
            return std::to_string(static_cast<std::int64_t>(d));
    }
    // Integers, booleans and fractions end up here as well: 2.5 gives "2.5". The replace handler
    // substitutes bytes that are not valid UTF-8, where the default one would throw.
    return value.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

void setTagForLog(Bridge* bridge, const std::string& tag, const nlohmann::json& value) {
    if (!bridge) return;
    auto text = tagValueText(value);
    // Reported only when it is sent: in the simulator no tag leaves the app.
    Trace::emit("tag.log", {{"tag", tag}, {"value", text ? nlohmann::json(*text) : nlohmann::json(nullptr)}});
    bridge->flurryLog(tag, text);
}

void setTagForPush(Bridge* bridge, const std::string& tag, const nlohmann::json& value) {
    if (!bridge) return;
    Trace::emit("tag.push", {{"tag", tag}, {"value", value}});
    bridge->pushNotification(tag, value);
}

}  // namespace pebble
