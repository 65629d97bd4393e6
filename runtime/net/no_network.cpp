/*
 * Queues the listener of each request or download under a fresh id and answers it with an error at
 * the next poll(), never inside the call that made it.
 */
#include "runtime/net/no_network.h"

#include <utility>

namespace pebble {

int NoNetwork::request(const HttpRequest&, HttpListener listener) {
    waiting_[++lastId_] = std::move(listener);
    return lastId_;
}

int NoNetwork::download(const HttpRequest& request, const std::string&, const std::string&, HttpListener listener) {
    // The parameter hides the method of the same name, hence this->.
    return this->request(request, std::move(listener));
}

void NoNetwork::poll() {
    // One at a time: a listener may start or cancel other exchanges.
    while (!waiting_.empty()) {
        // Lowest id first, so answers come in the order of the requests.
        auto it = waiting_.begin();
        HttpResponse answer;
        answer.id = it->first;
        answer.isError = true;
        answer.errorMessage = "no network in this run";
        HttpListener listener = std::move(it->second);
        // Erased before the call, so the listener can change the map freely; a request it makes is
        // answered in this same poll().
        waiting_.erase(it);
        if (listener) listener(answer);
    }
}

}  // namespace pebble
