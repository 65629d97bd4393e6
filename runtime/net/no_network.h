#pragma once
// The HTTP client of a run without a network service (a test of the rules): every request and
// download is answered with an error, delivered by poll() like any answer.
#include <map>

#include "runtime/net/http.h"

namespace pebble {

class NoNetwork : public HttpClient {
public:
    int request(const HttpRequest& request, HttpListener listener) override;
    int download(const HttpRequest& request, const std::string& folder, const std::string& fileName,
                 HttpListener listener) override;
    void cancel(int id) override { waiting_.erase(id); }
    void poll() override;
    std::size_t pending() const override { return waiting_.size(); }
    std::size_t waitIdle(std::int64_t) override {
        poll();
        return pending();
    }

private:
    std::map<int, HttpListener> waiting_;
    int lastId_ = 0;
};

}  // namespace pebble
