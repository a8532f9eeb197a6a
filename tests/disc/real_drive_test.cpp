/*
 * Asks a physical drive for its identity and, when a disc is in, for its medium. It checks widths
 * and ranges instead of exact values, since the drive is not known beforehand.
 */
#include "disc/cd_info.h"
#include "disc/drive_info.h"
#include "disc/drive_manager.h"

#include <gtest/gtest.h>

using namespace disc;

// Runs on a machine with an optical drive (/dev/sr0 and up); skipped elsewhere.
TEST(RealDrive, ReadsTheInformationOfTheFirstDrive)
{
    FL_Manager manager;
    const std::vector<std::string> drives = manager.GetCDVDROMs();
    // Fewer than two entries in the list count as no drive.
    if (drives.size() < 2)
        GTEST_SKIP() << "no optical drive on this machine";
    ASSERT_TRUE(manager.Init(false)) << "the drive cannot be opened (is the user in the cdrom group?)";
    const std::string drive = manager.DrvChr2DrvID(drives.front());
    FL_DriveInfo info;
    ASSERT_TRUE(info.GetInfo(drive));
    EXPECT_EQ(info.Vendor.size(), 8u);
    EXPECT_EQ(info.Product.size(), 16u);
    EXPECT_NE(info.Vendor, std::string(8, '\0'));
    EXPECT_NE(info.ReadCapabilities, 0);
    FL_CDInfo disc;
    // A drive without a readable disc is no failure, so the medium is checked just when GetInfo
    // succeeds.
    if (disc.GetInfo(drive)) {
        EXPECT_GE(disc.MediaType, -1);
        EXPECT_LE(disc.MediaType, 9);
    }
}
