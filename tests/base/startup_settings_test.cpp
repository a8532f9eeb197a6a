#include "base/startup_settings.h"

#include "base/install_folder.h"
#include "base/replacing_file.h"
#include "base/start_writes.h"
#include "support/test_output.h"

#include <gtest/gtest.h>

namespace {

namespace fs = std::filesystem;

TEST(StartupSettings, DesktopHeight)
{
    EXPECT_EQ(base::desktopHeightTwips(12000, 40, 15, 7), 11410);
    EXPECT_EQ(base::desktopHeightTwips(12000, 40, 15, 5), 11440);
    EXPECT_EQ(base::desktopHeightTwips(12000, 0, 15, 5), 12010);
    EXPECT_EQ(base::desktopHeightTwips(16200, 0, 15, 255), 16210);
}

TEST(StartupSettings, MachineIdOfAVolumeSerial)
{
    struct Case {
        std::optional<std::uint32_t> serial;
        const char* id;
    };
    const Case cases[] = {
        { 123456789u, "1234567890" },
        { 0x1234ABCDu, "3054417410" },
        { 0xF0000000u, "-268435456" },
        { 0xFFFFFFFFu, "-100000000" },
        { 0x80000000u, "-214748364" },
        { 42u, "4200000000" },
        { 0u, "0000000000" },
        { std::nullopt, "5061724839" },
    };
    for (const auto& c : cases)
        EXPECT_EQ(base::machineIdOf(c.serial, "5061724839"), c.id);
    EXPECT_EQ(base::machineIdOf(std::nullopt, "12"), "1200000000");
    EXPECT_EQ(base::machineIdOf(std::nullopt, "123456789012"), "1234567890");
}

TEST(StartupSettings, DriveRootIsTheMountPointThatHoldsThePath)
{
    const auto root = base::driveRootOf(qaros::test::scratchFolder("drive-root"));
    EXPECT_TRUE(fs::is_directory(root));
    EXPECT_EQ(root.filename(), "");
    EXPECT_EQ(base::driveRootOf("/proc/self"), fs::path("/proc/"));
    EXPECT_FALSE(base::volumeSerialOf("/no/such/path"));
}

TEST(StartupSettings, IisWebRoot)
{
    const auto scratch = qaros::test::scratchFolder("iis");
    const auto drive = scratch / "drive";
    const auto install = scratch / "install";
    fs::create_directories(drive / "inetpub" / "wwwroot");
    fs::create_directories(install);
    const base::InstallFolder folder(install);

    EXPECT_EQ(base::iisWebRoot(folder, drive), (drive / "inetpub" / "wwwroot").string());
    ASSERT_TRUE(base::writeWholeFile(install / "iis.dat", "  INACTIF  \r\n"));
    EXPECT_EQ(base::iisWebRoot(folder, drive), "");

    const auto otherDrive = scratch / "other";
    fs::create_directories(otherDrive);
    fs::create_directories(scratch / "Sites");
    ASSERT_TRUE(base::writeWholeFile(install / "iis.dat", " " + (scratch / "Sites").string() + "\r\n"));
    EXPECT_EQ(base::iisWebRoot(folder, otherDrive), (scratch / "Sites").string());
    ASSERT_TRUE(base::writeWholeFile(install / "iis.dat", (scratch / "Missing").string() + "\r\n"));
    EXPECT_EQ(base::iisWebRoot(folder, otherDrive), "");
    fs::remove(install / "iis.dat");
    EXPECT_EQ(base::iisWebRoot(folder, otherDrive), "");
}

TEST(StartupSettings, CacheList)
{
    struct Case {
        const char* what;
        std::string bytes;
        int clean;
        std::vector<std::string> folders;
    };
    std::string sixtyFolders;
    std::vector<std::string> firstFiftyTwo;
    for (int i = 0; i < 60; ++i) {
        sixtyFolders += "/c/" + std::to_string(i) + "\r\n";
        if (i < 52)
            firstFiftyTwo.push_back("/c/" + std::to_string(i));
    }
    const Case cases[] = {
        { "two folders", "1\r\n2\r\n/c/one\r\n  /c/two \r\n", 1, { "/c/one", "/c/two " } },
        { "count above the folders present", "1\r\n3\r\n/c/one\r\n", 1, { "/c/one" } },
        { "count above the 52 places", "0\r\n60\r\n" + sixtyFolders, 0, firstFiftyTwo },
        { "negative count", "1\r\n-4\r\n/c/one\r\n", 1, {} },
        { "not numbers", "oui\r\nx\r\n", 0, {} },
        { "empty", "", 0, {} },
        { "rounded", "1.6\r\n0.5\r\n/c\r\n", 2, {} },
    };
    for (const auto& c : cases) {
        const auto root = qaros::test::scratchFolder("cache");
        ASSERT_TRUE(base::writeWholeFile(root / "cache.dat", c.bytes));
        const auto list = base::readCacheList(base::InstallFolder(root));
        EXPECT_EQ(list.cleanEnabled, c.clean) << c.what;
        EXPECT_EQ(list.folders, c.folders) << c.what;
    }
    const auto list = base::readCacheList(base::InstallFolder(qaros::test::scratchFolder("cache-none")));
    EXPECT_EQ(list.cleanEnabled, 0);
    EXPECT_TRUE(list.folders.empty());
}

TEST(StartupSettings, MediaFolderListsAreCreatedOnceAndThenKept)
{
    base::StartWrites writes;
    const auto root = qaros::test::scratchFolder("media-lists");
    ASSERT_TRUE(base::writeWholeFile(root / "adrmp3.dat", "mine\r\n"));
    base::createMediaFolderLists(base::InstallFolder(root), writes);
    std::string bytes;
    ASSERT_TRUE(base::readWholeFile(root / "adrimage.dat", bytes));
    EXPECT_EQ(bytes, (root / "image").string() + "\r\nImages\r\n");
    ASSERT_TRUE(base::readWholeFile(root / "adrvideo.dat", bytes));
    EXPECT_EQ(bytes, (root / "video").string() + "\r\nVideo\r\n");
    ASSERT_TRUE(base::readWholeFile(root / "adrmp3.dat", bytes));
    EXPECT_EQ(bytes, "mine\r\n");
}

}
