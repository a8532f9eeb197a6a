/*
 * Carries the session from the first read-ahead to the desktop on the screen. Files are read and
 * memory is faulted in on other threads, whose futures stay in members because the destructor of
 * an async future would wait for its task. startEngine fills the process-wide settings and builds
 * Parts; showDesktop builds the window over them, hands it the wallpaper future and gives the
 * splash to a watch that finishes the work after the first paint. Several callbacks hold
 * references to the StartupState, so it has to outlive the session.
 */
#include "app/desktop_start.h"
#include "app/backing_store.h"
#include "app/paint_threads.h"
#include "app/skeleton.h"
#include "app/start_trace.h"
#include "base/install_folder.h"

#include "kiv/engine/engine.h"
#include "kiv/engine/system_host.h"
#include "kiv/statements/engine_statements.h"

#include "common/browser_caches.h"
#include "common/colour_chooser.h"
#include "common/host_window.h"
#include "common/internet_session.h"
#include "common/message_box.h"
#include "common/print_preview.h"
#include "common/user_messages.h"
#include "common/window_shape.h"
#include "controls/klbtab.h"
#include "desktop/desktop_window.h"
#include "desktop/run_window_runner.h"
#include "desktop/splash_window.h"
#include "desktop/wallpaper.h"
#include "editor/editor_dialogs.h"
#include "editor/program_editor_panel.h"
#include "editor/program_engine.h"
#include "filemanager/file_manager.h"
#include "filemanager/picture_library.h"
#include "filemanager/video_library.h"
#include "gadget/gadget_window.h"
#include "help/help_viewer.h"
#include "runwindow/engine_link.h"
#include "runwindow/restricted_stop.h"
#include "runwindow/statements/network/network_statements.h"
#include "tablebuilder/table_builder.h"
#include "workshop/instruction_help_editor.h"
#include "workshop/translation_editor.h"
#include "web/local_web_server.h"
#include "web/preview_window.h"
#include "web/script_web_server.h"

#include <QApplication>
#include <QDate>
#include <QCursor>
#include <QLabel>
#include <QScreen>
#include <QTimer>

#include <cmath>
#include <utility>

namespace app {

namespace {

// Once the wallpaper's first paint is on the screen: traces it, then destroys the hidden
// splash, copies the shipped files held back, flushes the start's copies to the disc and
// builds the hidden panels.
class FirstFrameWatch : public QObject {
public:
    // The window is the parent, so the watch goes with it if no paint ever comes, and the splash
    // it owns goes too.
    FirstFrameWatch(desktop::DesktopWindow& window, std::shared_ptr<SkeletonCopy> skeletonCopy, std::unique_ptr<desktop::SplashWindow> splash)
        : QObject(&window)
        , m_window(window)
        , m_skeletonCopy(std::move(skeletonCopy))
        , m_splash(std::move(splash))
    {
    }

    // The filter sees the paint before the widget does, so nothing can be done here yet; the zero
    // timer puts the work off until the event loop turns again, after the paint.
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint) {
            // Removed on the first paint, so a second paint cannot queue the work twice.
            watched->removeEventFilter(this);
            QTimer::singleShot(0, this, [this] {
                traceStart("first frame");
                m_splash.reset();
                if (m_skeletonCopy)
                    m_skeletonCopy->flushInBackground();
                m_window.buildHiddenPanels();
                traceStart("hidden panels built");
                // This lambda runs on behalf of the watch, so its deletion is left to the event
                // loop.
                deleteLater();
            });
        }
        // The paint is only observed: true would keep it from the widget.
        return false;
    }

private:
    desktop::DesktopWindow& m_window;
    std::shared_ptr<SkeletonCopy> m_skeletonCopy;
    std::unique_ptr<desktop::SplashWindow> m_splash;
};

}

// Member order is lifetime order: the engine holds the host's address, programs and runner are
// built on the engine, and the window comes last so that it is destroyed before what it was given.
struct DesktopSession::Parts {
    Parts(StartupState& state)
        : host(state.languageTexts, state.settings, &state.keywordTable)
        , engine(&host)
        , programs(engine, state.keywordTable)
        , runner(engine, { state.installFolder.root() / "tarvel", state.installFolder.root() })
        , webServer(web::TheLocalWebServer(), state.iisWebRoot)
    {
    }

    kiv::SystemHost host;
    base::SessionControl session;
    kiv::Engine engine;
    editor::CompilerEngine programs;
    desktop::RunWindowRunner runner;
    web::ScriptWebServer webServer;
    editor::SystemDialogs dialogs;
    std::unique_ptr<desktop::DesktopWindow> window;
};

DesktopSession::DesktopSession() = default;
// The body runs before the members are destroyed, so the preview callback, which refers to the
// window, is cleared while the window still exists.
DesktopSession::~DesktopSession()
{
    // The preview shows over the desktop window, which goes with the session.
    runwindow::setWebPreview({});
    web::TheLocalWebServer().stop();
}

void DesktopSession::readAhead(const std::filesystem::path& installFolder)
{
    // showSplash calls this again, so the flag lets one call through; a second would start the
    // paint threads anew.
    if (std::exchange(m_readAhead, true))
        return;
    // Before the threads that load picture plugins: a thread's start waits while a library loads.
    m_paintThreads = startPaintThreads();
    common::frmTol::readPicturesAhead();
    // Order matters: a wallpaper found in the folder makes m_wallpaper valid, and the shipped one
    // is then left alone.
    readWallpaperAhead(installFolder);
    readShippedWallpaperAhead(installFolder);
    // Before the folder has its own animation (a first start), the shipped one plays.
    std::error_code error;
    // A failed check counts as absent, as the error_code form returns false instead of throwing.
    if (!std::filesystem::exists(installFolder / "ani3.gif", error))
        m_splashAnimation = QStringLiteral(":/skeleton/ani3.gif");
}

void DesktopSession::showSplash(const std::filesystem::path& installFolder)
{
    readAhead(installFolder);
    // Pushed on Qt's cursor stack; showDesktop pops it.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    m_splash = std::make_unique<desktop::SplashWindow>(installFolder, m_splashAnimation);
    // Comes before show, as it makes the native window and the pages that the first paint will
    // fill.
    m_splashFaultIn = faultInBackingStore(*m_splash);
    m_splash->show();
    QCoreApplication::processEvents();
}

void DesktopSession::readShippedWallpaperAhead(const std::filesystem::path& installFolder)
{
    // With no wallpaper in any letter case, the start copies the shipped one there: it is read meanwhile.
    std::error_code error;
    const auto found = base::InstallFolder(installFolder).find("fond.jpg");
    if (m_wallpaper.valid() || !found || std::filesystem::exists(*found, error))
        return;
    m_wallpaper = std::async(std::launch::async, [] { return desktop::readWallpaperPicture(QStringLiteral(":/skeleton/fond.jpg")); }).share();
    // startEngine checks this flag, since the picture read here is right only if the copy really
    // arrives.
    m_wallpaperShipped = true;
}

void DesktopSession::readWallpaperAhead(const std::filesystem::path& installFolder)
{
    // Read once it is there (a first start copies it after the splash shows);
    // nothing before the desktop changes it.
    std::error_code error;
    // valid() keeps this to one read: startEngine calls it again, and a future from the first call
    // is kept.
    if (!m_wallpaper.valid() && std::filesystem::exists(installFolder / "fond.jpg", error))
        m_wallpaper = std::async(std::launch::async, desktop::readWallpaper, installFolder).share();
}

void DesktopSession::startEngine(StartupState& state)
{
    // The shipped wallpaper stands only where the start's copy of it is there.
    std::error_code error;
    // If the copy is missing, the future is emptied, which waits for an unfinished read; the call
    // below then finds no fond.jpg either, and the desktop gets an empty future.
    if (m_wallpaperShipped && !std::filesystem::exists(state.installFolder.root() / "fond.jpg", error))
        m_wallpaper = {};
    m_wallpaperShipped = false;
    readWallpaperAhead(state.installFolder.root());
    common::LanguageTexts() = state.languageTexts;
    common::TheBrowserCaches() = { state.cacheList.folders, state.cacheList.cleanEnabled, state.installDriveRoot };
    common::HostWindowEnabled = 1;
    common::VersionTitle = state.versionTitle;
    common::WindowTitle = "QAR OS ZEZIV - " + std::to_string(QDate::currentDate().year());
    common::Frmcoul::instance().installFolder = state.installFolder.root();
    common::Frmcoul::instance().memory = state.colourMemory;
    common::Frmimp::instance().skinPictureFolder = state.installFolder.root() / "tarvel";
    common::frmTol::instance();
    controls::KLBTab::refusalPresenter() = [](QWidget*, const std::string& text) {
        auto& box = common::fmsgbox::instance();
        box.lemes = base::Text(text);
        box.Show();
    };
    QCoreApplication::processEvents();
    traceStart("host window");

    m_parts = std::make_unique<Parts>(state);
    m_parts->host.setNotAllowedNotice(runwindow::tellScriptNotAllowed);
    m_parts->host.setCurrentDesktopFolder(&state.currentDesktopFolder);
    // A log-off ends every event loop without the desktop's quit question, as a signal does.
    m_parts->session.setLogOffHandler([] { QCoreApplication::exit(0); });
    m_parts->host.setSessionControl(&m_parts->session);
    // The state is captured by reference, so each call reports the values of that moment; the
    // taskbar is likewise measured anew.
    m_parts->host.setScreenFacts([&state] {
        const common::TaskbarRect bar = common::GetTaskbarRect();
        kiv::EngineHost::ScreenFacts facts;
        facts.taskbarEdge = bar.Edge;
        facts.taskbarLeft = bar.Left;
        facts.taskbarTop = bar.Top;
        facts.taskbarWidth = bar.Width;
        facts.taskbarHeight = bar.Height;
        facts.desktopAboveTaskbar = state.desktopWindowHeight <= state.desktopHeightTwips;
        // Twips become pixels by rounding: 28800 twips at 15 per pixel give 1920. The floor of 1
        // keeps a zero divisor out.
        facts.screenWidthPixels = static_cast<int>(std::nearbyint(static_cast<double>(state.screenWidthTwips) / std::max(1, state.screenTwipsPerPixelX)));
        facts.desktopHeightPixels = static_cast<int>(std::nearbyint(static_cast<double>(state.desktopWindowHeight) / std::max(1, state.screenTwipsPerPixelY)));
        return facts;
    });
    auto& engine = m_parts->engine;
    std::error_code absoluteError;
    // An absolute path keeps its meaning if the current folder changes later.
    engine.InstallFolder = std::filesystem::absolute(state.installFolder.root(), absoluteError);
    engine.Downloads = &common::TheInternetSession();
    engine.WebServer = &m_parts->webServer;
    kiv::registerEngineStatements(engine);
    runwindow::registerRunWindowStatements(engine);
    // Raised before InitRuntime, so that a reset that ends inside the call is seen; the loop below
    // runs events until the flag drops.
    engine.EngineResetBusy = 1;
    engine.InitRuntime();
    do
        QCoreApplication::processEvents();
    while (engine.EngineResetBusy);
    traceStart("engine run-time");
}

void DesktopSession::showDesktop(StartupState& state)
{
    if (!m_parts)
        startEngine(state);
    // Start-up has prepared the server's files after the engine started.
    if (!state.localWebFolder.empty())
        web::TheLocalWebServer().setWebFolder(state.installFolder.root() / "web");
    web::TheLocalWebServer().setServerProgram(state.settings.webServerProgram);
    QCoreApplication::processEvents();
    // The window gets the addresses of the current folder, the keyword table and RestrictedMode,
    // so it can see later changes; moving the future leaves m_wallpaper empty.
    desktop::DesktopContext context { state.installFolder.root(), &state.currentDesktopFolder, &state.keywordTable, state.iisWebRoot, {},
        state.machineId.empty() ? state.settings.defaultDocumentKey : state.machineId, state.screenHeightTwips, state.desktopHeightTwips,
        &m_parts->engine.RestrictedMode, std::move(m_wallpaper) };
    m_parts->window = std::make_unique<desktop::DesktopWindow>(std::move(context), m_parts->programs, m_parts->dialogs);
    auto& window = *m_parts->window;
    window.setRunner(&m_parts->runner);
    // toolWindows dereferences m_parts->window, so the window must be stored there first.
    desktop::DesktopTools tools = toolWindows(state);
    tools.translationEditor = [&state] {
        workshop::Frmlocal editor(state.installFolder.root(), state.systemLanguageName);
        editor.showModal();
        return static_cast<int>(editor.resultat);
    };
    tools.statementEditor = [&state] {
        workshop::Frmlocal1 editor(state.installFolder.root(), state.keywordTable);
        editor.showModal();
        return static_cast<int>(editor.resultat);
    };
    window.setTools(std::move(tools));
    // The table builder's preview covers the main window.
    tablebuilder::Frmtb1::instance().services.preview = [&window](const std::string& address) {
        web::PreviewWindow preview(&window);
        preview.adresse = base::Text(address);
        // Pixels to twips at 15 each: a window 1280 wide gives 19200.
        preview.lg = window.width() * 15;
        preview.ht = window.height() * 15;
        preview.load();
        preview.exec();
    };
    // RESEAU F shows its page in the same preview window, where the program places it.
    runwindow::setWebPreview([&window](const runwindow::WebPreviewRequest& request) {
        web::PreviewWindow preview(&window);
        preview.adresse = base::Text(request.address);
        preview.Px = request.left;
        preview.py = request.top;
        preview.lg = request.width;
        preview.ht = request.height;
        preview.load();
        preview.exec();
    });
    m_parts->runner.setLookTools({ [&window] { window.openBrowser(true); }, [&window] { window.openImageEditor(); }, {} });
    // Set before the geometry and the backing store, since a flag change can remake the native
    // window.
    window.setWindowFlag(Qt::FramelessWindowHint);
    traceStart("desktop built");
    // The window takes the screen as its load does, and the memory of its first paint is
    // made ready while the load runs.
    if (const auto* screen = QGuiApplication::primaryScreen())
        window.setGeometry(screen->geometry());
    // The store takes the window's size, so the geometry is set first.
    m_backingStoreFaultIn = faultInBackingStore(window);
    window.load();
    traceStart("desktop loaded");
    // The splash goes before it paints again; its window is destroyed after the desktop's first frame.
    if (m_splash) {
        // The other thread may still be touching the splash's pages, so hiding has to wait for it.
        if (m_splashFaultIn.valid())
            m_splashFaultIn.wait();
        m_splash->hide();
    }
    // Without a wallpaper widget, the window's own paint counts as the first frame.
    QWidget* frame = window.wallpaper() ? static_cast<QWidget*>(window.wallpaper()) : &window;
    // The watch takes the splash over, so splashShown is false from here on.
    frame->installEventFilter(new FirstFrameWatch(window, state.skeletonCopy, std::move(m_splash)));
    QCoreApplication::processEvents();
    QApplication::restoreOverrideCursor();
    window.show();
    traceStart("desktop shown");
    QCoreApplication::processEvents();
    QObject::connect(&window, &desktop::DesktopWindow::quitConfirmed, [] { QCoreApplication::quit(); });
}

desktop::DesktopTools DesktopSession::toolWindows(StartupState& state)
{
    auto& window = *m_parts->window;
    const std::filesystem::path installFolder = state.installFolder.root();
    // Copied into several tools, but its pointers still lead to the session's and the state's
    // objects, which must outlive the tools.
    const launcher::LaunchContext launch { &m_parts->programs, &m_parts->runner, &state.keywordTable, &state.currentDesktopFolder,
        &m_parts->engine.RestrictedMode, [&window] { window.editorPanel().razlpa0(); } };
    // Worked out when a tool opens, so it follows the panel's present place: left 300 and width
    // 15000 become 20 and 1000 pixels, and mapToGlobal then moves the corner to screen
    // coordinates.
    auto workArea = [&window] {
        const auto& panel = window.layout().panel;
        constexpr int twips = 15;
        return QRect(window.mapToGlobal(QPoint(panel.left / twips, panel.top / twips)), QSize(panel.width / twips, panel.height / twips));
    };
    auto documentation = [&window, installFolder, workArea] {
        help::HelpViewer viewer({ installFolder, {}, workArea() }, &window);
        viewer.exec();
    };
    desktop::DesktopTools tools;
    tools.gadgetWindow = [installFolder, launch, documentation] { gadget::showGadgetWindow({ installFolder, launch, documentation }); };
    tools.fileManager = [installFolder, launch, documentation, workArea] {
        filemanager::FileManagerServices services;
        services.installFolder = installFolder;
        services.workArea = workArea();
        services.launch = launch;
        services.showDocumentation = documentation;
        filemanager::showFileManager(std::move(services));
    };
    tools.videoLibrary = [installFolder, documentation] {
        filemanager::LibraryServices services;
        services.installFolder = installFolder;
        services.showDocumentation = documentation;
        filemanager::showVideoLibrary(std::move(services));
    };
    tools.pictureLibrary = [installFolder] {
        filemanager::LibraryServices services;
        services.installFolder = installFolder;
        filemanager::showPictureLibrary(std::move(services));
    };
    return tools;
}

desktop::DesktopWindow* DesktopSession::window() const
{
    // Null until showDesktop builds it, even after startEngine has made Parts.
    return m_parts ? m_parts->window.get() : nullptr;
}

}
