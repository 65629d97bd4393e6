#pragma once
// What the app reports to its maker: analytics events and push tags, both through the bridge.
// Without a bridge (the simulator) nothing leaves the app.
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

namespace pebble {

class Bridge;

// A value that is not null goes on as text: a number in its decimal form ("23"), a text as it is.
void setTagForLog(Bridge* bridge, const std::string& tag, const nlohmann::json& value = nullptr);
// The value goes on unchanged: a number, a text or null.
void setTagForPush(Bridge* bridge, const std::string& tag, const nlohmann::json& value = nullptr);

// The text an event's value is sent as; nothing for null.
std::optional<std::string> tagValueText(const nlohmann::json& value);

// The two analytics functions of the run, through the bridge start-up has read: until then, and
// in the simulator, nothing is sent.
class Tags {
public:
    void open(Bridge* bridge) { bridge_ = bridge; }

    // `setTagForLog`: an analytics event.
    void log(const std::string& tag, const nlohmann::json& value = nullptr) const { setTagForLog(bridge_, tag, value); }
    // `setTagForPush`: a tag of the push service.
    void push(const std::string& tag, const nlohmann::json& value = nullptr) const {
        setTagForPush(bridge_, tag, value);
    }

private:
    Bridge* bridge_ = nullptr;
};

}  // namespace pebble
