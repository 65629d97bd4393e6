#include "game/shell/update_check.h"

#include <charconv>
#include <cmath>

#include "game/menus/version_alerts.h"
#include "game/shell/context.h"
#include "game/shell/server_text.h"
#include "runtime/core/bounded_json.h"
#include "runtime/net/http.h"
#include "runtime/platform/settings.h"
#include "runtime/runtime.h"

namespace pebble {

namespace {

using nlohmann::json;

const json* member(const json& object, const char* key) {
    auto it = object.find(key);
    return it == object.end() ? nullptr : &*it;
}

const std::string* textMember(const json& object, const char* key) {
    const json* v = member(object, key);
    return (v && v->is_string()) ? v->get_ptr<const std::string*>() : nullptr;
}

}  // namespace

std::optional<double> readNumber(const json& value) {
    double n = 0;
    if (value.is_number()) {
        n = value.get<double>();
    } else if (value.is_string()) {
        const std::string& s = value.get_ref<const std::string&>();
        std::size_t b = s.find_first_not_of(" \t\r\n");
        std::size_t e = s.find_last_not_of(" \t\r\n");
        if (b == std::string::npos) return std::nullopt;
        const char* first = s.data() + b;
        const char* last = s.data() + e + 1;
        if (*first == '+') ++first;  // a leading plus reads as a number too
        auto [ptr, ec] = std::from_chars(first, last, n);
        if (ec != std::errc() || ptr != last) return std::nullopt;
    } else {
        return std::nullopt;
    }
    if (!std::isfinite(n)) return std::nullopt;
    return n;
}

json updateCheckVersion(const RunSettings& run) {
    if (run.simulator || !run.bridge) return 1;
    return run.appVersionName;
}

std::string updateCheckBody(const json& version, const std::string& market) {
    nlohmann::ordered_json body;
    body["version"] = version;
    body["market"] = market;
    return body.dump(-1, ' ', false, json::error_handler_t::replace);
}

UpdateVerdict readUpdateAnswer(const std::string& body, const json& versionName, json& settingsRecord) {
    UpdateVerdict verdict;
    // Bounded like every decoded answer: a value nested thousands deep would overflow the stack
    // wherever it is copied or written.
    json answer = parseBoundedJson(body, {HttpRequest::kDefaultMaxAnswerBytes, kMaxJsonDepth}).value_or(json());
    if (!answer.is_object()) return verdict;
    verdict.decoded = true;
    if (!settingsRecord.is_object()) settingsRecord = json::object();

    // A package name counts only beside a link; a link alone keeps the name stored before.
    // Either is too long to be a real one only when a server sends junk: then it is not taken.
    const std::string* link = textMember(answer, "pebbleHop2Link");
    if (link && linkFits(*link)) {
        settingsRecord["pebbleHop2Link"] = *link;
        const std::string* package = textMember(answer, "pebbleHop2PackageName");
        if (package && linkFits(*package)) settingsRecord["pebbleHop2PackageName"] = *package;
    }

    if (const json* error = member(answer, "error")) {
        if (error->is_object()) {
            const std::string* name = textMember(*error, "name");
            if (name && *name == "VersionError") verdict.alert = UpdateAlert::Blocked;
        }
        return verdict;
    }

    const std::string* name = textMember(answer, "name");
    if (!name || *name != "LastVersion") return verdict;
    const json* title = member(answer, "title");
    const std::string* message = textMember(answer, "message");
    std::optional<double> newest = title ? readNumber(*title) : std::nullopt;
    std::optional<double> installed = readNumber(versionName);
    if (!newest || !installed || !message) return verdict;
    if (*installed < *newest) {
        verdict.alert = UpdateAlert::NewVersion;
        // The notes are laid out in the alert: bounded before they get there.
        verdict.message = capText(*message, kMaxNoteChars);
    }
    return verdict;
}

void checkForUpdateGame(const Services& services, Records& records, const RunSettings& run) {
    HttpRequest request;
    request.method = "POST";
    request.url = services.settings().apiBaseUrl + "Messages/getUpdates";
    request.headers = {{"Content-Type", "application/json"}, {"Accept", "application/json"}};
    request.body = updateCheckBody(updateCheckVersion(run), run.marketName);
    // The context lives for the run, as long as any answer can come.
    services.http().request(request, [&services, &records, &run](const HttpResponse& event) {
        checkForUpdateGameListener(services, records, run, event);
    });
}

void checkForUpdateGameListener(const Services& services, Records& records, const RunSettings& run, const HttpResponse& event) {
    if (event.isError) return;
    json record = records.loadSettings();
    UpdateVerdict verdict = readUpdateAnswer(event.body, updateCheckVersion(run), record);
    if (!verdict.decoded) return;
    records.saveSettings(record);
    if (verdict.alert == UpdateAlert::Blocked) blockedVersionAlert(services, records, run);
    else if (verdict.alert == UpdateAlert::NewVersion) newVersionAlert(services, verdict.message);
}

}  // namespace pebble
