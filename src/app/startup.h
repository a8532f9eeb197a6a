#pragma once

// The start of Qaros, in its fixed order: a second instance of the user ends
// at once; an
// install folder that cannot be written and a screen narrower than 1280
// pixels are refused with a message; then the shared values get their start
// values and the install folder its folders, tables and settings files.

#include "app/startup_state.h"

#include <cstdint>
#include <ctime>
#include <filesystem>
#include <functional>
#include <future>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class QLockFile;

namespace app {

class SkeletonCopy;

// What start-up asks of the machine; tests give their own.
struct PlatformFacts {
    std::int32_t screenWidthPixels = 0;
    std::int32_t screenHeightPixels = 0;
    double twipsPerPixelX = 15;
    double twipsPerPixelY = 15;
    // Height kept by panels at the top or bottom edge of the screen.
    std::int32_t taskbarHeightPixels = 0;
    std::string systemLanguageName;
    std::string userName;
    std::optional<std::uint32_t> volumeSerial;
    std::time_t now = 0;
    // Empty when the name cannot be read.
    std::string hostName;
    std::string hostAddress;
};

// The facts of this machine: the primary screen, the locale, the user and
// the volume that holds installFolder.
PlatformFacts currentPlatformFacts(const std::filesystem::path& installFolder);

// Takes the user's instance lock on another thread, so that a start can begin
// it before the application connects to the display; the result is null
// while another instance holds the lock.
std::future<std::unique_ptr<QLockFile>> takeInstanceLockAhead();

enum class StartupOutcome {
    Ready,            // everything is prepared; the desktop comes next
    AlreadyRunning,   // another instance runs: end at once, silently
    FolderNotWritable,
    ScreenTooNarrow,
};

inline constexpr const char* FolderNotWritableMessage = "Veuillez lancer Qar OS en Mode Administrateur.";

// "Mode Video insuffisant : " and the width with a sign place, " -> (Min : 1280)".
std::string screenTooNarrowMessage(std::int32_t width);

class Startup {
public:
    using MessageSink = std::function<void(const std::string&)>;
    using FactsSource = std::function<PlatformFacts(const std::filesystem::path&)>;

    // showMessage shows a refusal modally and returns when it is closed.
    Startup(std::filesystem::path installFolder, MessageSink showMessage, FactsSource facts = currentPlatformFacts);
    ~Startup();
    Startup(const Startup&) = delete;
    Startup& operator=(const Startup&) = delete;

    StartupOutcome run();

    // The instance lock taken ahead (takeInstanceLockAhead), which run() waits
    // for in place of taking the lock itself.
    void setInstanceLock(std::future<std::unique_ptr<QLockFile>> lock) { m_instanceLockAhead = std::move(lock); }

    // Reads ahead what the splash takes of the install folder, once the screen
    // is accepted and before the folder's data folders and shipped files are made.
    void setReadAhead(std::function<void()> readAhead) { m_readAhead = std::move(readAhead); }

    // Shows the splash window once the screen is accepted, while the data
    // folders and shipped files are made on another thread, before the rest
    // of the install folder is prepared.
    void setSplash(std::function<void()> showSplash) { m_showSplash = std::move(showSplash); }

    // Loads the host window and resets the engine's run-time, once the
    // folders, tables and keyword file are ready and before the web server
    // files and media lists are prepared.
    void setEngineStart(std::function<void(StartupState&)> startEngine) { m_startEngine = std::move(startEngine); }

    const StartupState& state() const { return m_state; }
    StartupState& state() { return m_state; }

private:
    bool takeInstanceLock();
    bool installFolderWritable();
    void setStartValues(const PlatformFacts& facts);
    void prepareInstallFolder(const PlatformFacts& facts, std::shared_ptr<SkeletonCopy> skeletonCopy);

    std::filesystem::path m_installFolder;
    MessageSink m_showMessage;
    FactsSource m_facts;
    std::function<void()> m_readAhead;
    std::function<void()> m_showSplash;
    std::function<void(StartupState&)> m_startEngine;
    std::future<std::unique_ptr<QLockFile>> m_instanceLockAhead;
    std::unique_ptr<QLockFile> m_instanceLock;
    StartupState m_state;
};

}
