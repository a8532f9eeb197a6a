/*
 * Runs the start as a chain of checks that can each end it, then fills the shared StartupState.
 * run() takes the instance lock, makes sure of the folder, gathers the machine's facts and checks
 * the screen width. Past these it launches the copy of the shipped files, shows the splash, joins
 * the copy and hands its result to prepareInstallFolder(), which loads the tables and settings in
 * an order where later steps use earlier ones. setStartValues() replaces the whole state, so
 * values set before it are lost.
 */
#include "app/startup.h"

#include "app/skeleton.h"
#include "app/start_trace.h"
#include "base/data_folders.h"
#include "base/file_operations.h"
#include "base/path_checks.h"
#include "base/replacing_file.h"
#include "base/system_facts.h"
#include "base/text.h"
#include "base/web_config.h"
#include "qttext/qt_text.h"

#include <QDir>
#include <QLockFile>

#include <cmath>
#include <cstdlib>
#include <future>
#include <system_error>

#include <unistd.h>

namespace app {

namespace fs = std::filesystem;

namespace {

fs::path instanceLockFile()
{
    // One instance per user: the user's runtime folder, else a folder of the
    // user's own in the temporary folder.
    if (const char* runtime = std::getenv("XDG_RUNTIME_DIR"); runtime && *runtime == '/')
        return fs::path(runtime) / "qaros.lock";
    // The user's number keeps users who share a temporary folder apart: user 1000 gets
    // qaros-1000/qaros.lock.
    return qttext::pathFromQString(QDir::tempPath()) / ("qaros-" + std::to_string(getuid())) / "qaros.lock";
}

fs::path normalFolder(const fs::path& folder)
{
    std::error_code error;
    auto path = fs::absolute(folder, error).lexically_normal();
    // A closing slash leaves an empty last part, which is dropped: "/opt/qaros/" becomes
    // "/opt/qaros". The root "/" has no relative part and stays as it is.
    if (!path.has_filename() && path.has_relative_path())
        path = path.parent_path();
    return path;
}

fs::path userCacheFolder()
{
    // A relative value is passed over, as an unset one is; without a home folder the result is
    // "/.cache".
    if (const char* cache = std::getenv("XDG_CACHE_HOME"); cache && *cache == '/')
        return cache;
    const char* home = std::getenv("HOME");
    return fs::path(home && *home ? home : "/") / ".cache";
}

std::string yearOf(std::time_t now)
{
    std::tm local {};
    localtime_r(&now, &local);
    return std::to_string(local.tm_year + 1900);
}

std::unique_ptr<QLockFile> lockInstance()
{
    const auto file = instanceLockFile();
    std::error_code error;
    fs::create_directories(file.parent_path(), error);
    auto lock = std::make_unique<QLockFile>(qttext::pathToQString(file));
    // Zero means that age alone never makes a lock stale, so an instance that runs for days keeps
    // its own.
    lock->setStaleLockTime(0);
    if (!lock->tryLock(0))
        return nullptr;
    return lock;
}

}

std::string screenTooNarrowMessage(std::int32_t width)
{
    // A minus sign takes the place of the leading space: 1024 is shown as " 1024", -1 as "-1".
    const auto number = width < 0 ? std::to_string(width) : " " + std::to_string(width);
    return "Mode Video insuffisant : " + number + " -> (Min : 1280)";
}

Startup::Startup(fs::path installFolder, MessageSink showMessage, FactsSource facts)
    : m_installFolder(normalFolder(installFolder))
    , m_showMessage(std::move(showMessage))
    , m_facts(std::move(facts))
{
}

Startup::~Startup() = default;

std::future<std::unique_ptr<QLockFile>> takeInstanceLockAhead()
{
    // The async policy starts the thread at once; a deferred call would take the lock only when
    // the result is asked for.
    return std::async(std::launch::async, lockInstance);
}

bool Startup::takeInstanceLock()
{
    // get() waits for the attempt made ahead and leaves the future invalid. The member then holds
    // the lock for as long as this object lives.
    m_instanceLock = m_instanceLockAhead.valid() ? m_instanceLockAhead.get() : lockInstance();
    return m_instanceLock != nullptr;
}

bool Startup::installFolderWritable()
{
    std::error_code error;
    fs::create_directories(m_installFolder, error);
    // A failure to create the folder shows here, as no folder is found. Making files in a folder
    // needs both the write and the search permission.
    return fs::is_directory(m_installFolder, error) && access(m_installFolder.c_str(), W_OK | X_OK) == 0;
}

void Startup::setStartValues(const PlatformFacts& facts)
{
    auto& s = m_state;
    s = StartupState();
    s.installFolder = base::InstallFolder(m_installFolder);
    s.windowTitle = "QAR OS ZEZIV - " + yearOf(facts.now);
    s.pi = 4 * std::atan(1.0);
    s.screenTwipsPerPixelX = static_cast<std::int32_t>(std::nearbyint(facts.twipsPerPixelX));
    s.screenTwipsPerPixelY = static_cast<std::int32_t>(std::nearbyint(facts.twipsPerPixelY));
    s.screenWidthPixels = facts.screenWidthPixels;
    s.screenHeightPixels = facts.screenHeightPixels;
}

void Startup::prepareInstallFolder(const PlatformFacts& facts, std::shared_ptr<SkeletonCopy> skeletonCopy)
{
    auto& s = m_state;
    const auto& folder = s.installFolder;

    s.runWindowLoaded = 0;
    s.desktopTop = 0;
    s.desktopLeft = 0;
    // The product uses the unrounded factor: at 14.4 twips per pixel, 1920 pixels give 27648
    // twips, where the rounded 14 would give 26880.
    s.screenWidthTwips = static_cast<std::int32_t>(std::nearbyint(facts.screenWidthPixels * facts.twipsPerPixelX));
    s.screenHeightTwips = static_cast<std::int32_t>(std::nearbyint(facts.screenHeightPixels * facts.twipsPerPixelY));
    s.desktopHeightTwips = base::desktopHeightTwips(s.screenHeightTwips, facts.taskbarHeightPixels, facts.twipsPerPixelY, s.windowsVersionCode);
    s.desktopWindowHeight = s.screenHeightTwips;

    s.installDriveRoot = base::driveRootOf(m_installFolder);
    s.iisWebRoot = base::iisWebRoot(folder, s.installDriveRoot);

    s.skeletonCopy = std::move(skeletonCopy);
    traceStart("data folders and skeleton");
    s.currentDesktopFolder = "projets";
    s.systemLanguageName = facts.systemLanguageName;
    auto& writes = s.skeletonCopy->startWrites();
    s.languageTexts.load(folder, s.systemLanguageName, writes);
    traceStart("language texts");

    s.settings = base::loadSystemSettings(folder);
    s.windowsUserName = facts.userName.empty() ? "Inconnu" : facts.userName;
    // The settings must be loaded by now, since they supply the fallback for a volume without a
    // serial number.
    s.machineId = base::machineIdOf(facts.volumeSerial, s.settings.fallbackMachineId);
    s.windowsUserName = base::trimBlanks(base::TextView(s.windowsUserName)).bytes();

    s.keywordTable = base::KeywordTable();
    s.cacheList = base::readCacheList(folder);
    s.colourMemory.clear(0);
    if (!facts.hostName.empty()) {
        s.hostName = facts.hostName;
        s.hostAddress = base::trimBlanks(base::TextView(facts.hostAddress)).bytes();
        s.intranetAddress = "http://" + base::trimBlanks(base::TextView(facts.hostName)).bytes();
    }
    s.keywordTable.loadOrCreate(*folder.path("kiv.dat"), writes);
    if (const auto colours = folder.find("couleur.dat"); colours && base::pathExists(*colours))
        s.colourMemory.read(*colours);
    base::createFolderIfMissing(folder, "temp");
    traceStart("settings, keywords and colours");
    // The engine gets the state with its settings, keywords and colours loaded; the web fields
    // below are not set yet.
    if (m_startEngine)
        m_startEngine(s);
    traceStart("engine");

    s.webServerRunning = 0;
    s.localWebFolder = base::prepareWebServerFiles(folder, s.iisWebRoot, writes);
    traceStart("web server files");
    base::createMediaFolderLists(folder, writes);
    traceStart("media lists");
}

StartupOutcome Startup::run()
{
    traceStart("start");
    if (!takeInstanceLock())
        return StartupOutcome::AlreadyRunning;
    if (!installFolderWritable()) {
        m_showMessage(FolderNotWritableMessage);
        return StartupOutcome::FolderNotWritable;
    }
    base::setDeletableRoots({ m_installFolder, userCacheFolder() });

    const auto facts = m_facts(m_installFolder);
    setStartValues(facts);
    // A width of exactly 1280 is accepted. A refusal here comes before the splash and before the
    // shipped files are copied.
    if (facts.screenWidthPixels < 1280) {
        m_showMessage(screenTooNarrowMessage(facts.screenWidthPixels));
        return StartupOutcome::ScreenTooNarrow;
    }
    // Set after setStartValues(), which resets the state, and before prepareInstallFolder(), which
    // computes the desktop height from it.
    m_state.windowsVersionCode = base::WindowsVersionCode;
    traceStart("screen accepted");
    if (m_readAhead)
        m_readAhead();
    // The language file's folder and the shipped files are made while the splash shows: they leave the
    // files present as they are, and what the splash takes of the folder is read ahead. A start
    // that copies every file again replaces files the splash reads, so it copies after the splash.
    const auto launch = SkeletonCopy::pendingIn(m_installFolder) ? std::launch::deferred : std::launch::async;
    // Before anything is written: the work files of writes a kill or a crash interrupted go.
    auto skeletonCopy = std::async(launch, [folder = m_state.installFolder] {
        // The task works on its own copy of the install folder, so it does not touch m_state while
        // the splash shows on the calling thread.
        base::removeInterruptedWrites(folder.root());
        // The language file's; the other data folders are made once the desktop's first frame shows.
        base::createFolderIfMissing(folder, "local");
        return std::make_shared<SkeletonCopy>(folder, listShippedFiles());
    });
    if (m_showSplash)
        m_showSplash();
    traceStart("splash");
    // get() waits for the copying thread or, when the copy was deferred, runs it here on the
    // calling thread. An exception thrown by the copy comes out here too.
    prepareInstallFolder(facts, skeletonCopy.get());
    return StartupOutcome::Ready;
}

}
