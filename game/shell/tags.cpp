#include "game/shell/tags.h"

#include <cmath>
#include <cstdint>

#include "game/bridge/bridge.h"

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
    return value.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

void setTagForLog(Bridge* bridge, const std::string& tag, const nlohmann::json& value) {
    if (!bridge) return;
    bridge->flurryLog(tag, tagValueText(value));
}

void setTagForPush(Bridge* bridge, const std::string& tag, const nlohmann::json& value) {
    if (!bridge) return;
    bridge->pushNotification(tag, value);
}

}  // namespace pebble
