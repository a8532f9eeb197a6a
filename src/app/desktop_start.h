#pragma once

// The end of start-up: the splash while the install folder is prepared, then
// the host window, the engine's run-time and the desktop on the screen.

#include "app/startup_state.h"

#include <QImage>
#include <QString>

#include <future>
#include <memory>

namespace desktop {
class DesktopWindow;
class SplashWindow;
struct DesktopTools;
}

namespace app {

class DesktopSession {
public:
    DesktopSession();
    ~DesktopSession();
    DesktopSession(const DesktopSession&) = delete;
    DesktopSession& operator=(const DesktopSession&) = delete;

    // Reads ahead, once, what the splash and the desktop take of the install
    // folder, before the start changes it.
    void readAhead(const std::filesystem::path& installFolder);

    // The hourglass and the splash window, shown without waiting; reads ahead first where that was not done.
    void showSplash(const std::filesystem::path& installFolder);

    // Loads the host window and resets the engine's run-time.
    void startEngine(StartupState& state);

    // Shows the desktop, which closes the splash when its load is done; the
    // engine is started first when it was not.
    void showDesktop(StartupState& state);

    desktop::DesktopWindow* window() const;
    bool splashShown() const { return m_splash != nullptr; }

private:
    struct Parts;
    // The start bar's tools that live outside the desktop: the gadget window and the file manager.
    desktop::DesktopTools toolWindows(StartupState& state);
    // Starts reading the wallpaper on another thread, for the desktop's load.
    void readWallpaperAhead(const std::filesystem::path& installFolder);
    // On a first start, starts reading the shipped wallpaper that the start then copies.
    void readShippedWallpaperAhead(const std::filesystem::path& installFolder);
    bool m_readAhead = false;
    // Empty for the install folder's own animation.
    QString m_splashAnimation;
    std::unique_ptr<desktop::SplashWindow> m_splash;
    // The splash's backing store, faulted in for its first paint; done before the splash hides.
    std::future<void> m_splashFaultIn;
    std::shared_future<QImage> m_wallpaper;
    bool m_wallpaperShipped = false;
    std::unique_ptr<Parts> m_parts;
    // The desktop window's backing store, faulted in for its first paint.
    std::future<void> m_backingStoreFaultIn;
    // The paint engine's threads, started while the splash shows.
    std::future<void> m_paintThreads;
};

}
