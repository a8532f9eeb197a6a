// The local web server: a real apache2 started as the user on a free
// loopback port, with the configuration start-up writes.

#include "web/local_web_server.h"
#include "web/script_web_server.h"

#include "base/replacing_file.h"
#include "base/web_config.h"
#include "common/internet_session.h"
#include "support/test_output.h"

#include <QTcpServer>
#include <QTest>

#include <csignal>

#include <gtest/gtest.h>

namespace {

namespace fs = std::filesystem;

int freeLoopbackPort()
{
    QTcpServer server;
    server.listen(QHostAddress::LocalHost);
    return server.serverPort();
}

// An install folder's "web" with the shipped configuration, as start-up writes it.
fs::path webFolder(const char* name)
{
    const fs::path install = qaros::test::scratchFolder(name);
    std::string conf;
    base::readWholeFile(fs::path(QAROS_SOURCE_DIR) / "resources" / "install" / "web" / "conf" / "httpd.dat", conf);
    fs::create_directories(install / "web" / "conf");
    fs::create_directories(install / "web" / "htdocs");
    base::writeWholeFile(install / "web" / "conf" / "httpd.conf", base::replaceInstallMarker(conf, install.string()));
    base::writeWholeFile(install / "web" / "htdocs" / "index.php", "<?php echo 6 * 7; ?>");
    return install / "web";
}

bool haveApache()
{
    return fs::exists("/usr/sbin/apache2");
}

TEST(LocalWebServer, ServesThePagesOfItsWebRootOnTheLoopbackAddress)
{
    if (!haveApache())
        GTEST_SKIP() << "apache2 is not installed";
    web::LocalWebServer server(webFolder("web-server"));
    const int port = freeLoopbackPort();
    server.setPort(port);
    ASSERT_TRUE(server.start());
    EXPECT_TRUE(server.running());
    EXPECT_TRUE(server.start()) << "a second start changes nothing";

    auto& session = common::TheInternetSession();
    ASSERT_TRUE(session.download(server.rootAddress()));
    EXPECT_EQ(session.downloadBuffer(), "42") << "PHP runs";

    std::string runConfiguration;
    base::readWholeFile(server.webFolder() / "run" / "httpd.conf", runConfiguration);
    EXPECT_NE(runConfiguration.find("Listen 127.0.0.1:" + std::to_string(port)), std::string::npos);
    EXPECT_EQ(runConfiguration.find("Listen 127.0.0.1:80\n"), std::string::npos);

    const std::string other = std::to_string(port == 65535 ? 1 : port + 1);
    EXPECT_TRUE(server.serves("http://localhost:" + std::to_string(port) + "/a-qar/index.php"));
    EXPECT_TRUE(server.serves("http://127.0.0.1:" + std::to_string(port) + "/"));
    EXPECT_FALSE(server.serves("http://127.0.0.1:" + other + "/"));
    EXPECT_FALSE(server.serves("http://example.org:" + std::to_string(port) + "/"));

    server.stop();
    EXPECT_FALSE(server.running());
    EXPECT_FALSE(fs::exists(server.webFolder() / "run" / "httpd.pid"));
    EXPECT_FALSE(session.download(server.rootAddress())) << "nothing answers any more";
    EXPECT_FALSE(server.serves("http://localhost:" + std::to_string(port) + "/"));
}

TEST(LocalWebServer, RunningProgramsStartAndStopTheSystemsOwnServer)
{
    web::LocalWebServer server(webFolder("web-server-script"));
    EXPECT_FALSE(web::ScriptWebServer(server, "/var/www").ownServer()) << "the machine's own server serves the pages";
    web::ScriptWebServer script(server, "");
    EXPECT_TRUE(script.ownServer());
    if (!haveApache())
        GTEST_SKIP() << "apache2 is not installed";
    server.setPort(freeLoopbackPort());
    script.start();
    EXPECT_TRUE(script.running());
    EXPECT_TRUE(common::TheInternetSession().download(server.rootAddress()));
    script.stop();
    EXPECT_FALSE(script.running());
    EXPECT_FALSE(server.running());
}

TEST(LocalWebServer, AStartThatCannotServeSaysWhyAndLeavesTheServerStopped)
{
    if (!haveApache())
        GTEST_SKIP() << "apache2 is not installed";
    // Another program listens on the port.
    QTcpServer other;
    ASSERT_TRUE(other.listen(QHostAddress::LocalHost));
    web::LocalWebServer taken(webFolder("web-server-taken"));
    taken.setPort(other.serverPort());
    EXPECT_FALSE(taken.start());
    EXPECT_EQ(taken.lastFailure(), web::LocalWebServer::StartFailure::PortTaken);
    EXPECT_FALSE(taken.running());

    // A configuration the server refuses: it ends at once.
    const fs::path broken = webFolder("web-server-broken");
    base::writeWholeFile(broken / "conf" / "httpd.conf", "ServerRoot \"" + broken.string() + "\"\nNoSuchDirective on\n");
    web::LocalWebServer ended(broken);
    ended.setPort(freeLoopbackPort());
    EXPECT_FALSE(ended.start());
    EXPECT_EQ(ended.lastFailure(), web::LocalWebServer::StartFailure::ServerEnded);
    EXPECT_FALSE(ended.running());

    // A server that has gone is no longer running.
    web::LocalWebServer server(webFolder("web-server-gone"));
    server.setPort(freeLoopbackPort());
    ASSERT_TRUE(server.start());
    EXPECT_EQ(server.lastFailure(), web::LocalWebServer::StartFailure::None);
    std::string pid;
    ASSERT_TRUE(base::readWholeFile(server.webFolder() / "run" / "httpd.pid", pid));
    ASSERT_EQ(::kill(std::stoi(pid), SIGTERM), 0);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !server.running(); }, 5000));
    EXPECT_FALSE(server.serves(server.rootAddress()));
}

TEST(LocalWebServer, WithoutAWebFolderOrConfigurationNothingStarts)
{
    web::LocalWebServer none;
    EXPECT_FALSE(none.start());
    EXPECT_EQ(none.lastFailure(), web::LocalWebServer::StartFailure::NoWebFolder);
    EXPECT_FALSE(none.running());
    none.stop();

    const fs::path install = qaros::test::scratchFolder("web-server-bare");
    fs::create_directories(install / "web");
    web::LocalWebServer bare(install / "web");
    EXPECT_FALSE(bare.start()) << "no configuration";
    EXPECT_FALSE(bare.running());
}

TEST(LocalWebServer, ThePortComesFromTheConfigurationUnlessSet)
{
    const fs::path web = webFolder("web-server-port");
    web::LocalWebServer server(web);
    EXPECT_EQ(server.port(), 80);
    EXPECT_EQ(server.rootAddress(), "http://localhost:80/");
    base::writeWholeFile(web / "conf" / "httpd.conf", "ServerRoot x\nListen 127.0.0.1:8081\n");
    EXPECT_EQ(server.port(), 8081);
    server.setPort(9000);
    EXPECT_EQ(server.port(), 9000);
}

}
