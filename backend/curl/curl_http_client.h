#pragma once
// The HTTP client on libcurl's multi interface.
#include <memory>

#include "runtime/net/http.h"

namespace pebble {

std::unique_ptr<HttpClient> makeCurlHttpClient();

}  // namespace pebble
