/*
 * Turns the JSON text of a particle emitter into a checked description, or into nothing plus a
 * message saying what is wrong. The small readers share one convention: a missing key succeeds and
 * leaves the output as it was, and a malformed value fails with the key named in the error. Keys
 * that must be present are therefore tested separately before their reader runs. The first failure
 * ends the parse, and the error string is written only on failure, so callers should go by the
 * returned optional. Unknown keys are ignored.
 */
#include "runtime/display/emitter_description.h"

#include <algorithm>
#include <cmath>

#include <nlohmann/json.hpp>

namespace pebble {
namespace {

using Json = nlohmann::json;

bool finiteNumber(const Json& v) { return v.is_number() && std::isfinite(v.get<double>()); }

// A range is [min, max] (either order) or one number for both.
bool readRange(const Json& obj, const char* key, ValueRange& out, std::string& error) {
    if (!obj.contains(key)) return true;
    const Json& v = obj[key];
    if (finiteNumber(v)) {
        out.min = out.max = v.get<double>();
        return true;
    }
    if (v.is_array() && v.size() == 2 && finiteNumber(v[0]) && finiteNumber(v[1])) {
        double a = v[0].get<double>(), b = v[1].get<double>();
        // Sorting here lets callers rely on min <= max: [800, 200] is stored as 200 to 800.
        out.min = std::min(a, b);
        out.max = std::max(a, b);
        return true;
    }
    error = std::string("\"") + key + "\" is not a number or a [min, max] pair";
    return false;
}

bool readPair(const Json& obj, const char* key, std::array<double, 2>& out, std::string& error) {
    if (!obj.contains(key)) return true;
    const Json& v = obj[key];
    if (v.is_array() && v.size() == 2 && finiteNumber(v[0]) && finiteNumber(v[1])) {
        // Unlike a range, a pair keeps its order, since its two numbers are separate components.
        out = {v[0].get<double>(), v[1].get<double>()};
        return true;
    }
    error = std::string("\"") + key + "\" is not a pair of numbers";
    return false;
}

bool readNumber(const Json& obj, const char* key, double& out, std::string& error) {
    if (!obj.contains(key)) return true;
    if (!finiteNumber(obj[key])) {
        error = std::string("\"") + key + "\" is not a number";
        return false;
    }
    out = obj[key].get<double>();
    return true;
}

double unit(double v) { return std::clamp(v, 0.0, 1.0); }

}  // namespace

std::optional<EmitterDescription> parseEmitterDescription(const std::string& text, std::string& error) {
    // The last argument turns exceptions off, so malformed text comes back as a discarded value
    // instead of throwing.
    Json j = Json::parse(text, nullptr, false);
    if (j.is_discarded()) {
        error = "not JSON";
        return std::nullopt;
    }
    if (!j.is_object()) {
        error = "not a JSON object";
        return std::nullopt;
    }
    EmitterDescription d;
    // The order of these tests matters: the string is fetched only once the key is known to exist
    // and to hold a string, as get would throw on another type.
    if (!j.contains("texture") || !j["texture"].is_string() || j["texture"].get<std::string>().empty()) {
        error = "\"texture\" is missing";
        return std::nullopt;
    }
    d.texture = j["texture"].get<std::string>();

    // Only a JSON integer passes, so 100.0 is refused. The range is tested as long long, before
    // the narrowing to int below could change an oversized value.
    if (!j.contains("maxParticles") || !j["maxParticles"].is_number_integer() ||
        j["maxParticles"].get<long long>() < 0 || j["maxParticles"].get<long long>() > kMaxParticlesLimit) {
        error = "\"maxParticles\" is not a whole number from 0 to " + std::to_string(kMaxParticlesLimit);
        return std::nullopt;
    }
    d.maxParticles = j["maxParticles"].get<int>();

    if (!j.contains("emitRate")) {
        error = "\"emitRate\" is missing";
        return std::nullopt;
    }
    if (!readNumber(j, "emitRate", d.emitRate, error)) return std::nullopt;
    if (d.emitRate < 0) {
        error = "\"emitRate\" is negative";
        return std::nullopt;
    }
    if (!j.contains("lifespanMs")) {
        error = "\"lifespanMs\" is missing";
        return std::nullopt;
    }
    if (!readRange(j, "lifespanMs", d.lifespanMs, error)) return std::nullopt;
    // Testing min is enough, because readRange has put the smaller end there.
    if (d.lifespanMs.min <= 0) {
        error = "\"lifespanMs\" is not above 0";
        return std::nullopt;
    }
    if (!readRange(j, "speed", d.speed, error) || !readRange(j, "angleDeg", d.angleDeg, error) ||
        !readPair(j, "gravity", d.gravity, error) || !readRange(j, "startScale", d.startScale, error) ||
        !readRange(j, "rotationSpeedDeg", d.rotationSpeedDeg, error) ||
        !readPair(j, "sourceSize", d.sourceSize, error) || !readNumber(j, "startAlpha", d.startAlpha, error) ||
        !readNumber(j, "endAlpha", d.endAlpha, error)) {
        return std::nullopt;
    }
    // A particle that does not say how it ends keeps its start size.
    d.endScale = d.startScale;
    // This must come after the copy above, which would otherwise overwrite an end scale that was
    // given.
    if (!readRange(j, "endScale", d.endScale, error)) return std::nullopt;
    d.startAlpha = unit(d.startAlpha);
    d.endAlpha = unit(d.endAlpha);
    // A negative extent counts as its size: [-40, 10] becomes 40 by 10.
    d.sourceSize = {std::fabs(d.sourceSize[0]), std::fabs(d.sourceSize[1])};

    if (j.contains("colors")) {
        const Json& cs = j["colors"];
        if (!cs.is_array()) {
            error = "\"colors\" is not a list";
            return std::nullopt;
        }
        std::vector<Color> colors;
        for (const Json& c : cs) {
            // One bad entry rejects the whole description, while numbers outside 0 to 1 are merely
            // clamped: [2, 0.5, -1] becomes 1, 0.5, 0.
            if (!c.is_array() || c.size() != 3 || !finiteNumber(c[0]) || !finiteNumber(c[1]) || !finiteNumber(c[2])) {
                error = "a colour of \"colors\" is not [r, g, b]";
                return std::nullopt;
            }
            colors.push_back(Color{unit(c[0].get<double>()), unit(c[1].get<double>()), unit(c[2].get<double>())});
        }
        // An empty list is treated like a missing one and leaves the description's default colours
        // in place.
        if (!colors.empty()) d.colors = std::move(colors);
    }
    return d;
}

}  // namespace pebble
