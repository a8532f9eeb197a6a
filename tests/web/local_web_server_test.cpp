// The local web server: a real apache2 started as the user on a free
// loopback port, with the configuration start-up writes.

// The engine's headers come before Qt's: they use a namespace named like a Qt keyword.
#include "program_run.h"

#include "web/local_web_server.h"
#include "web/script_web_server.h"

#include "base/replacing_file.h"
#include "base/server_port.h"
#include "base/install_folder.h"
#include "base/start_writes.h"
#include "base/text_encoding.h"
#include "base/web_config.h"
#include "common/internet_session.h"
#include "support/accented_names.h"
#include "support/event_wait.h"
#include "support/test_output.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QTcpServer>
#include <QTest>

#include <csignal>

#include <gtest/gtest.h>

namespace {

namespace fs = std::filesystem;

// Listening without naming a port lets the system pick a free one. The socket closes on return, so
// nothing reserves the number: callers write it to the configuration shortly before they start the
// server.
int freeLoopbackPort()
{
    QTcpServer server;
    server.listen(QHostAddress::LocalHost);
    return server.serverPort();
}

// An install folder's "web" with the shipped configuration, as start-up writes it.
fs::path webFolder(const char* name)
{
    // The templates are filled in as for a real install: the marker inside them is replaced by the
    // scratch folder's path.
    const fs::path install = qaros::test::scratchFolder(name);
    std::string conf;
    base::readWholeFile(fs::path(QAROS_SOURCE_DIR) / "resources" / "install" / "web" / "conf" / "httpd.dat", conf);
    fs::create_directories(install / "web" / "conf");
    fs::create_directories(install / "web" / "htdocs");
    base::writeWholeFile(install / "web" / "conf" / "httpd.conf", base::replaceInstallMarker(conf, install.string()));
    std::string php;
    base::readWholeFile(fs::path(QAROS_SOURCE_DIR) / "resources" / "install" / "web" / "php" / "php.dat", php);
    fs::create_directories(install / "web" / "php");
    base::writeWholeFile(install / "web" / "php" / "php.ini", base::replaceInstallMarker(php, install.string()));
    // The page computes its answer, so a body of "42" shows that PHP ran; a server sending the
    // source would give other bytes.
    base::writeWholeFile(install / "web" / "htdocs" / "index.php", "<?php echo 6 * 7; ?>");
    return install / "web";
}

// What one request brought back, copied out of the reply. A request that got no HTTP answer leaves
// the status at 0.
struct Answer {
    QByteArray contentType;
    QByteArray body;
    int status = 0;
};

// Fetches one address and waits for it by running the event loop, for at most ten seconds. A
// timeout is a non-fatal failure, and the caller still gets an Answer to compare.
Answer httpGet(const std::string& address)
{
    QNetworkAccessManager network;
    QNetworkReply* reply = network.get(QNetworkRequest(QUrl(QString::fromStdString(address))));
    EXPECT_TRUE(qaros::test::waitFor([reply] { return reply->isFinished(); }, 10000)) << "no answer from " << address;
    // The values follow the order of the fields in Answer. They are taken before the reply is
    // deleted, as the reply owns the data it received.
    Answer answer { reply->header(QNetworkRequest::ContentTypeHeader).toByteArray(), reply->readAll(),
        reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt() };
    // QNetworkAccessManager leaves deleting its replies to the caller.
    delete reply;
    return answer;
}

// Tests that need the real server skip themselves when this is false, so the suite can run on a
// machine without it.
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
    // The port is set before the start, because the server takes it from the configuration file.
    ASSERT_TRUE(base::setConfiguredPort(server.webFolder(), port));
    ASSERT_TRUE(server.start());
    EXPECT_TRUE(server.running());
    EXPECT_TRUE(server.start()) << "a second start changes nothing";

    auto& session = common::TheInternetSession();
    ASSERT_TRUE(session.download(server.rootAddress()));
    EXPECT_EQ(session.downloadBuffer(), "42") << "PHP runs";

    std::string runConfiguration;
    // The running server uses a configuration of its own under "run". It must carry the chosen
    // port and no longer the template's 8080.
    base::readWholeFile(server.webFolder() / "run" / "httpd.conf", runConfiguration);
    EXPECT_NE(runConfiguration.find("Listen 127.0.0.1:" + std::to_string(port)), std::string::npos);
    EXPECT_EQ(runConfiguration.find("Listen 127.0.0.1:8080\n"), std::string::npos);

    // Any port but the server's will do: the next one up, or 1 when the server has 65535, which
    // has no next.
    const std::string other = std::to_string(port == 65535 ? 1 : port + 1);
    // An address counts as served when both host and port fit. Either loopback name is accepted;
    // the right host with another port, or another host with the right port, is not.
    EXPECT_TRUE(server.serves("http://localhost:" + std::to_string(port) + "/a-qar/index.php"));
    EXPECT_TRUE(server.serves("http://127.0.0.1:" + std::to_string(port) + "/"));
    EXPECT_FALSE(server.serves("http://127.0.0.1:" + other + "/"));
    EXPECT_FALSE(server.serves("http://example.org:" + std::to_string(port) + "/"));

    server.stop();
    EXPECT_FALSE(server.running());
    // A pid file left behind would name a process that has ended.
    EXPECT_FALSE(fs::exists(server.webFolder() / "run" / "httpd.pid"));
    EXPECT_FALSE(session.download(server.rootAddress())) << "nothing answers any more";
    // The address still fits the configuration, but a stopped server serves nothing.
    EXPECT_FALSE(server.serves("http://localhost:" + std::to_string(port) + "/"));
}

// A page that names no charset goes out as UTF-8 when it is written in UTF-8 (as its first
// 64 KiB show), else as the Windows-1252 pages are written in; a page that names its own
// charset keeps it, and other files go out as they are.
TEST(LocalWebServer, PagesGoOutInTheCharsetTheyAreWrittenIn)
{
    if (!haveApache())
        GTEST_SKIP() << "apache2 is not installed";
    // The install folder itself has an accented name, so the paths written into the configuration
    // are tested with it too.
    web::LocalWebServer server(webFolder((std::string("web-server-charset/") + qaros::test::accentedFolder).c_str()));
    ASSERT_TRUE(base::setConfiguredPort(server.webFolder(), freeLoopbackPort()));
    // "cut.html" has 65535 letters before a two-byte character, so the 64 KiB limit falls inside
    // that character and must not make the page look invalid. "long.html" has 65536 letters first,
    // so its accent lies beyond the limit and the page counts as plain. In "broken.html" a lead
    // byte is followed by "<", which is not valid UTF-8.
    const struct {
        const char* page;
        QByteArray body;
        const char* type;
        QByteArray source = {}; // what the file holds, when the body is not it
    } cases[] = {
        { "cafe.htm", "<p>Caf\xe9</p>", "text/html; charset=windows-1252" },
        { "Fen\u00eatre \u00c9t\u00e9.html", "<p>fen\xc3\xaatre \xc5\x93uvre \xe2\x82\xac</p>", "text/html; charset=utf-8" },
        { "notes.txt", "caf\xc3\xa9\r\n", "text/plain; charset=utf-8" },
        { "ascii.html", "<p>plain</p>", "text/html; charset=windows-1252" },
        { "latin9.html", "<html><head><META http-equiv=\"Content-Type\" content=\"text/html; charset=ISO-8859-15\"></head>\xa4</html>",
            "text/html; charset=iso-8859-15" },
        { "own.html", "<meta charset=\"utf-8\"><p>caf\xe9</p>", "text/html; charset=utf-8" },
        { "cut.html", QByteArray(65535, 'a') + "\xc3\xa9", "text/html; charset=utf-8" },
        { "broken.html", "<p>caf\xc3</p>", "text/html; charset=windows-1252" },
        { "cafe.php", "<p>Caf\xe9 \xab cr\xe8me \xbb \x95</p>", "text/html; charset=windows-1252",
            "<p>Caf\xe9 \xab <?php echo \"cr\xe8me\"; ?> \xbb \x95</p>" },
        { "fen\u00eatre.php", "<p>fen\xc3\xaatre cr\xc3\xa8me</p>", "text/html; charset=utf-8",
            "<p>fen\xc3\xaatre <?php echo \"cr\xc3\xa8me\"; ?></p>" },
        { "named.php", "caf\xc3\xa9", "text/plain; charset=iso-8859-15",
            "<?php header('Content-Type: text/plain; charset=ISO-8859-15'); ?>caf\xc3\xa9" },
        { "long.html", QByteArray(65536, 'a') + "\xc3\xa9" + QByteArray(70000, 'b'), "text/html; charset=windows-1252" },
        { "image.png", QByteArray("\x89PNG\r\n\x1a\n\xc3\xa9", 10), "image/png" },
    };
    // A case without a source has a file that holds exactly the expected body; the PHP cases give
    // their script separately.
    for (const auto& c : cases)
        base::writeWholeFile(server.webFolder() / "htdocs" / c.page, (c.source.isEmpty() ? c.body : c.source).toStdString());
    ASSERT_TRUE(server.start());
    for (const auto& c : cases) {
        // The page name is sent as percent-encoded UTF-8, since some of the names have accents.
        const Answer answer = httpGet(server.rootAddress() + QUrl::toPercentEncoding(QString::fromUtf8(c.page)).toStdString());
        EXPECT_EQ(answer.status, 200) << c.page;
        // Letter case is levelled because charset names are not case-sensitive.
        EXPECT_EQ(answer.contentType.toLower().toStdString(), c.type) << c.page;
        EXPECT_EQ(answer.body, c.body) << c.page << ": the bytes go out as written";
    }
    server.stop();
}

// Sites that older archives wrote in lower case link their pages by the names
// they were given: the server finds them whatever the case of the request,
// with the configuration start-up writes for a new install folder and with
// one that an earlier start wrote without the module.
TEST(LocalWebServer, PagesAreFoundWhateverTheLetterCaseOfTheRequest)
{
    if (!haveApache())
        GTEST_SKIP() << "apache2 is not installed";
    // The first pass lets start-up write the configuration from the template; the second begins
    // with one already in place, which start-up has to make work as well.
    for (const bool written : { false, true }) {
        const fs::path web = webFolder(written ? "web-server-case-written" : "web-server-case-new");
        const fs::path install = web.parent_path();
        // webFolder() has already written this file, so it is removed to stand for a new install.
        if (!written)
            fs::remove(web / "conf" / "httpd.conf");
        // Start-up works from the templates inside the install folder, which webFolder() does not
        // put there.
        fs::copy_file(fs::path(QAROS_SOURCE_DIR) / "resources" / "install" / "web" / "conf" / "httpd.dat", web / "conf" / "httpd.dat");
        fs::copy_file(fs::path(QAROS_SOURCE_DIR) / "resources" / "install" / "web" / "php" / "php.dat", web / "php" / "php.dat");
        base::StartWrites writes;
        ASSERT_EQ(base::prepareWebServerFiles(base::InstallFolder(install), "", writes), base::fileNameText(web).bytes());
        // The folder name is given in Windows-1252 bytes and turned into a file name. The request
        // below spells the same name in percent-encoded UTF-8, where the byte E9 becomes C3 A9.
        const fs::path site = web / "htdocs" / base::fileNamePath("th\xE9\xE2tre_\xE9t\xE9-qar");
        fs::create_directories(site);
        base::writeWholeFile(site / "autre.htm", "<p>Autre page</p>");
        base::writeWholeFile(site / "index.php", "<?php echo 6 * 7; ?>");

        web::LocalWebServer server(web);
        ASSERT_TRUE(base::setConfiguredPort(web, freeLoopbackPort()));
        ASSERT_TRUE(server.start()) << written;
        const std::string folder = server.rootAddress() + "th%C3%A9%C3%A2tre_%C3%A9t%C3%A9-qar/";
        // "INDEX.PHP" must answer 42, so a script found under another letter case is still run.
        // "Autres.htm" differs by a letter, not by case, and stays unfound.
        const struct {
            const char* page;
            int status;
            QByteArray body;
        } cases[] = {
            { "autre.htm", 200, "<p>Autre page</p>" },
            { "Autre.HTM", 200, "<p>Autre page</p>" },
            { "INDEX.PHP", 200, "42" },
            { "Autres.htm", 404, {} },
        };
        for (const auto& c : cases) {
            const Answer answer = httpGet(folder + c.page);
            EXPECT_EQ(answer.status, c.status) << c.page << (written ? " (written before)" : " (new)");
            // The body of a 404 is the server's own error page, so it is not compared.
            if (c.status == 200) {
                EXPECT_EQ(answer.body, c.body) << c.page;
            }
        }
        server.stop();
    }
}

TEST(LocalWebServer, RunningProgramsStartAndStopTheSystemsOwnServer)
{
    web::LocalWebServer server(webFolder("web-server-script"));
    // A given web root means the pages are served elsewhere; an empty one, as below, means this
    // program's server is used. Neither check starts anything, so both come before the skip.
    EXPECT_FALSE(web::ScriptWebServer(server, "/var/www").ownServer()) << "the machine's own server serves the pages";
    web::ScriptWebServer script(server, "");
    EXPECT_TRUE(script.ownServer());
    if (!haveApache())
        GTEST_SKIP() << "apache2 is not installed";
    ASSERT_TRUE(base::setConfiguredPort(server.webFolder(), freeLoopbackPort()));
    script.start();
    EXPECT_TRUE(script.running());
    EXPECT_TRUE(common::TheInternetSession().download(server.rootAddress()));
    // The script object drives the same server it was given, so stopping through one must show in
    // both.
    script.stop();
    EXPECT_FALSE(script.running());
    EXPECT_FALSE(server.running());
}

TEST(LocalWebServer, AStartThatCannotServeSaysWhyAndLeavesTheServerStopped)
{
    if (!haveApache())
        GTEST_SKIP() << "apache2 is not installed";
    // Other programs listen on the port and every one above it.
    QTcpServer other;
    web::LocalWebServer taken(webFolder("web-server-taken"));
    ASSERT_TRUE(base::setConfiguredPort(taken.webFolder(), 65535));
    // If another program already has the port, the condition this test needs is met; otherwise
    // this socket takes it and holds it until the test ends. With 65535 taken, a search upwards
    // has nowhere to go.
    if (base::loopbackPortState(65535) == base::PortState::Free) {
        ASSERT_TRUE(other.listen(QHostAddress::LocalHost, 65535));
    }
    EXPECT_FALSE(taken.start()) << "no port from the last one up is free";
    EXPECT_EQ(taken.lastFailure(), web::LocalWebServer::StartFailure::PortTaken);
    EXPECT_FALSE(taken.running());
    // A failed search leaves the configured port as it was.
    EXPECT_EQ(taken.port(), 65535);

    // A configuration the server refuses: it ends at once.
    const fs::path broken = webFolder("web-server-broken");
    // This replaces the whole configuration, so the port is set after it. Apache ends on a
    // directive it does not know, and the failure must be told apart from a taken port.
    base::writeWholeFile(broken / "conf" / "httpd.conf", "ServerRoot \"" + broken.string() + "\"\nNoSuchDirective on\n");
    web::LocalWebServer ended(broken);
    ASSERT_TRUE(base::setConfiguredPort(ended.webFolder(), freeLoopbackPort()));
    EXPECT_FALSE(ended.start());
    EXPECT_EQ(ended.lastFailure(), web::LocalWebServer::StartFailure::ServerEnded);
    EXPECT_FALSE(ended.running());

    // A server that has gone is no longer running.
    web::LocalWebServer server(webFolder("web-server-gone"));
    ASSERT_TRUE(base::setConfiguredPort(server.webFolder(), freeLoopbackPort()));
    ASSERT_TRUE(server.start());
    EXPECT_EQ(server.lastFailure(), web::LocalWebServer::StartFailure::None);
    std::string pid;
    // The pid file gives the process, so that it can be ended behind the object's back, without
    // stop().
    ASSERT_TRUE(base::readWholeFile(server.webFolder() / "run" / "httpd.pid", pid));
    ASSERT_EQ(::kill(std::stoi(pid), SIGTERM), 0);
    // The process needs a moment to end after the signal, so running() is asked again for up to
    // five seconds.
    EXPECT_TRUE(qaros::test::waitFor([&] { return !server.running(); }, 5000));
    EXPECT_FALSE(server.serves(server.rootAddress()));
}

// Neither start gets as far as launching a server, so the test needs no apache2.
TEST(LocalWebServer, WithoutAWebFolderOrConfigurationNothingStarts)
{
    web::LocalWebServer none;
    EXPECT_FALSE(none.start());
    EXPECT_EQ(none.lastFailure(), web::LocalWebServer::StartFailure::NoWebFolder);
    EXPECT_FALSE(none.running());
    // Stopping a server that never started must be harmless.
    none.stop();

    const fs::path install = qaros::test::scratchFolder("web-server-bare");
    fs::create_directories(install / "web");
    web::LocalWebServer bare(install / "web");
    EXPECT_FALSE(bare.start()) << "no configuration";
    EXPECT_FALSE(bare.running());
}

TEST(LocalWebServer, ThePortComesFromTheConfiguration)
{
    // One server object is kept while the file changes under it: port() and rootAddress() must
    // follow the file at the next call, with no restart.
    const fs::path web = webFolder("web-server-port");
    web::LocalWebServer server(web);
    EXPECT_EQ(server.port(), 8080) << "the shipped template's port";
    EXPECT_EQ(server.rootAddress(), "http://localhost:8080/");
    base::writeWholeFile(web / "conf" / "httpd.conf", "ServerRoot x\nListen 127.0.0.1:9001\n");
    EXPECT_EQ(server.port(), 9001);
    EXPECT_EQ(server.rootAddress(), "http://localhost:9001/");
    base::writeWholeFile(web / "conf" / "httpd.conf", "ServerRoot x\n");
    EXPECT_EQ(server.port(), 8080) << "a configuration without a port";
}

TEST(LocalWebServer, ATakenPortGivesWayToTheNextFreeOneWhichTheConfigurationKeeps)
{
    if (!haveApache())
        GTEST_SKIP() << "apache2 is not installed";
    QTcpServer other;
    // This socket keeps its port for the whole test, so the second start finds it taken as well
    // and has to use the port kept in the configuration.
    ASSERT_TRUE(other.listen(QHostAddress::LocalHost));
    const int taken = other.serverPort();
    web::LocalWebServer server(webFolder("web-server-next-port"));
    ASSERT_TRUE(base::setConfiguredPort(server.webFolder(), taken));
    ASSERT_TRUE(server.start());
    const int used = server.port();
    EXPECT_GT(used, taken);
    // portLeft() names the port that was given up, and is 0 when the start used the configured
    // one.
    EXPECT_EQ(server.portLeft(), taken);
    EXPECT_EQ(base::configuredPort(server.webFolder()), used) << "the one setting says where it listens";
    EXPECT_EQ(server.rootAddress(), "http://localhost:" + std::to_string(used) + "/");
    ASSERT_TRUE(common::TheInternetSession().download(server.rootAddress()));
    EXPECT_EQ(common::TheInternetSession().downloadBuffer(), "42");
    server.stop();

    // After the stop the kept port is free again, so this start has nothing to give way to.
    ASSERT_TRUE(server.start());
    EXPECT_EQ(server.portLeft(), 0) << "the next start keeps the port";
    EXPECT_EQ(server.port(), used);
    server.stop();
}

// A program drives the system's one server: it asks, starts, asks again and stops it.
class WebServerProgram : public filetests::ProgramRun {
};

TEST_F(WebServerProgram, AProgramStartsAsksAndStopsTheSystemsServer)
{
    if (!haveApache())
        GTEST_SKIP() << "apache2 is not installed";
    // This server is shared by the whole process, so its web folder is cleared again at the end of
    // the test.
    web::LocalWebServer& server = web::TheLocalWebServer();
    server.setWebFolder(webFolder("web-server-program"));
    ASSERT_TRUE(base::setConfiguredPort(server.webFolder(), freeLoopbackPort()));
    web::ScriptWebServer script(server, "");
    // Set once, the hook hands both runs the same script server, which is how the second program
    // can stop what the first one started.
    beforeRun = [&script](kiv::Engine& engine) { engine.WebServer = &script; };
    // The program asks for the state before and after starting: b0 must be 0 and b1 must be 1.
    std::string report = run("APACHE(A,a)\nAPACHE(B,b0)\nAPACHE(C,1)\nAPACHE(B,b1)\n");
    for (const char* line : { "a=1", "b0=0", "b1=1" })
        EXPECT_TRUE(holds(report, line)) << line << "\n" << report;
    // The end of a program does not stop the server; the second run does so explicitly.
    EXPECT_TRUE(server.running());
    EXPECT_TRUE(common::TheInternetSession().download(server.rootAddress())) << "the server answers";

    report = run("APACHE(C,0)\nAPACHE(B,b)\n");
    EXPECT_TRUE(holds(report, "b=0")) << report;
    EXPECT_FALSE(server.running());
    EXPECT_FALSE(common::TheInternetSession().download(server.rootAddress())) << "nothing answers any more";
    server.setWebFolder({});
}

}
