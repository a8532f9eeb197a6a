/*
 * Checks when a D-Bus session bus counts as out of reach and what the process environment looks
 * like after a connection attempt. A table of cases feeds the decision with made-up facts and a
 * scratch folder tree, without touching the real environment. The connection itself is tried in
 * child processes, which change their own environment and report through their exit code alone: 0
 * when everything held, 1 otherwise.
 */
#include "app/session_bus.h"

#include <QDBusConnection>
#include <QTemporaryDir>

#include <cstdlib>
#include <fstream>

#include <gtest/gtest.h>

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

void writeFile(const fs::path& file, bool runnable)
{
    std::ofstream(file) << "#!/bin/sh\n";
    // Permissions are set outright and not left to the umask, so the right to run is what tells
    // the two kinds of launcher apart.
    fs::permissions(file, runnable ? fs::perms::owner_all : fs::perms::owner_read | fs::perms::owner_write);
}

// A listening socket at the path, as a running bus leaves in the runtime folder.
class BusSocket {
public:
    explicit BusSocket(const fs::path& path)
        : m_socket(::socket(AF_UNIX, SOCK_STREAM, 0))
    {
        sockaddr_un address {};
        address.sun_family = AF_UNIX;
        // std::string::copy adds no terminator. The zeroed address and the one byte held back
        // supply it, and a path too long for the field is cut short.
        path.string().copy(address.sun_path, sizeof address.sun_path - 1);
        m_bound = ::bind(m_socket, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
    }
    // Closing does not remove the socket's file. In the test below, the scratch folder is declared
    // earlier and so is destroyed later, taking the file with it.
    ~BusSocket() { ::close(m_socket); }
    bool bound() const { return m_bound; }

private:
    int m_socket;
    bool m_bound = false;
};

TEST(SessionBus, IsOutOfReachOnlyWithoutAddressBusSocketOrLauncher)
{
    QTemporaryDir scratch;
    ASSERT_TRUE(scratch.isValid());
    const fs::path root = scratch.path().toStdString();
    // "path-a" stays empty, so the launcher in "path-b" is found only if the search goes on past
    // the first folder.
    for (const char* folder : { "empty", "runtime-socket", "runtime-file", "bin", "path-a", "path-b", "path-unrunnable" })
        fs::create_directory(root / folder);
    const BusSocket socket(root / "runtime-socket" / "bus");
    ASSERT_TRUE(socket.bound());
    writeFile(root / "runtime-file" / "bus", false);
    writeFile(root / "bin" / "dbus-launch", true);
    writeFile(root / "path-b" / "dbus-launch", true);
    writeFile(root / "path-unrunnable" / "dbus-launch", false);

    // The table below keeps bare pointers into these strings, so they need names and must live
    // until the loop has ended.
    const std::string empty = (root / "empty").string();
    const std::string socketFolder = (root / "runtime-socket").string();
    const std::string fileFolder = (root / "runtime-file").string();
    const std::string twoFolders = (root / "path-a").string() + ":" + (root / "path-b").string();
    const std::string unrunnable = (root / "path-unrunnable").string();
    struct Case {
        // A null address, runtime folder or search path stands for a variable that is not set.
        const char* what;
        const char* address;
        const char* runtimeFolder;
        const char* searchPath;
        fs::path launcherFolder;
        bool outOfReach;
    };
    const Case cases[] = {
        { "nothing to reach a bus with", nullptr, nullptr, nullptr, root / "empty", true },
        { "an address given", "unix:path=/nowhere", nullptr, nullptr, root / "empty", false },
        { "an empty address given", "", nullptr, nullptr, root / "empty", false },
        { "a bus in the runtime folder", nullptr, socketFolder.c_str(), empty.c_str(), root / "empty", false },
        { "a plain file in the runtime folder", nullptr, fileFolder.c_str(), empty.c_str(), root / "empty", true },
        { "the launcher in the library's own folder", nullptr, empty.c_str(), empty.c_str(), root / "bin", false },
        { "the launcher in the search path's second folder", nullptr, empty.c_str(), twoFolders.c_str(), root / "empty", false },
        { "a launcher that cannot run", nullptr, empty.c_str(), unrunnable.c_str(), root / "empty", true },
    };
    for (const auto& c : cases) {
        const app::SessionBusFacts facts { c.address, c.runtimeFolder, c.searchPath, c.launcherFolder };
        // The description is printed with a failure, as the loop would otherwise not show which
        // case it was.
        EXPECT_EQ(app::sessionBusOutOfReach(facts), c.outOfReach) << c.what;
    }
}

// Each runs in a process of its own: the bus library and Qt keep the session
// bus they found for the process's life.
[[noreturn]] void connectOutOfReach()
{
    QTemporaryDir scratch;
    ::unsetenv("DBUS_SESSION_BUS_ADDRESS");
    // The same empty folder serves as runtime folder, search path and launcher folder, so there is
    // neither a socket nor a launcher to find.
    const std::string folder = scratch.path().toStdString();
    app::SessionBus bus({ nullptr, folder.c_str(), folder.c_str(), folder });
    const bool standIn = std::getenv("DBUS_SESSION_BUS_ADDRESS") != nullptr;
    const auto connection = bus.connectAhead();
    bus.settle(connection);
    const bool restored = std::getenv("DBUS_SESSION_BUS_ADDRESS") == nullptr;
    const bool connected = QDBusConnection::sessionBus().isConnected();
    std::exit(standIn && restored && !connected ? 0 : 1);
}

[[noreturn]] void connectToAGivenAddress()
{
    QTemporaryDir scratch;
    // The address is well formed but nothing listens there, so the connection has to fail while
    // the variable stays set.
    const std::string address = "unix:path=" + scratch.filePath("no-bus").toStdString();
    ::setenv("DBUS_SESSION_BUS_ADDRESS", address.c_str(), 1);
    const std::string folder = scratch.path().toStdString();
    app::SessionBus bus({ address.c_str(), folder.c_str(), folder.c_str(), folder });
    const auto connection = bus.connectAhead();
    bus.settle(connection);
    // Waits for the attempt to end, so that the variable is read after anything the attempt might
    // have done to it.
    connection.wait();
    const char* after = std::getenv("DBUS_SESSION_BUS_ADDRESS");
    // The null check comes first because comparing a std::string with a null pointer is undefined.
    const bool kept = after && address == after;
    std::exit(kept && !QDBusConnection::sessionBus().isConnected() ? 0 : 1);
}

TEST(SessionBusDeathTest, OutOfReachFailsWithoutTheStandInAddressStaying)
{
    // In this style the child runs the test program afresh instead of going on from a fork, so it
    // inherits no threads and no bus connection from earlier tests.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(connectOutOfReach(), testing::ExitedWithCode(0), "");
}

TEST(SessionBusDeathTest, AGivenAddressIsLeftAsItIs)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(connectToAGivenAddress(), testing::ExitedWithCode(0), "");
}

}
