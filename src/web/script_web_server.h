#pragma once

// The local web server as running programs reach it: the APACHE statement
// asks whether the system serves its pages itself, whether the server runs,
// and starts or stops it.

#include "kiv/engine/web_server_service.h"

#include <string>

namespace web {

class LocalWebServer;

class ScriptWebServer : public kiv::WebServerService {
public:
    // iisWebRoot: the machine's own web root; when set, the system's server is not used.
    ScriptWebServer(LocalWebServer& server, std::string iisWebRoot);

    bool ownServer() const override { return m_iisWebRoot.empty(); }
    bool running() const override;
    void start() override;
    void stop() override;

private:
    LocalWebServer& m_server;
    std::string m_iisWebRoot;
};

}
