#pragma once
// The system's one download service as the engine reaches it; the
// application provides it (the engine layer knows no network).

#include <string>
#include <string_view>

namespace kiv {

class DownloadService {
public:
    virtual ~DownloadService() = default;
    // Fetches an "http://" address into bytes, one character a byte; false
    // (and bytes empty) when the request failed (an error page still arrives).
    virtual bool downloadBytes(std::string_view address, std::string& bytes) = 0;
};

} // namespace kiv
