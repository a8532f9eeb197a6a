/*
 * Takes one snapshot of the screen, the user, the volume and the host for start-up; without a
 * primary screen, the screen values stay as PlatformFacts sets them.
 */
#include "app/startup.h"

#include "base/startup_settings.h"
#include "base/system_facts.h"

#include <QGuiApplication>
#include <QScreen>

namespace app {

PlatformFacts currentPlatformFacts(const std::filesystem::path& installFolder)
{
    PlatformFacts facts;
    if (const auto* screen = QGuiApplication::primaryScreen()) {
        const auto geometry = screen->geometry();
        const auto available = screen->availableGeometry();
        facts.screenWidthPixels = geometry.width();
        facts.screenHeightPixels = geometry.height();
        const double dpi = screen->logicalDotsPerInch();
        if (dpi > 0) {
            // A twip is 1/1440 inch, so 96 dots per inch give 1440 / 96 = 15 twips per pixel; the
            // test above keeps a zero dpi from being divided by.
            facts.twipsPerPixelX = 1440.0 / dpi;
            facts.twipsPerPixelY = 1440.0 / dpi;
        }
        // Panels at a side edge take width, not height.
        if (available.width() == geometry.width())
            facts.taskbarHeightPixels = geometry.height() - available.height();
    }
    facts.systemLanguageName = base::systemLanguageName();
    facts.userName = base::userName();
    facts.volumeSerial = base::volumeSerialOf(installFolder);
    facts.now = std::time(nullptr);
    facts.hostName = base::hostName();
    facts.hostAddress = base::hostAddress();
    return facts;
}

}
