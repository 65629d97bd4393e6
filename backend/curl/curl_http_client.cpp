// The HTTP client on libcurl's multi interface: every transfer moves on only inside poll(), which
// never waits; answers are queued and handed to their listeners from poll() alone.
#include <curl/curl.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <deque>
#include <cstdint>
#include <filesystem>
#include <limits>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <system_error>

#include "runtime/core/trace.h"
#include "runtime/net/file_name.h"
#include "backend/curl/curl_http_client.h"
#include "runtime/net/http_trace.h"
#include "runtime/net/secret_mask.h"

namespace pebble {
namespace {

namespace fs = std::filesystem;

// A sixth redirect in a row ends the transfer with an error.
constexpr long kMaxRedirects = 5;

// One request from its start to its answer. curl holds raw pointers to this object and its error
// buffer, so it must stay at one address; it is therefore owned through a unique_ptr, which can
// pass from active_ to ready_ without moving the object.
struct Transfer {
    int id = 0;
    HttpListener listener;
    // Copied from the request, because error texts are masked after the caller's request may be
    // gone.
    std::vector<std::string> secrets;
    std::size_t maxBytes = 0;

    CURL* easy = nullptr;
    curl_slist* headers = nullptr;
    std::string requestBody;  // curl reads it in place while the transfer runs
    char errorBuffer[CURL_ERROR_SIZE] = {};

    std::string received;
    // Counts downloads as well, where received stays empty.
    std::size_t receivedBytes = 0;
    bool overLimit = false;
    bool writeFailed = false;

    bool isDownload = false;
    std::FILE* file = nullptr;
    // Set only while there is a part file of our own to delete.
    fs::path partPath;
    fs::path finalPath;

    // Filled when the transfer ends (or is refused before it starts).
    std::string refusal;
    CURLcode result = CURLE_OK;
    long status = 0;
};

bool isTokenChar(unsigned char c) {
    if (c >= '0' && c <= '9') return true;
    // Setting bit 0x20 folds capitals onto small letters: 'A' is 0x41 and becomes 0x61. '['
    // becomes '{', which is still outside the range.
    if ((c | 0x20) >= 'a' && (c | 0x20) <= 'z') return true;
    return std::string_view("!#$%&'*+-.^_`|~").find(static_cast<char>(c)) != std::string_view::npos;
}

bool isToken(const std::string& s) {
    // all_of is true for an empty string, hence the separate test.
    return !s.empty() && std::all_of(s.begin(), s.end(), [](char c) { return isTokenChar(static_cast<unsigned char>(c)); });
}

// Control characters would end a header line early or cut a URL short.
bool hasControlChars(const std::string& s) {
    return std::any_of(s.begin(), s.end(), [](char c) {
        // Where char is signed, a UTF-8 byte such as 0xD8 would be -40 and count as a control
        // character without this cast. Tab is let through for header values; checkRequest rules it
        // out for URLs itself.
        const auto u = static_cast<unsigned char>(c);
        return u < 0x20 && u != '\t';
    });
}

// Why the request cannot be sent as given, or empty when it can.
std::string checkRequest(const HttpRequest& request) {
    if (!isToken(request.method)) return "the method is not a plain word";
    if (request.url.empty() || hasControlChars(request.url) || request.url.find('\t') != std::string::npos) {
        return "the URL is empty or holds control characters";
    }
    for (const auto& [name, value] : request.headers) {
        if (!isToken(name)) return "a header name is not a plain word";
        if (hasControlChars(value)) return "a header value holds a line break or control character";
    }
    return {};
}

// curl's write callback. Returning anything but the number of bytes offered makes curl end the
// transfer with a write error, so the flags record the real cause for finish.
size_t onData(char* data, size_t size, size_t count, void* user) {
    auto* t = static_cast<Transfer*>(user);
    const size_t bytes = size * count;
    // receivedBytes never exceeds maxBytes, so the subtraction cannot wrap, whereas adding the two
    // counts could. With a limit of 1000 and 900 received, 100 more bytes pass and 101 do not.
    if (bytes > t->maxBytes - t->receivedBytes) {
        t->overLimit = true;  // abort now rather than hold more than the limit
        return 0;
    }
    t->receivedBytes += bytes;
    if (t->isDownload) {
        if (std::fwrite(data, 1, bytes, t->file) != bytes) {
            t->writeFailed = true;
            return 0;
        }
    } else {
        t->received.append(data, bytes);
    }
    return bytes;
}

void closeFile(Transfer& t) {
    if (!t.file) return;
    // fclose writes out what is still buffered, so a full disk may show only here. poll therefore
    // closes the file before finish looks at writeFailed.
    if (std::fclose(t.file) != 0) t.writeFailed = true;
    t.file = nullptr;
}

// Can be called again at no cost, since both the file and the path are cleared. An error in
// removing is ignored, and finalPath is never touched.
void removePart(Transfer& t) {
    closeFile(t);
    if (!t.partPath.empty()) {
        std::error_code ec;
        fs::remove(t.partPath, ec);
        t.partPath.clear();
    }
}

// A transfer enters active_ through start or ready_ through refuse, and poll moves it from the
// first to the second when curl is done. It is in one of them at most, and leaves ready_ before
// its listener runs.
class CurlHttpClient final : public HttpClient {
public:
    CurlHttpClient() : multi_(curl_multi_init()) {}

    // Handles leave curl before the files close and before the multi handle goes. Listeners of
    // unanswered requests are not called.
    ~CurlHttpClient() override {
        for (auto& [id, t] : active_) releaseCurl(*t);
        for (auto& [id, t] : active_) removePart(*t);
        for (auto& t : ready_) removePart(*t);
        if (multi_) curl_multi_cleanup(multi_);
    }

    int request(const HttpRequest& request, HttpListener listener) override {
        // Ids start at 1 and are not reused. A refused request has one too, and its listener runs
        // only from a later step of poll, so the caller can store the id first.
        const int id = nextId_++;
        traceHttpRequest(id, request);
        auto t = makeTransfer(id, request, std::move(listener), HttpRequest::kDefaultMaxAnswerBytes);
        if (std::string why = checkRequest(request); !why.empty()) {
            refuse(std::move(t), "request " + std::to_string(id) + " refused: " + why);
            return id;
        }
        start(std::move(t), request);
        return id;
    }

    int download(const HttpRequest& request, const std::string& folder, const std::string& fileName,
                 HttpListener listener) override {
        const int id = nextId_++;
        traceHttpDownload(id, request, fileName);
        auto t = makeTransfer(id, request, std::move(listener), HttpRequest::kDefaultMaxDownloadBytes);
        t->isDownload = true;
        // Tested before the name is joined to the folder.
        if (!isPlainFileName(fileName)) {
            refuse(std::move(t), "download " + std::to_string(id) + " refused: \"" + fileName +
                                     "\" is not a plain file name");
            return id;
        }
        if (std::string why = checkRequest(request); !why.empty()) {
            refuse(std::move(t), "download " + std::to_string(id) + " refused: " + why);
            return id;
        }
        const fs::path dir(folder);
        t->finalPath = dir / fileName;
        // For "a.ogg" and id 7 this is ".a.ogg.part-7". Being in the target folder, it can later
        // be renamed into place without copying.
        const fs::path part = dir / ("." + fileName + ".part-" + std::to_string(id));
        // O_EXCL fails on an existing name rather than writing into somebody else's file; 0600
        // leaves the part file to its owner.
        const int fd = ::open(part.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
        if (fd >= 0) t->file = ::fdopen(fd, "wb");
        if (!t->file) {
            // fdopen takes over the descriptor only when it succeeds; otherwise it has to be
            // closed here.
            if (fd >= 0) ::close(fd);
            refuse(std::move(t), "download " + std::to_string(id) + " refused: cannot write into the folder of \"" +
                                     fileName + "\"");
            return id;
        }
        // Set only after the file was created, so a failed open never leads to deleting a file
        // that was already there.
        t->partPath = part;
        start(std::move(t), request);
        return id;
    }

    // Drops the transfer without calling its listener. An id never handed out is ignored; one
    // already answered is traced but found in neither container.
    void cancel(int id) override {
        if (id <= 0 || id >= nextId_) return;
        traceHttpCancel(id);
        if (auto it = active_.find(id); it != active_.end()) {
            releaseCurl(*it->second);
            removePart(*it->second);
            active_.erase(it);
            return;
        }
        auto it = std::find_if(ready_.begin(), ready_.end(), [id](const auto& t) { return t->id == id; });
        if (it != ready_.end()) {
            removePart(**it);
            ready_.erase(it);
        }
    }

    void poll() override {
        if (polling_) return;  // a listener that polls again waits for the outer round
        polling_ = true;
        // Clears the flag even when a listener throws; left set, it would make every later poll
        // return at once.
        struct Reset {
            bool& flag;
            ~Reset() { flag = false; }
        } reset{polling_};

        if (!active_.empty()) {
            int running = 0;
            curl_multi_perform(multi_, &running);
            int left = 0;
            while (CURLMsg* msg = curl_multi_info_read(multi_, &left)) {
                if (msg->msg != CURLMSG_DONE) continue;
                Transfer* done = nullptr;
                // The pointer stored by start leads from curl's handle back to its transfer.
                curl_easy_getinfo(msg->easy_handle, CURLINFO_PRIVATE, reinterpret_cast<char**>(&done));
                if (!done) continue;
                const CURLcode result = msg->data.result;  // msg is invalid once the handle goes
                auto it = active_.find(done->id);
                if (it == active_.end()) continue;
                done->result = result;
                // The status must be read while the handle still exists.
                curl_easy_getinfo(done->easy, CURLINFO_RESPONSE_CODE, &done->status);
                releaseCurl(*done);
                closeFile(*done);
                ready_.push_back(std::move(it->second));
                active_.erase(it);
            }
        }
        while (!ready_.empty()) {
            // Taken off the queue before its listener runs, so the listener may call request or
            // cancel. A request refused there is answered in this same loop; one that starts waits
            // for the next poll.
            std::unique_ptr<Transfer> t = std::move(ready_.front());
            ready_.pop_front();
            const HttpResponse response = finish(*t);
            traceHttpResponse(response);
            if (t->listener) t->listener(response);
        }
    }

    std::size_t pending() const override { return active_.size() + ready_.size(); }

    std::size_t waitIdle(std::int64_t maxMs) override {
        // Inside a listener poll does nothing, so waiting here would make no progress.
        if (polling_) return pending();
        using Clock = std::chrono::steady_clock;
        const auto start = Clock::now();
        // A deadline past what the clock can hold is no deadline: the wait ends when nothing is pending.
        const std::int64_t reach = std::chrono::duration_cast<std::chrono::milliseconds>(Clock::time_point::max() - start).count();
        const bool endless = maxMs >= reach;
        // A negative wait counts as 0, which still gives one poll. Adding a huge maxMs to the
        // start time would overflow, hence the endless case.
        const auto deadline = endless ? Clock::time_point::max() : start + std::chrono::milliseconds(std::max<std::int64_t>(maxMs, 0));
        poll();
        while (pending() > 0) {
            const auto left = endless ? std::chrono::milliseconds(100)
                                      : std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
            if (left.count() <= 0) break;
            if (!active_.empty()) {
                // Sleeps until there is traffic or for at most 100 ms. With 250 ms left and a
                // silent server, the waits are about 100, 100 and 50.
                curl_multi_poll(multi_, nullptr, 0, static_cast<int>(std::min<long long>(left.count(), 100)), nullptr);
            }
            poll();
        }
        return pending();
    }

private:
    std::unique_ptr<Transfer> makeTransfer(int id, const HttpRequest& request, HttpListener listener,
                                           std::size_t defaultMax) {
        auto t = std::make_unique<Transfer>();
        t->id = id;
        t->listener = std::move(listener);
        t->secrets = request.secrets;
        // A limit of 0 means the default, which differs between requests and downloads.
        t->maxBytes = request.maxBytes > 0 ? request.maxBytes : defaultMax;
        return t;
    }

    std::string masked(const std::string& text, const Transfer& t) const {
        return validUtf8(maskSecrets(text, t.secrets));
    }

    // The answer comes from poll() like any other; the console says why.
    void refuse(std::unique_ptr<Transfer> t, const std::string& why) {
        // A non-empty refusal is also what tells finish that the transfer never ran.
        t->refusal = masked(why, *t);
        consoleLine(t->refusal);
        ready_.push_back(std::move(t));
    }

    void start(std::unique_ptr<Transfer> t, const HttpRequest& request) {
        CURL* e = curl_easy_init();
        // Without a multi handle every request is refused here, so active_ stays empty and poll
        // never uses the null handle.
        if (!e || !multi_) {
            if (e) curl_easy_cleanup(e);
            removePart(*t);
            refuse(std::move(t), "request could not be set up");
            return;
        }
        t->easy = e;
        const long timeout = request.timeoutMs > 0 ? request.timeoutMs : HttpRequest::kDefaultTimeoutMs;

        curl_easy_setopt(e, CURLOPT_URL, request.url.c_str());
        curl_easy_setopt(e, CURLOPT_PRIVATE, t.get());
        curl_easy_setopt(e, CURLOPT_ERRORBUFFER, t->errorBuffer);
        curl_easy_setopt(e, CURLOPT_NOSIGNAL, 1L);
#if LIBCURL_VERSION_NUM >= 0x075700
        // A cancel or time-out during a slow name lookup would otherwise wait for the lookup.
        curl_easy_setopt(e, CURLOPT_QUICK_EXIT, 1L);
#endif
        // Covers the whole transfer including the body, so a slow download can end this way even
        // while data still arrives.
        curl_easy_setopt(e, CURLOPT_TIMEOUT_MS, timeout);
        curl_easy_setopt(e, CURLOPT_CONNECTTIMEOUT_MS, timeout);
#if LIBCURL_VERSION_NUM >= 0x075500
        curl_easy_setopt(e, CURLOPT_PROTOCOLS_STR, "http,https");
        // Redirects are held to the same two schemes, so a server cannot send the client on to a
        // file: address.
        curl_easy_setopt(e, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
#else
        curl_easy_setopt(e, CURLOPT_PROTOCOLS, static_cast<long>(CURLPROTO_HTTP | CURLPROTO_HTTPS));
        curl_easy_setopt(e, CURLOPT_REDIR_PROTOCOLS, static_cast<long>(CURLPROTO_HTTP | CURLPROTO_HTTPS));
#endif
        curl_easy_setopt(e, CURLOPT_FOLLOWLOCATION, 1L);
        curl_easy_setopt(e, CURLOPT_MAXREDIRS, kMaxRedirects);
        curl_easy_setopt(e, CURLOPT_SSL_VERIFYPEER, 1L);
        // The value 2 requires the certificate to match the host name.
        curl_easy_setopt(e, CURLOPT_SSL_VERIFYHOST, 2L);
        // A declared length over the limit is refused before any of it arrives.
        const auto declaredLimit = std::min<std::uintmax_t>(t->maxBytes, std::numeric_limits<curl_off_t>::max());
        curl_easy_setopt(e, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(declaredLimit));
        curl_easy_setopt(e, CURLOPT_WRITEFUNCTION, onData);
        curl_easy_setopt(e, CURLOPT_WRITEDATA, t.get());

        bool hasExpect = false;
        for (const auto& [name, value] : request.headers) {
            // Header names are compared without regard to case.
            if (curl_strequal(name.c_str(), "Expect")) hasExpect = true;
            // "Name;" is curl's way to send a header with an empty value ("Name:" would drop it).
            const std::string line = value.empty() ? name + ";" : name + ": " + value;
            // curl copies the line but not the list, which has to last until releaseCurl.
            t->headers = curl_slist_append(t->headers, line.c_str());
        }
        // Without this curl waits for a "100 Continue" before sending a longer body.
        if (!hasExpect) t->headers = curl_slist_append(t->headers, "Expect:");
        curl_easy_setopt(e, CURLOPT_HTTPHEADER, t->headers);

        // Unlike the URL, curl does not copy the body, so the transfer keeps its own.
        t->requestBody = request.body;
        const auto sendBody = [&] {
            // With the size given, a body holding zero bytes is sent whole instead of ending at
            // the first one.
            curl_easy_setopt(e, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(t->requestBody.size()));
            curl_easy_setopt(e, CURLOPT_POSTFIELDS, t->requestBody.data());
        };
        if (request.method == "GET" && request.body.empty()) {
            curl_easy_setopt(e, CURLOPT_HTTPGET, 1L);
        } else if (request.method == "HEAD") {
            // Without this curl would wait for a body that an answer to HEAD does not carry. A
            // body in the request is not sent.
            curl_easy_setopt(e, CURLOPT_NOBODY, 1L);
        } else if (request.method == "POST") {
            sendBody();
        } else {
            // Any other method, and a GET that carries a body.
            curl_easy_setopt(e, CURLOPT_CUSTOMREQUEST, request.method.c_str());
            if (!request.body.empty()) sendBody();
        }

        if (curl_multi_add_handle(multi_, e) != CURLM_OK) {
            releaseCurl(*t);
            removePart(*t);
            refuse(std::move(t), "request could not be started");
            return;
        }
        // Read before t is handed to the map.
        const int id = t->id;
        active_.emplace(id, std::move(t));
    }

    // The header list is freed last, since the handle refers to it. Cleared pointers make a second
    // call harmless.
    void releaseCurl(Transfer& t) {
        if (t.easy) {
            curl_multi_remove_handle(multi_, t.easy);
            curl_easy_cleanup(t.easy);
            t.easy = nullptr;
        }
        if (t.headers) {
            curl_slist_free_all(t.headers);
            t.headers = nullptr;
        }
    }

    // The answer for a transfer that ended; a completed download goes into place here, at
    // delivery, so that one cancelled while its answer waited never shows under its final name.
    HttpResponse finish(Transfer& t) {
        HttpResponse r;
        r.id = t.id;
        r.status = static_cast<int>(t.status);
        // Must come first: a refused transfer still has CURLE_OK as its result and would pass for
        // a success.
        if (!t.refusal.empty()) {
            r.isError = true;
            r.status = 0;
            r.errorMessage = t.refusal;
        } else if (t.result != CURLE_OK || t.writeFailed) {
            r.isError = true;
            // Comes before the general text, since an abort in onData reaches us as a mere write
            // error.
            if (t.overLimit || t.result == CURLE_FILESIZE_EXCEEDED) {
                r.errorMessage = "answer larger than " + std::to_string(t.maxBytes) + " bytes";
            } else if (t.writeFailed) {
                r.errorMessage = "cannot write the downloaded file";
            } else {
                // The buffer is empty when curl has no detail to give. Its text may quote parts of
                // the request, so it is masked.
                r.errorMessage = masked(t.errorBuffer[0] ? t.errorBuffer : curl_easy_strerror(t.result), t);
            }
        } else if (t.isDownload) {
            // Another status, such as 404, is not an error here: the answer carries the status but
            // no file, and the part file is removed below.
            if (t.status >= 200 && t.status < 300) {
                std::error_code ec;
                // Replaces a file that already has this name.
                fs::rename(t.partPath, t.finalPath, ec);
                if (ec) {
                    r.isError = true;
                    r.errorMessage = "cannot put the downloaded file in place";
                } else {
                    t.partPath.clear();
                    r.file = t.finalPath.string();
                }
            }
        } else {
            r.body = std::move(t.received);
        }
        // Runs on every path, so a part file that was not renamed never outlives its answer.
        removePart(t);
        return r;
    }

    CURLM* multi_;
    int nextId_ = 1;
    bool polling_ = false;
    std::map<int, std::unique_ptr<Transfer>> active_;
    // Answers are delivered in the order in which transfers ended or were refused.
    std::deque<std::unique_ptr<Transfer>> ready_;
};

}  // namespace

std::unique_ptr<HttpClient> makeCurlHttpClient() {
    static std::once_flag once;
    // curl's global set-up must come before other use of the library and is done once for the
    // process, however many clients are made.
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
    return std::make_unique<CurlHttpClient>();
}

}  // namespace pebble
