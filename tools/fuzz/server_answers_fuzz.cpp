// Feeds arbitrary bytes to both server listeners as the body of a completed exchange: the update
// check's answer and the house-ad list's. Whatever arrives, nothing may crash, the settings
// record must stay an object, and a chosen ad has text where text belongs.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include <nlohmann/json.hpp>

#include "game/menus/version_alerts.h"
#include "game/shell/context.h"
#include "game/shell/house_ads.h"
#include "game/shell/update_check.h"
#include "runtime/core/bounded_json.h"
#include "runtime/runtime.h"

// The listeners' neighbours, kept to what the answer handling touches: the settings record in
// memory and the alerts counted. There is no runtime, so nothing reaches the network.
namespace pebble {
namespace {
nlohmann::json record;
int saves = 0, alerts = 0;
}  // namespace

Records::Records(FileSystem*, Bridge*) {}
nlohmann::json Records::loadSettings() { return record; }
bool Records::saveSettings(const nlohmann::json& r) {
    record = r;
    ++saves;
    return true;
}
void newVersionAlert(const std::string&) { ++alerts; }
void blockedVersionAlert(Records&, const RunSettings&) { ++alerts; }
bool hasRuntime() { return false; }
Runtime& rt() { std::abort(); }
int Runtime::randomInt(int lo, int) { return lo; }
}  // namespace pebble

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace pebble;
    const std::string body(reinterpret_cast<const char*>(data), size);

    record = {{"adsUrl", "0"}, {"Setting", {{"music", true}, {"blockedVersion", 0}}}};
    saves = alerts = 0;
    HttpResponse answer;
    answer.body = body;
    answer.status = 200;
    Records records(nullptr, nullptr);
    RunSettings run;
    checkForUpdateGameListener(records, run, answer);
    if (!record.is_object() || saves > 1 || alerts > 1) std::abort();
    nlohmann::json other = "not a record";
    readUpdateAnswer(body, "1.2", other);
    auto decoded = parseBoundedJson(body, {HttpRequest::kDefaultMaxAnswerBytes, kMaxJsonDepth});
    if (!other.is_object() && decoded && decoded->is_object()) std::abort();

    const int pickSeed = size ? data[0] : 0;
    auto choice = chooseHouseAd(body, [pickSeed](int n) { return pickSeed % n; });
    if (choice && choice->photos.size() > 3) std::abort();
    for (int shift : {-1, 1 << 30}) chooseHouseAd(body, [shift](int n) { return n + shift; });
    return 0;
}
