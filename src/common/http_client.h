#pragma once

// The HTTP client of the download service. It comes from the HTTP client
// module (libhttp_client.so), which alone links Qt Network and is loaded when
// the first session opens.

#include "base/text_encoding.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace common {

class HttpClient {
public:
    virtual ~HttpClient() = default;

    // Reads the whole answer to a GET of url (UTF-8) into received, under the agent
    // name "Kiv", past any cache. False when no server answered, the answer
    // was cut, nothing arrived for timeoutMs, or it grew past maxBytes.
    virtual bool get(const base::Utf8& url, int timeoutMs, std::int64_t maxBytes, std::string& received) = 0;
};

// The module's entry: a new client.
inline constexpr const char* HttpClientModule = "libhttp_client.so";
inline constexpr const char* HttpClientEntry = "qaros_create_http_client";
using HttpClientFunction = HttpClient*();

}
