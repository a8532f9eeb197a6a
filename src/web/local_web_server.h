#pragma once

// The local web server: Debian's apache2, run as the user with the
// configuration start-up wrote ("web/conf/httpd.conf"), always on the
// loopback address. Each start writes its own copy of that configuration,
// with its listening address, process id and run files in "web/run".

#include <filesystem>
#include <string>
#include <string_view>

namespace web {

class LocalWebServer {
public:
    // webFolder: the install folder's "web" (LocalWebFolder); empty when the
    // local server is not used.
    explicit LocalWebServer(std::filesystem::path webFolder = {});

    void setWebFolder(std::filesystem::path webFolder) { m_webFolder = std::move(webFolder); }
    const std::filesystem::path& webFolder() const { return m_webFolder; }
    // The port to listen on; 0 (the default) takes the port of the
    // configuration's Listen line, else 80.
    void setPort(int port) { m_port = port; }
    int port() const;

    // Starts the server when it is usable and not running; true when it runs.
    bool start();
    // Asks a running server to stop and waits for its end.
    void stop();
    // WebServerRunning: set by a start that succeeded, cleared by stop.
    bool running() const { return m_running; }

    // The root address of the local pages, "http://localhost:<port>/".
    std::string rootAddress() const;
    // True when address is served by this server while it runs (a loopback
    // or own host name with the server's port).
    bool serves(std::string_view address) const;

private:
    std::filesystem::path runConfiguration() const;
    bool writeRunConfiguration() const;

    std::filesystem::path m_webFolder;
    int m_port = 0;
    bool m_running = false;
};

// The server of the process.
LocalWebServer& TheLocalWebServer();

}
