#include "app/command_line.h"
#include "app/desktop_application.h"
#include "app/desktop_start.h"
#include "app/start_trace.h"
#include "app/end_signals.h"
#include "app/font_configuration.h"
#include "app/session_bus.h"
#include "app/startup.h"
#include "app/stock_texts.h"
#include "common/message_box.h"
#include "qttext/qt_text.h"
#include "web/local_web_server.h"
#include "web/web_view.h"

#include <QApplication>
#include <QScreen>
#include <QTimer>

#include <filesystem>
#include <iostream>
#include <system_error>

int main(int argc, char** argv)
{
    app::traceStart("main");
    // Both may change the environment: before any other thread starts, as the threads below
    // read it without Qt's lock.
    app::SessionBus sessionBus;
    web::prepareWebEngine();
    // The instance lock needs no application: it is taken while the application connects.
    auto instanceLock = app::takeInstanceLockAhead();
    const auto fontConfiguration = app::readFontConfigurationAhead();
    app::DesktopApplication application(argc, argv);
    app::traceStart("application");
    const auto sessionBusConnection = sessionBus.connectAhead();
    const auto fontDatabase = app::fillFontDatabaseAhead(fontConfiguration);
    app::useFrenchStockTexts();
    // The local web server does not outlive Qaros.
    app::endOnSignals([] { web::TheLocalWebServer().stop(); });
    // The arguments as the system gave them, less those the application took.
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    std::string error;
    const auto line = app::parseCommandLine(arguments, error);
    if (!line) {
        std::cerr << error << '\n';
        return 2;
    }

    // The web engine keeps its cache and data in the install folder, where cleaning reaches them.
    std::error_code ignored;
    web::setWebEngineDataFolder(qttext::pathToQString(std::filesystem::absolute(line->installFolder / "navigateur", ignored)));

    app::Startup startup(line->installFolder, [](const std::string& message) {
        auto& box = common::fmsgbox::instance();
        box.lemes = base::Text(message);
        box.Show();
    });
    startup.setInstanceLock(std::move(instanceLock));
    app::DesktopSession session;
    startup.setReadAhead([&] {
        // The font configuration has read the environment; the instance lock was taken.
        fontConfiguration.wait();
        sessionBus.settle(sessionBusConnection);
        session.readAhead(line->installFolder);
    });
    startup.setSplash([&] { session.showSplash(line->installFolder); });
    startup.setEngineStart([&](app::StartupState& state) { session.startEngine(state); });
    switch (startup.run()) {
    case app::StartupOutcome::Ready:
        session.showDesktop(startup.state());
        // For tests: QAROS_QUIT_AFTER_START ends the process once the desktop
        // shows, after writing the screen to the file QAROS_SCREENSHOT names.
        if (qEnvironmentVariableIsSet("QAROS_QUIT_AFTER_START")) {
            QTimer::singleShot(500, [] {
                if (const auto file = qEnvironmentVariable("QAROS_SCREENSHOT"); !file.isEmpty())
                    QGuiApplication::primaryScreen()->grabWindow(0).save(file);
                QCoreApplication::exit(0);
            });
        }
        return application.exec();
    case app::StartupOutcome::AlreadyRunning:
        return 0;
    case app::StartupOutcome::FolderNotWritable:
    case app::StartupOutcome::ScreenTooNarrow:
        return 1;
    }
    return 1;
}
