#include "runtime/net/http.h"

namespace pebble {

HttpClient::~HttpClient() = default;

}  // namespace pebble
