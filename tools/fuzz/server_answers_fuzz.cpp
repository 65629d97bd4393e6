// Feeds arbitrary bytes to both server listeners as the body of a completed exchange: the update
// check's answer and the house-ad list's. Whatever arrives, nothing may crash, the settings
// record must stay an object, and a chosen ad has text where text belongs. The same bytes also
// become the texts of well-formed answers, stretched to any length up to past the answer limit:
// what comes out is bounded and whole UTF-8.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include <nlohmann/json.hpp>

#include "game/menus/version_alerts.h"
#include "game/shell/context.h"
#include "game/shell/house_ads.h"
#include "game/shell/server_text.h"
#include "game/shell/update_check.h"
#include "runtime/core/bounded_json.h"
#include "runtime/display/utf8.h"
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
void newVersionAlert(const Services&, const std::string&) { ++alerts; }
void blockedVersionAlert(const Services&, Records&, const RunSettings&) { ++alerts; }
int Runtime::randomInt(int lo, int) { return lo; }
}  // namespace pebble

namespace {

std::size_t characters(const std::string& s) { return pebble::characterStarts(s).size() - 1; }

// Aborts unless the text is whole UTF-8 (the JSON writer throws on a broken character).
void requireUtf8(const std::string& s) {
    try {
        (void)nlohmann::json(s).dump();
    } catch (const nlohmann::json::exception&) {
        std::abort();
    }
}

// A text of `length` bytes made of the input, repeated; the JSON writer mends broken characters.
std::string stretched(const std::string& bytes, std::size_t length) {
    std::string out;
    if (bytes.empty()) {
        out.assign(length, 'x');
    } else {
        out.reserve(length);
        while (out.size() < length) out.append(bytes, 0, std::min(bytes.size(), length - out.size()));
    }
    return nlohmann::json(out).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

void longTexts(const std::uint8_t* data, std::size_t size) {
    using namespace pebble;
    using nlohmann::json;
    if (size < 4) return;
    // Mostly a few kB, around the caps; now and then up to a little more than the answer limit,
    // so that both sides of it are reached.
    const std::size_t wide = (std::size_t(data[0]) << 16) | (std::size_t(data[1]) << 8) | data[2];
    const std::size_t length = data[3] & 0x80 ? wide % (HttpRequest::kDefaultMaxAnswerBytes + 65536) : wide % 16384;
    const std::string raw(reinterpret_cast<const char*>(data) + 4, size - 4);
    const std::string text = json::parse(stretched(raw, length)).get<std::string>();
    const int which = data[3];

    // One long text an answer, so that it stays under the limit; which one the input says.
    const int field = which % 3;
    json ad = {{"title", field == 0 ? text : "t"}, {"url", field == 1 ? text : "u"}, {"market", "cafebazaar"},
               {"photos", {"a", field == 2 ? text : "b"}}};
    auto choice = chooseHouseAd(json{{"ads", {ad}}}.dump(), [](int) { return 0; });
    if (choice) {
        if (characters(choice->title) > kMaxCaptionChars || !linkFits(choice->url)) std::abort();
        requireUtf8(choice->title);
        for (const std::string& photo : choice->photos)
            if (!linkFits(photo)) std::abort();
    }

    json record = json::object();
    json answer = {{"name", "LastVersion"}, {"title", 99}, {"message", field == 0 ? text : "m"},
                   {"pebbleHop2Link", field == 1 ? text : "l"}, {"pebbleHop2PackageName", field == 2 ? text : "p"}};
    UpdateVerdict verdict = readUpdateAnswer(answer.dump(), 1, record);
    if (characters(verdict.message) > kMaxNoteChars) std::abort();
    requireUtf8(verdict.message);
    for (const char* key : {"pebbleHop2Link", "pebbleHop2PackageName"})
        if (record.contains(key) && !linkFits(record[key].get<std::string>())) std::abort();

    // The cut itself, on the raw bytes: a start of them, whole characters, at most the limit.
    const std::size_t max = which % 64;
    std::string cut = capText(raw, max);
    if (characters(cut) > max) std::abort();
    if (cut != raw) {
        const std::string ellipsis = "…";
        if (max > 0 && (cut.size() < ellipsis.size() || cut.compare(cut.size() - ellipsis.size(), ellipsis.size(), ellipsis) != 0))
            std::abort();
        const std::string start = max > 0 ? cut.substr(0, cut.size() - ellipsis.size()) : cut;
        if (raw.compare(0, start.size(), start) != 0) std::abort();
        if (start.size() < raw.size() && (static_cast<unsigned char>(raw[start.size()]) & 0xC0) == 0x80 && start.size() > 0)
            std::abort();  // the cut split a character
    }
}

}  // namespace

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
    // Handed on to the alerts above, which never read it: no runtime is made.
    alignas(Runtime) static unsigned char noRuntime[sizeof(Runtime)];
    const Services services(*reinterpret_cast<Runtime*>(noRuntime));
    checkForUpdateGameListener(services, records, run, answer);
    if (!record.is_object() || saves > 1 || alerts > 1) std::abort();
    nlohmann::json other = "not a record";
    readUpdateAnswer(body, "1.2", other);
    auto decoded = parseBoundedJson(body, {HttpRequest::kDefaultMaxAnswerBytes, kMaxJsonDepth});
    if (!other.is_object() && decoded && decoded->is_object()) std::abort();

    const int pickSeed = size ? data[0] : 0;
    auto choice = chooseHouseAd(body, [pickSeed](int n) { return pickSeed % n; });
    if (choice && choice->photos.size() > 3) std::abort();
    for (int shift : {-1, 1 << 30}) chooseHouseAd(body, [shift](int n) { return n + shift; });

    longTexts(data, size);
    return 0;
}
