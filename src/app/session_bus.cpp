#include "app/session_bus.h"

#include <QDBusConnection>

#include <cstdlib>
#include <string_view>
#include <utility>

#include <sys/stat.h>
#include <unistd.h>

namespace app {

namespace {

constexpr const char* AddressVariable = "DBUS_SESSION_BUS_ADDRESS";
// An address of no transport: the library refuses it without trying anything.
constexpr const char* StandInAddress = "disabled:";
constexpr const char* Launcher = "dbus-launch";

// stat follows links, so a link to a program counts; S_ISREG shuts out folders, which can pass
// X_OK too.
bool executable(const std::filesystem::path& file)
{
    struct stat status {};
    return ::stat(file.c_str(), &status) == 0 && S_ISREG(status.st_mode) && ::access(file.c_str(), X_OK) == 0;
}

bool launcherInstalled(const SessionBusFacts& facts)
{
    if (executable(facts.launcherFolder / Launcher))
        return true;
    if (!facts.searchPath)
        return false;
    std::string_view path = facts.searchPath;
    while (true) {
        const auto end = path.find(':');
        // An empty entry stands for the current folder: "/usr/bin::/bin" is tried as "/usr/bin",
        // "." and "/bin".
        const auto folder = path.substr(0, end);
        if (executable(std::filesystem::path(folder.empty() ? "." : folder) / Launcher))
            return true;
        if (end == std::string_view::npos)
            return false;
        path.remove_prefix(end + 1);
    }
}

}

bool sessionBusOutOfReach(const SessionBusFacts& facts)
{
    // A variable that is set, even to nothing, is left as it is.
    if (facts.address)
        return false;
    if (facts.runtimeFolder && *facts.runtimeFolder) {
        struct stat status {};
        const auto bus = std::filesystem::path(facts.runtimeFolder) / "bus";
        if (::stat(bus.c_str(), &status) == 0 && S_ISSOCK(status.st_mode))
            return false;
    }
    return !launcherInstalled(facts);
}

SessionBusFacts currentSessionBusFacts()
{
    SessionBusFacts facts;
    facts.address = std::getenv(AddressVariable);
    facts.runtimeFolder = std::getenv("XDG_RUNTIME_DIR");
    facts.searchPath = std::getenv("PATH");
    return facts;
}

SessionBus::SessionBus(const SessionBusFacts& facts)
    : m_standInAddress(sessionBusOutOfReach(facts))
{
    if (m_standInAddress)
        qputenv(AddressVariable, StandInAddress);
}

SessionBus::~SessionBus()
{
    takeBackStandIn();
}

std::future<void> SessionBus::connectAhead() const
{
    return std::async(std::launch::async, [] { QDBusConnection::sessionBus(); });
}

void SessionBus::settle(const std::future<void>& connection)
{
    if (!m_standInAddress)
        return;
    // The library keeps the address it read.
    if (connection.valid())
        connection.wait();
    takeBackStandIn();
}

void SessionBus::takeBackStandIn()
{
    // The exchange makes a second call do nothing, so an address set after the first is not
    // removed.
    if (std::exchange(m_standInAddress, false))
        qunsetenv(AddressVariable);
}

}
