#pragma once
// One FTP connection through the FTP module (ftp_connection.h): passive mode,
// binary transfers, TLS when the server offers it. Remote names are UTF-8
// texts relative to the current remote folder, or absolute when they begin
// with "/". A name holding a line break is refused: it would add commands to
// the control connection.

#include "kiv/statements/network/ftp_connection.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kiv {

struct FtpEntry {
    std::string name;
    bool folder = false;
    std::uint64_t size = 0;
};

class FtpClient {
public:
    FtpClient();
    ~FtpClient();
    FtpClient(const FtpClient&) = delete;
    FtpClient& operator=(const FtpClient&) = delete;

    // Logs in; false (and no connection) when the server cannot be reached,
    // refuses the login, or the FTP module cannot be loaded.
    bool connect(std::string_view server, int port, std::string_view user, std::string_view password);
    bool connected() const { return m_connection != nullptr; }
    void close();

    // Makes folder the current remote folder when the server accepts it.
    bool changeFolder(std::string_view folder);
    const std::string& currentFolder() const { return m_folder; }

    // The entries of the current folder in the server's order; none when the
    // listing failed.
    std::optional<std::vector<FtpEntry>> list();

    // The remote file's bytes; nothing when it cannot be had.
    std::optional<std::string> download(std::string_view remote);
    bool upload(std::string_view bytes, std::string_view remote);
    bool remove(std::string_view remote);
    bool rename(std::string_view from, std::string_view to);
    bool makeFolder(std::string_view folder);
    bool removeFolder(std::string_view folder);

private:
    // The absolute remote path of a name; none when the name is unusable.
    std::optional<std::string> remotePath(std::string_view name) const;
    bool command(const std::vector<std::string>& commands);

    std::unique_ptr<FtpConnection> m_connection;
    std::string m_folder = "/";
};

// Parses an MLSD listing, or a LIST listing in the Unix form.
std::vector<FtpEntry> parseFtpListing(std::string_view listing, bool machineForm);

} // namespace kiv
