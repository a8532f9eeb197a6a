#include "base/replacing_file.h"
#include "support/test_output.h"

#include <QProcess>
#include <QProcessEnvironment>

#include <gtest/gtest.h>

namespace {

namespace fs = std::filesystem;

int runQaros(const fs::path& installFolder, const fs::path& screens)
{
    QProcess process;
    auto environment = QProcessEnvironment::systemEnvironment();
    environment.insert("QT_QPA_PLATFORM", QString::fromStdString("offscreen:configfile=" + screens.string()));
    environment.insert("QAROS_QUIT_AFTER_START", "1");
    process.setProcessEnvironment(environment);
    process.start(QAROS_EXECUTABLE, { "--install-folder", QString::fromStdString(installFolder.string()) });
    if (!process.waitForFinished(60000)) {
        process.kill();
        process.waitForFinished();
        return -1;
    }
    return process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
}

TEST(Executable, PreparesAnInstallFolderAndEndsCleanly)
{
    const auto scratch = qaros::test::scratchFolder("executable");
    const auto screens = scratch / "screens.json";
    ASSERT_TRUE(base::writeWholeFile(screens,
        R"({"screens":[{"name":"wide","x":0,"y":0,"width":1920,"height":1080,"logicalDpi":96}]})"));
    const auto root = scratch / "qaros";

    ASSERT_EQ(runQaros(root, screens), 0);
    for (const char* file : { "lang.dat", "local/french.dat", "kiv.dat", "web/conf/httpd.conf", "web/php/php.ini", "adrimage.dat" })
        EXPECT_TRUE(fs::is_regular_file(root / file)) << file;
    EXPECT_TRUE(fs::is_directory(root / "ressources/icones/96"));

    std::string before;
    ASSERT_TRUE(base::readWholeFile(root / "lang.dat", before));
    ASSERT_EQ(runQaros(root, screens), 0);
    std::string after;
    ASSERT_TRUE(base::readWholeFile(root / "lang.dat", after));
    EXPECT_EQ(after, before);
}

}
