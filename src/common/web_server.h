#pragma once

// The local web server: the system's own Apache, started and stopped from the
// install folder's "web" folder, with no window. Its state is the system's
// bookkeeping, not checked against the real process.

#include <QStringList>

#include <cstdint>
#include <functional>
#include <string>

namespace common {

class LocalWebServer {
public:
    // Starts program with arguments in workingFolder, without waiting.
    using Launcher = std::function<void(const QString& program, const QStringList& arguments, const QString& workingFolder)>;

    static LocalWebServer& instance();

    std::string LocalWebFolder;        // the web folder; empty when the local server is not used
    std::int16_t WebServerRunning = 0; // 1 after a start, 0 after a stop

    // Nothing without a web folder, or when already running (start) or not
    // running (stop).
    void StartWebServer();
    void StopWebServer();

    void setLauncher(Launcher launcher) { m_launch = std::move(launcher); }

private:
    LocalWebServer();
    void run(const char* command);

    Launcher m_launch;
};

}
