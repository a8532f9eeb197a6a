#pragma once
// The system's one download service as the engine reaches it; the
// application provides it (the engine layer knows no network).

#include <filesystem>
#include <string>
#include <string_view>

namespace kiv {

class DownloadService {
public:
    virtual ~DownloadService() = default;
    // Fetches an "http://" address into file, replacing it; false when the
    // request failed or nothing arrived (an error page still arrives).
    virtual bool downloadToFile(std::string_view address, const std::filesystem::path& file) = 0;
    // Fetches an "http://" address into bytes, one character a byte; false
    // (and bytes empty) when the request failed.
    virtual bool downloadBytes(std::string_view /*address*/, std::string& bytes)
    {
        bytes.clear();
        return false;
    }
};

} // namespace kiv
