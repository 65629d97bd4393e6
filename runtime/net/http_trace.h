#pragma once
// The driver's view of the network: http.request, http.download, http.response, http.cancel.
// Secrets of the request are masked in everything traced.
#include <string>

#include "runtime/net/http.h"

namespace pebble {

void traceHttpRequest(int id, const HttpRequest& request);
void traceHttpDownload(int id, const HttpRequest& request, const std::string& fileName);
void traceHttpResponse(const HttpResponse& response);
void traceHttpCancel(int id);

// Text from the network or a caller is not always UTF-8; JSON must be.
std::string validUtf8(const std::string& text);

}  // namespace pebble
