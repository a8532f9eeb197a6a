#pragma once

// The steps of the tests that start Qaros on an install folder and show its desktop.

#include "app/desktop_start.h"
#include "app/startup.h"

#include <QString>

#include <filesystem>

namespace desktop {
class DesktopIcon;
class DesktopWindow;
}

namespace qaros::test {

// The machine the tests start on: a 1920 x 1080 screen, a French system, the user "alice".
app::PlatformFacts fullHdFacts(const std::filesystem::path& installFolder);

// Qaros started on an install folder the way its executable starts it, on the facts above; a
// start-up message fails the test unless the test takes the messages itself. A test may change
// the folder between start() and showDesktop().
struct StartedDesktop {
    explicit StartedDesktop(const std::filesystem::path& installFolder, app::Startup::MessageSink messages = nullptr);

    // Runs the start-up; true when it is ready for the desktop.
    bool start();
    desktop::DesktopWindow& showDesktop();

    app::Startup startup;
    app::DesktopSession session;
};

// The icon of the desktop whose caption reads caption; null when none does.
desktop::DesktopIcon* desktopIconCaptioned(const desktop::DesktopWindow& desk, const QString& caption);

}
