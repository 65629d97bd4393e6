#pragma once
// The update check: at every visit to the main menu the app tells the game's API server its
// version and learns whether a newer one exists, whether this one is blocked, and where the
// maker's second part of the game is found. The request's handle is not kept: nothing cancels it,
// and its answer is handled over whatever scene is current then.
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "runtime/net/http.h"

namespace pebble {
class Records;
class Services;
struct RunSettings;
}  // namespace pebble

namespace pebble {

// A value read as a number: a JSON number, or a text that reads wholly as a decimal number
// (blanks around it allowed). Anything else, NaN and infinities included, is no number.
std::optional<double> readNumber(const nlohmann::json& value);

// The version the check reports and compares: the bridge's name on a device, 1 in the simulator.
nlohmann::json updateCheckVersion(const RunSettings& run);

// The body of the request, {"version":...,"market":...}.
std::string updateCheckBody(const nlohmann::json& version, const std::string& market);

enum class UpdateAlert { None, NewVersion, Blocked };

struct UpdateVerdict {
    bool decoded = false;  // the body was a JSON object: the settings record is saved
    UpdateAlert alert = UpdateAlert::None;
    std::string message;  // the change notes, for NewVersion
};

// What an answer means, and what it changes in the settings record (the part-two link and package
// name). Answers of the wrong shape change nothing and show nothing; never throws.
UpdateVerdict readUpdateAnswer(const std::string& body, const nlohmann::json& versionName,
                               nlohmann::json& settingsRecord);

void checkForUpdateGame(const Services& services, Records& records, const RunSettings& run);
void checkForUpdateGameListener(const Services& services, Records& records, const RunSettings& run,
                                const HttpResponse& event);

}  // namespace pebble
