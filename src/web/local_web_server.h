#pragma once

// The local web server: Debian's apache2, run as the user with the
// configuration start-up wrote ("web/conf/httpd.conf"), always on the
// loopback address. Each start writes its own copy of that configuration,
// with its listening address, process id and run files in "web/run", and the
// filter that names the charset of the pages (web/page_charset_filter.h). The
// server runs as a child of Qaros and ends with it.

#include "base/process.h"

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
    // The program that serves; empty (the default) takes apache2 from the
    // search path, else /usr/sbin/apache2.
    void setServerProgram(std::filesystem::path program) { m_program = std::move(program); }
    // The port of the configuration's Listen line, the one setting of the
    // port; base::FirstUserPort when it names none.
    int port() const;

    enum class StartFailure {
        None,
        NoWebFolder,      // the local server is not used, or has no configuration
        ServerMissing,    // apache2 is not installed
        PortTaken,        // no port from the configured one up is free
        ServerEnded,      // the server ended before it served
    };

    // Starts the server when it is usable and not running; true when it runs.
    // When the configured port is taken, the server listens on the next free
    // one, which the configuration then keeps.
    bool start();
    // The port the last start found taken and left; 0 when it kept its port.
    int portLeft() const { return m_portLeft; }
    // Why the last start did not run the server; None after one that did.
    StartFailure lastFailure() const { return m_failure; }
    // Asks a running server to stop and waits for its end.
    void stop();
    // WebServerRunning: set by a start that succeeded, cleared by stop and
    // when the server has ended on its own.
    bool running();

    // The root address of the local pages, "http://localhost:<port>/".
    std::string rootAddress() const;
    // True when address is served by this server while it runs (a loopback
    // or own host name with the server's port).
    bool serves(std::string_view address);

private:
    std::filesystem::path runConfiguration() const;
    bool writeRunConfiguration() const;

    std::filesystem::path m_webFolder;
    std::filesystem::path m_program;
    int m_portLeft = 0;
    base::TiedChild m_server;
    StartFailure m_failure = StartFailure::None;
};

// The server of the process.
LocalWebServer& TheLocalWebServer();

}
