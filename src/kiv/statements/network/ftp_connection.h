#pragma once
// One logged-in FTP connection, made by the FTP module (libkiv_ftp.so), which
// alone links libcurl and is loaded on the first login. Paths are absolute
// remote paths the caller has checked.

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kiv {

class FtpConnection {
public:
    virtual ~FtpConnection() = default;

    // Sends commands after the login.
    virtual bool command(const std::vector<std::string>& commands) = 0;
    // The listing of folder in MLSD's machine form, or in LIST's.
    virtual std::optional<std::string> list(const std::string& folder, bool machineForm) = 0;
    virtual std::optional<std::string> download(const std::string& path) = 0;
    virtual bool upload(const std::string& path, std::string_view bytes) = 0;
};

struct FtpLogin {
    std::string server;
    int port = 21;
    std::string user;
    std::string password;
};

// The module's entry: the connection of a login, left empty when the server
// cannot be reached or refuses the login.
inline constexpr const char* FtpModule = "libkiv_ftp.so";
inline constexpr const char* FtpLoginEntry = "qaros_ftp_login";
using FtpLoginFunction = void(const FtpLogin& login, std::unique_ptr<FtpConnection>& connection);

} // namespace kiv
