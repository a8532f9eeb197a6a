#pragma once
// The system's local web server as the engine reaches it; the application
// provides it (the engine layer starts no process).

namespace kiv {

class WebServerService {
public:
    virtual ~WebServerService() = default;
    // True when the system serves its pages with its own server (no web root
    // of the machine's own server is set).
    virtual bool ownServer() const = 0;
    virtual bool running() const = 0;
    // Nothing when the server is not usable or already running (start), or
    // not running (stop).
    virtual void start() = 0;
    virtual void stop() = 0;
};

} // namespace kiv
