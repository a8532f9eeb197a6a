#include "base/server_port.h"

#include "base/replacing_file.h"
#include "support/test_output.h"

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

// A socket that listens on the loopback address at a port, closed at its end.
class Listener {
public:
    explicit Listener(int port)
        : m_socket(socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0))
    {
        sockaddr_in address {};
        address.sin_family = AF_INET;
        address.sin_port = htons(static_cast<std::uint16_t>(port));
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        m_listening = bind(m_socket, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0 && listen(m_socket, 1) == 0;
    }
    ~Listener() { close(m_socket); }
    Listener(const Listener&) = delete;
    Listener& operator=(const Listener&) = delete;

    bool listening() const { return m_listening; }

private:
    int m_socket;
    bool m_listening = false;
};

TEST(ServerPort, TheListenLineIsReadAndReplacedInPlace)
{
    const struct {
        const char* configuration;
        int port;
        const char* withPort9000;
    } cases[] = {
        { "ServerRoot x\r\nListen 127.0.0.1:80\r\nServerName localhost\r\n", 80,
            "ServerRoot x\r\nListen 127.0.0.1:9000\r\nServerName localhost\r\n" },
        { "  listen 8081\nA b\n", 8081, "Listen 127.0.0.1:9000\nA b\n" },
        { "Listen 127.0.0.1:8080\nListen 127.0.0.1:8443\nEnd\n", 8080, "Listen 127.0.0.1:9000\nEnd\n" },
        { "Listen 127.0.0.1:x\n", 0, "Listen 127.0.0.1:9000\n" },
        { "Listen 127.0.0.1:70000\n", 0, "Listen 127.0.0.1:9000\n" },
        { "# Listen 127.0.0.1:80\nListenBacklog 5\n", 0, "# Listen 127.0.0.1:80\nListenBacklog 5\nListen 127.0.0.1:9000\r\n" },
        { "ServerRoot x", 0, "ServerRoot x\r\nListen 127.0.0.1:9000\r\n" },
        { "", 0, "Listen 127.0.0.1:9000\r\n" },
    };
    for (const auto& c : cases) {
        EXPECT_EQ(base::listenPortOf(c.configuration), c.port) << c.configuration;
        EXPECT_EQ(base::withListenPort(c.configuration, 9000), c.withPort9000) << c.configuration;
    }
}

TEST(ServerPort, TheFirstFreePortPassesThoseTaken)
{
    const int first = base::firstFreeLoopbackPort(base::FirstUserPort);
    ASSERT_GE(first, base::FirstUserPort);
    EXPECT_EQ(base::loopbackPortState(first), base::PortState::Free);
    const Listener holder(first);
    ASSERT_TRUE(holder.listening());
    EXPECT_EQ(base::loopbackPortState(first), base::PortState::Taken);
    EXPECT_GT(base::firstFreeLoopbackPort(first), first);
    EXPECT_EQ(base::loopbackPortState(0), base::PortState::Forbidden);
    EXPECT_EQ(base::loopbackPortState(65536), base::PortState::Forbidden);
}

TEST(ServerPort, APortBelow1024IsForbiddenToAUserWhoIsNotRoot)
{
    if (geteuid() == 0)
        GTEST_SKIP() << "root may open any port";
    EXPECT_EQ(base::loopbackPortState(80), base::PortState::Forbidden);
}

TEST(ServerPort, TheSettingIsTheConfigurationsListenLine)
{
    const fs::path web = qaros::test::scratchFolder("server-port-setting") / "web";
    EXPECT_EQ(base::configuredPort(web), 0);
    EXPECT_FALSE(base::setConfiguredPort(web, 9000)) << "no configuration to keep it";
    fs::create_directories(web / "conf");
    ASSERT_TRUE(base::writeWholeFile(web / "conf" / "httpd.conf", "ServerRoot x\r\nListen 127.0.0.1:8080\r\n"));
    EXPECT_EQ(base::configuredPort(web), 8080);
    ASSERT_TRUE(base::setConfiguredPort(web, 9000));
    EXPECT_EQ(base::configuredPort(web), 9000);
    std::string bytes;
    ASSERT_TRUE(base::readWholeFile(web / "conf" / "httpd.conf", bytes));
    EXPECT_EQ(bytes, "ServerRoot x\r\nListen 127.0.0.1:9000\r\n");
}

}
