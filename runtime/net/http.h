#pragma once
// HTTP requests and downloads, never blocking. The event loop calls poll() every turn; answers are
// delivered only from poll(), one at a time, on the loop's thread.
//
// What reaches a listener:
// - isError true: the exchange did not complete. A refused connection, a failed TLS check, a
//   time-out, an answer over the size limit, a bad URL or scheme, too many redirects, a refused
//   request (bad method, header or download file name) all come this way; body is empty, status
//   is the HTTP status if one had arrived, else 0.
// - isError false: a completed exchange with whatever status the server gave. 404 or 500 is a
//   completed exchange too; the caller looks at status.
// - A download is placed under its final name only when it completed with a 2xx status; until
//   then it is written to a hidden temporary name in the same folder (".NAME.part-ID"), which is
//   removed when the download fails, is cancelled or answers with another status. A download that
//   does not end in place never touches a file already standing under the final name.
// - After cancel(id) nothing more is delivered for id; cancelling a finished or unknown handle is
//   harmless. Every cancel of a handle this client gave out is traced as http.cancel.
//
// Every exchange has a time limit (30 s unless given) and a size limit (1 MiB for answers,
// 8 MiB for downloads unless given); a transfer is aborted as soon as it goes over.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace pebble {

struct HttpRequest {
    static constexpr int kDefaultTimeoutMs = 30000;
    static constexpr std::size_t kDefaultMaxAnswerBytes = 1024 * 1024;
    static constexpr std::size_t kDefaultMaxDownloadBytes = 8 * 1024 * 1024;

    std::string method = "GET";  // a GET may carry a body too
    std::string url;
    std::vector<std::pair<std::string, std::string>> headers;
    std::string body;
    int timeoutMs = kDefaultTimeoutMs;  // 0 or less: the default
    std::size_t maxBytes = 0;           // 0: the default for a request or a download
    // Substrings (passwords and the like) shown as "***" wherever the request is traced or printed.
    std::vector<std::string> secrets;
};

struct HttpResponse {
    int id = 0;
    bool isError = false;
    int status = 0;
    std::string body;          // empty for downloads
    std::string file;          // final path of a completed download, else empty
    std::string errorMessage;  // why isError, secrets masked
};

using HttpListener = std::function<void(const HttpResponse&)>;

inline constexpr std::int64_t kWaitForever = INT64_MAX;

class HttpClient {
public:
    virtual ~HttpClient();

    // Both return a handle (from 1 up, never reused) and never call the listener themselves.
    virtual int request(const HttpRequest& request, HttpListener listener) = 0;
    // fileName must be a plain name inside folder; anything else is refused with an error answer.
    virtual int download(const HttpRequest& request, const std::string& folder,
                         const std::string& fileName, HttpListener listener) = 0;
    virtual void cancel(int id) = 0;
    // Moves transfers on without waiting and delivers the answers that are ready.
    virtual void poll() = 0;
    // Exchanges started and not yet delivered or cancelled.
    virtual std::size_t pending() const = 0;
    // Real time: waits up to maxMs until nothing is pending, delivering answers as they come;
    // kWaitForever (or a time too far off to reckon) has no end but that. Returns what is still
    // pending. Only for the headless driver and tests; the loop never waits.
    virtual std::size_t waitIdle(std::int64_t maxMs) = 0;
};

}  // namespace pebble
