/*
 * Reports HTTP exchanges as trace events that carry the exchange's id, so an answer or a cancel
 * can be matched to its request. Texts of a request and the file name of a download go through
 * shown(), which masks secrets and then repairs the encoding. Requests and downloads check
 * Trace::active() first, which spares that work when no trace is wanted.
 */
#include "runtime/net/http_trace.h"

#include "runtime/core/trace.h"
#include "runtime/net/secret_mask.h"

namespace pebble {
namespace {

// Masking comes first because secrets are matched byte for byte: one with an invalid byte would no
// longer match once validUtf8 had replaced that byte.
std::string shown(const std::string& text, const HttpRequest& request) {
    return validUtf8(maskSecrets(text, request.secrets));
}

// Length of the UTF-8 sequence starting at s[i], or 0 when it is not a valid one.
std::size_t sequenceLength(const std::string& s, std::size_t i) {
    const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(s[k]); };
    const unsigned char c = byte(i);
    if (c < 0x80) return 1;
    std::size_t n;
    // Bounds of the second byte, narrowed for four lead bytes: E0 80 80 would be an overlong form,
    // ED A0 80 the surrogate U+D800, and F4 90 80 80 lies past U+10FFFF.
    unsigned char lo = 0x80, hi = 0xBF;
    if (c >= 0xC2 && c <= 0xDF) {
        n = 2;
    } else if (c >= 0xE0 && c <= 0xEF) {
        n = 3;
        if (c == 0xE0) lo = 0xA0;
        if (c == 0xED) hi = 0x9F;
    } else if (c >= 0xF0 && c <= 0xF4) {
        n = 4;
        if (c == 0xF0) lo = 0x90;
        if (c == 0xF4) hi = 0x8F;
    } else {
        return 0;
    }
    // Must precede the reads below; a sequence cut off by the end of the text counts as invalid.
    if (i + n > s.size()) return 0;
    if (byte(i + 1) < lo || byte(i + 1) > hi) return 0;
    for (std::size_t k = 2; k < n; ++k) {
        if (byte(i + k) < 0x80 || byte(i + k) > 0xBF) return 0;
    }
    return n;
}

}  // namespace

std::string validUtf8(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        const std::size_t n = sequenceLength(text, i);
        if (n == 0) {
            // U+FFFD stands for one bad byte only, so what follows is still read: C3 41 gives
            // U+FFFD and then "A".
            out += "\xEF\xBF\xBD";
            ++i;
        } else {
            out.append(text, i, n);
            i += n;
        }
    }
    return out;
}

void traceHttpRequest(int id, const HttpRequest& request) {
    if (!Trace::active()) return;
    Json headers = Json::object();
    for (const auto& [name, value] : request.headers) headers[shown(name, request)] = shown(value, request);
    Trace::emit("http.request", {{"id", id},
                                 {"method", shown(request.method, request)},
                                 {"url", shown(request.url, request)},
                                 {"headers", headers},
                                 {"body", shown(request.body, request)}});
}

void traceHttpDownload(int id, const HttpRequest& request, const std::string& fileName) {
    if (!Trace::active()) return;
    Trace::emit("http.download", {{"id", id},
                                  {"method", shown(request.method, request)},
                                  {"url", shown(request.url, request)},
                                  {"file", shown(fileName, request)}});
}

void traceHttpResponse(const HttpResponse& response) {
    Trace::emit("http.response", {{"id", response.id}, {"error", response.isError}, {"status", response.status}});
}

void traceHttpCancel(int id) { Trace::emit("http.cancel", {{"id", id}}); }

}  // namespace pebble
