#pragma once

// The system's one HTTP download service: every download goes through one
// session under the agent name "Kiv", past any cache. A download reads the
// whole answer of the server (an error page is an answer too); its callers
// write it where they hold the folder open.

#include "base/text_encoding.h"
#include "kiv/engine/download_service.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace common {

class HttpClient;

class InternetSession : public kiv::DownloadService {
public:
    // The largest answer a download keeps; a longer one fails.
    static constexpr std::int64_t MaxDownloadBytes = std::int64_t { 512 } << 20;

    InternetSession();
    ~InternetSession() override;

    // Opens the session when mode is 1, closes it otherwise.
    void open(int mode);
    bool isOpen() const { return m_client != nullptr; }

    // Reads url into downloadBuffer() (one character per byte). False when the
    // server could not be reached or the answer could not be read whole; the
    // buffer is then empty.
    bool download(std::string_view url);
    const std::string& downloadBuffer() const { return m_buffer; }
    void clearDownloadBuffer() { m_buffer.clear(); }

    // The engine's downloads: the answer handed over, the session closed and the buffer emptied after.
    bool downloadBytes(std::string_view address, std::string& bytes) override;

    // How long a download may go without receiving anything.
    void setTransferTimeout(int milliseconds) { m_timeoutMs = milliseconds; }

private:
    std::unique_ptr<HttpClient> m_client;
    std::string m_buffer;
    int m_timeoutMs = 30000;
};

// The one session of the system.
InternetSession& TheInternetSession();

// The machine's host name, its IPv4 address as dotted text and the base
// address of the local pages ("http://" and the host name); empty until
// InitIntranetAddress has read a host name.
std::string& HostName();
std::string& HostAddress();
std::string& IntranetAddress();

// Reads the host name and address again; keeps the old values when the
// name cannot be read or does not resolve.
void InitIntranetAddress();
// The same for the given host name.
void SetIntranetAddressFor(std::string_view hostName);

// The address trimmed, with "/" appended unless it is empty, ends in "/" or
// its last element names a page (".php", ".htm", ".rtf" or ".pdf").
base::Text CompleteFolderUrl(base::TextView url);

}
