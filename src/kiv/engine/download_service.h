#pragma once
// The system's one download service as the engine reaches it; the
// application provides it (the engine layer knows no network).

#include <filesystem>
#include <string_view>

namespace kiv {

class DownloadService {
public:
    virtual ~DownloadService() = default;
    // Fetches an "http://" address into file, replacing it; false when the
    // request failed or nothing arrived (an error page still arrives).
    virtual bool downloadToFile(std::string_view address, const std::filesystem::path& file) = 0;
};

} // namespace kiv
