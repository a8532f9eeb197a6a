#include "base/web_config.h"
#include "support/file_bytes.h"

#include "base/install_folder.h"
#include "base/replacing_file.h"
#include "base/server_port.h"
#include "base/start_writes.h"
#include "support/test_output.h"

#include <gtest/gtest.h>

#include <unistd.h>

namespace {

namespace fs = std::filesystem;

// What start-up adds to a configuration that does not load it: the server
// finds a file whatever the letter case of the request.
const std::string CaseOnlySpelling = "<IfFile /usr/lib/apache2/modules/mod_speling.so>\r\n"
                                     "    LoadModule speling_module /usr/lib/apache2/modules/mod_speling.so\r\n"
                                     "</IfFile>\r\n"
                                     "<IfModule speling_module>\r\n"
                                     "    CheckSpelling On\r\n"
                                     "    CheckCaseOnly On\r\n"
                                     "</IfModule>\r\n";

fs::path installWithTemplates(std::string_view name)
{
    const auto root = qaros::test::scratchFolder(name);
    for (const char* folder : { "web/conf", "web/php", "web/logs" })
        fs::create_directories(root / folder);
    EXPECT_TRUE(base::writeWholeFile(root / "web/conf/httpd.dat", "  DocumentRoot \"\?\?\?\?/web/htdocs\"\nServerRoot \"\?\?\?\?/web\"\n\n"));
    EXPECT_TRUE(base::writeWholeFile(root / "web/php/php.dat", "session.save_path = \"\?\?\?\?/temp\"\n"));
    EXPECT_TRUE(base::writeWholeFile(root / "web/logs/access.log", "a"));
    EXPECT_TRUE(base::writeWholeFile(root / "web/logs/error.log", "e"));
    return root;
}

TEST(WebConfig, ReplacesEveryMarker)
{
    EXPECT_EQ(base::replaceInstallMarker("\?\?\?\?/web and \?\?\?\?", "/q"), "/q/web and /q");
    EXPECT_EQ(base::replaceInstallMarker("\?\?\?\??", "/q"), "/q?");
    EXPECT_EQ(base::replaceInstallMarker("none", "/q"), "none");
}

TEST(WebConfig, WritesMissingConfigurationsAndDeletesTheLogs)
{
    base::StartWrites writes;
    const auto root = installWithTemplates("web-fresh");
    const auto web = base::prepareWebServerFiles(base::InstallFolder(root), "", writes);
    EXPECT_EQ(web, (root / "web").string());
    EXPECT_EQ(fileBytes(root / "web/conf/httpd.conf"),
        "DocumentRoot \"" + root.string() + "/web/htdocs\"\nServerRoot \"" + root.string() + "/web\"\n\n\r\n" + CaseOnlySpelling);
    EXPECT_EQ(fileBytes(root / "web/php/php.ini"), "session.save_path = \"" + root.string() + "/temp\"\n\r\n");
    EXPECT_FALSE(fs::exists(root / "web/logs/access.log"));
    EXPECT_FALSE(fs::exists(root / "web/logs/error.log"));
    EXPECT_TRUE(fs::is_directory(root / "web/htdocs"));

    ASSERT_TRUE(base::writeWholeFile(root / "web/conf/httpd.conf", "edited\r\n"));
    ASSERT_TRUE(base::writeWholeFile(root / "web/logs/error.log", "e"));
    base::prepareWebServerFiles(base::InstallFolder(root), "", writes);
    EXPECT_EQ(fileBytes(root / "web/conf/httpd.conf"), "edited\r\n" + CaseOnlySpelling) << "a written one gets the module";
    EXPECT_FALSE(fs::exists(root / "web/logs/error.log"));

    // One that loads the module, in any case, and one without a last line end.
    const std::pair<std::string, std::string> kept[] = {
        { "edited\r\nLoadModule SPELING_module x.so\r\n", "edited\r\nLoadModule SPELING_module x.so\r\n" },
        { "edited", "edited\r\n" + CaseOnlySpelling },
    };
    for (const auto& [written, after] : kept) {
        ASSERT_TRUE(base::writeWholeFile(root / "web/conf/httpd.conf", written));
        base::prepareWebServerFiles(base::InstallFolder(root), "", writes);
        EXPECT_EQ(fileBytes(root / "web/conf/httpd.conf"), after) << written;
    }
}

TEST(WebConfig, AnotherWebRootOrNoWebFolderTouchesNothing)
{
    base::StartWrites writes;
    const auto root = installWithTemplates("web-iis");
    EXPECT_EQ(base::prepareWebServerFiles(base::InstallFolder(root), "/srv/www", writes), "");
    EXPECT_FALSE(fs::exists(root / "web/conf/httpd.conf"));
    EXPECT_TRUE(fs::exists(root / "web/logs/access.log"));

    const auto bare = qaros::test::scratchFolder("web-none");
    EXPECT_EQ(base::prepareWebServerFiles(base::InstallFolder(bare), "", writes), "");
    EXPECT_TRUE(fs::is_empty(bare));
}

TEST(WebConfig, AMissingTemplateWritesNothing)
{
    base::StartWrites writes;
    const auto root = installWithTemplates("web-no-template");
    fs::remove(root / "web/php/php.dat");
    base::prepareWebServerFiles(base::InstallFolder(root), "", writes);
    EXPECT_FALSE(fs::exists(root / "web/php/php.ini"));
    EXPECT_FALSE(fs::exists(root / "web/php/php.dat"));
    EXPECT_TRUE(fs::exists(root / "web/conf/httpd.conf"));
}

TEST(WebConfig, AnInstallFolderThatWouldBreakTheQuotingWritesNoConfiguration)
{
    base::StartWrites writes;
    const auto scratch = qaros::test::scratchFolder("web-quote");
    const auto root = scratch / "a\"b";
    fs::create_directories(root / "web/conf");
    ASSERT_TRUE(base::writeWholeFile(root / "web/conf/httpd.dat", "DocumentRoot \"\?\?\?\?/web/htdocs\"\n"));
    EXPECT_EQ(base::prepareWebServerFiles(base::InstallFolder(root), "", writes), (root / "web").string());
    EXPECT_FALSE(fs::exists(root / "web/conf/httpd.conf"));
}

TEST(WebConfig, ANewServerConfigurationListensOnTheFirstFreeUserPort)
{
    base::StartWrites writes;
    const auto root = installWithTemplates("web-user-port");
    ASSERT_TRUE(base::writeWholeFile(root / "web/conf/httpd.dat", "ServerRoot \"\?\?\?\?/web\"\nListen 127.0.0.1:8080\n"));
    base::prepareWebServerFiles(base::InstallFolder(root), "", writes);
    const int port = base::configuredPort(root / "web");
    EXPECT_GE(port, base::FirstUserPort);
    EXPECT_EQ(base::loopbackPortState(port), base::PortState::Free);
    EXPECT_EQ(fileBytes(root / "web/conf/httpd.conf"), "ServerRoot \"" + root.string() + "/web\"\nListen 127.0.0.1:" + std::to_string(port) + "\n\r\n" + CaseOnlySpelling);

    // A port a user set stays, even one taken for now.
    ASSERT_TRUE(base::setConfiguredPort(root / "web", 9123));
    base::prepareWebServerFiles(base::InstallFolder(root), "", writes);
    EXPECT_EQ(base::configuredPort(root / "web"), 9123);
}

TEST(WebConfig, AWrittenConfigurationOnAPortTheUserMayNotOpenMovesToAUserPort)
{
    base::StartWrites writes;
    const auto root = installWithTemplates("web-port-80");
    ASSERT_TRUE(base::writeWholeFile(root / "web/conf/httpd.conf", "ServerRoot x\r\nListen 127.0.0.1:80\r\n"));
    base::prepareWebServerFiles(base::InstallFolder(root), "", writes);
    if (geteuid() == 0) {
        EXPECT_EQ(base::configuredPort(root / "web"), 80) << "root may open it: it stays";
        return;
    }
    const int port = base::configuredPort(root / "web");
    EXPECT_GE(port, base::FirstUserPort);
    EXPECT_EQ(fileBytes(root / "web/conf/httpd.conf"), "ServerRoot x\r\nListen 127.0.0.1:" + std::to_string(port) + "\r\n" + CaseOnlySpelling);
}

}
