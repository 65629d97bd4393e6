#pragma once
// What the network tests share: a client, the answers it delivered, the traced events, and a
// fresh temporary folder.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "backend/curl/curl_http_client.h"
#include "runtime/core/trace.h"
#include "runtime/net/http.h"

namespace pebble::test {

inline HttpRequest requestTo(std::string url, int timeoutMs = 0, std::size_t maxBytes = 0) {
    HttpRequest r;
    r.url = std::move(url);
    r.timeoutMs = timeoutMs;
    r.maxBytes = maxBytes;
    return r;
}

class NetTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The servers are on this machine; a proxy from the environment would be in the way.
        for (const char* name : {"http_proxy", "https_proxy", "HTTPS_PROXY", "ALL_PROXY", "all_proxy"}) ::unsetenv(name);
        Trace::setSink([this](const Json& e) { events.push_back(e); });
        std::string pattern = (std::filesystem::temp_directory_path() / "pebble-net-XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        folder = pattern;
        client = makeCurlHttpClient();
    }

    void TearDown() override {
        client.reset();
        Trace::setSink(nullptr);
        std::error_code ec;
        std::filesystem::remove_all(folder, ec);
    }

    HttpListener recorder() {
        return [this](const HttpResponse& r) {
            EXPECT_EQ(answers.count(r.id), 0u) << "answer " << r.id << " delivered twice";
            answers[r.id] = r;
        };
    }

    // Drives the client until the answer to id arrives or the real-time limit passes.
    const HttpResponse& await(int id, int maxMs = 10000) {
        const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(maxMs);
        while (answers.count(id) == 0 && std::chrono::steady_clock::now() < until) client->waitIdle(20);
        if (answers.count(id) == 0) {
            ADD_FAILURE() << "no answer to " << id << " within " << maxMs << " ms";
            answers[id] = HttpResponse{id, true, -1, "", "", "missing"};
        }
        return answers[id];
    }

    // Polls for ms of real time, as the loop would.
    void pollFor(int ms) {
        const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
        while (std::chrono::steady_clock::now() < until) {
            client->poll();
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
    }

    std::vector<std::string> filesInFolder() const {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(folder)) names.push_back(entry.path().filename());
        std::sort(names.begin(), names.end());
        return names;
    }

    std::vector<Json> eventsNamed(const std::string& name) const {
        std::vector<Json> out;
        for (const auto& e : events) {
            if (e.value("ev", "") == name) out.push_back(e);
        }
        return out;
    }

    std::unique_ptr<HttpClient> client;
    std::map<int, HttpResponse> answers;
    std::vector<Json> events;
    std::string folder;
};

}  // namespace pebble::test
