/*
 * Edits the mode pages and features of a software drive byte by byte and checks how they are
 * decoded into speeds, capabilities, interface codes and timers. Page 0x2A matters most, since it
 * supplies the speed lists, the loading mechanism and the lock state. Write modes are found
 * another way, by offering parameters to the drive and seeing which it accepts. Some tests end by
 * making MODE SENSE (0x5A) fail, to fix what callers get when a page cannot be read.
 */
#include "disc/drive_pages.h"
#include "disc/test_drive.h"

#include "disc/bytes.h"
#include "disc/software_drive.h"

#include <gtest/gtest.h>

using namespace disc;
using disc::testing::SoftwareDrives;

namespace {

std::vector<std::int16_t> speeds(std::initializer_list<int> values)
{
    std::vector<std::int16_t> list;
    for (int v : values)
        list.push_back(std::int16_t(v));
    return list;
}

// The maximum write speed is a big-endian value in bytes 18 and 19 of the page.
void setMaximumWriteSpeed(disc::testing::SoftwareDrive& drive, int speed)
{
    putBe16(&drive.pages[0x2A][18], std::uint32_t(speed));
}

}

TEST(DrivePages, WriteSpeedsFromDescriptors)
{
    SoftwareDrives drives;
    auto& drive = drives.drive();
    Bytes& page = drive.pages[0x2A];
    // Six descriptors of four bytes follow the 32-byte fixed part, giving 56 bytes and a length
    // field of 54.
    page.resize(32 + 24, 0);
    page[1] = std::uint8_t(page.size() - 2);
    putBe16(&page[30], 6);
    const int values[6] = { 7056, 5645, 4234, 2822, 1411, 706 };
    for (int i = 0; i < 6; ++i) {
        page[32 + 4 * i + 1] = i < 4 ? 1 : 0;
        putBe16(&page[32 + 4 * i + 2], std::uint32_t(values[i]));
    }
    std::vector<std::int16_t> list;
    ASSERT_TRUE(ListWriteSpeeds(Drive, list));
    ASSERT_EQ(list.size(), 7u);
    // A rotation control of 1 sets the top bit of the listed speed, so 7056 (0x1B90) becomes
    // 0x9B90. That is negative as a 16-bit signed number, hence the unsigned comparison.
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(std::uint16_t(list[std::size_t(i)]), std::uint16_t(values[i] | (i < 4 ? 0x8000 : 0))) << i;
    // The page's maximum follows the descriptors as an extra entry, without the flag.
    EXPECT_EQ(list[6], 7056);
}

TEST(DrivePages, DescriptorsPastTheReplyAreEmptyEntries)
{
    SoftwareDrives drives;
    Bytes& page = drives.drive().pages[0x2A];
    page.resize(32 + 8, 0);
    page[1] = std::uint8_t(page.size() - 2);
    // The page claims 65535 descriptors but carries two. The list still gets the claimed number of
    // entries, zeros from index 2 on, plus the maximum at index 0xFFFF, which makes 65536.
    putBe16(&page[30], 0xFFFF);
    putBe16(&page[32 + 2], 7056);
    putBe16(&page[36 + 2], 5645);
    std::vector<std::int16_t> list;
    ASSERT_TRUE(ListWriteSpeeds(Drive, list));
    ASSERT_EQ(list.size(), 0x10000u);
    EXPECT_EQ(list[0], 7056);
    EXPECT_EQ(list[1], 5645);
    EXPECT_EQ(list[2], 0);
    EXPECT_EQ(list[0xFFFE], 0);
    EXPECT_EQ(list[0xFFFF], 7056);
}

TEST(DrivePages, WriteSpeedsWithoutDescriptorsAreStepsOfTheMaximum)
{
    SoftwareDrives drives;
    auto& drive = drives.drive();
    std::vector<std::int16_t> list;
    ASSERT_TRUE(ListWriteSpeeds(Drive, list));
    EXPECT_EQ(list, speeds({ 708, 1416, 2124, 2832, 3540, 4248, 4956, 5664, 6372, 7056 }));
    setMaximumWriteSpeed(drive, 7392);
    ListWriteSpeeds(Drive, list);
    EXPECT_EQ(list, speeds({ 708, 1416, 2124, 2832, 3540, 4248, 4956, 5664, 6372, 7392 }));
    // 1000 lies below the second step of 1416, so the list is the maximum alone. A maximum of 0
    // likewise gives one entry, not an empty list.
    setMaximumWriteSpeed(drive, 1000);
    ListWriteSpeeds(Drive, list);
    EXPECT_EQ(list, speeds({ 1000 }));
    setMaximumWriteSpeed(drive, 0);
    ListWriteSpeeds(Drive, list);
    EXPECT_EQ(list, speeds({ 0 }));
    drive.failCommand(0x5A, 5, 0x24, 0);
    EXPECT_FALSE(ListWriteSpeeds(Drive, list));
    // When the page cannot be read, the caller's list keeps its earlier contents.
    EXPECT_EQ(list, speeds({ 0 }));
}

TEST(DrivePages, CapabilitiesFromThePageAndTheWriteModeProbes)
{
    SoftwareDrives drives;
    auto& drive = drives.drive();
    // Accepts track at once only with test writing, and session at once.
    drive.acceptWriteParams = [](const Bytes& page) {
        const int type = page[2] & 0x0F;
        const bool test = page[2] & 0x10;
        return (type == 1 && test) || type == 2;
    };
    const DriveCapabilities c = GetDriveCapabilities(Drive);
    EXPECT_TRUE(c.CDRRead && c.CDRWRead && c.DVDROMRead && c.DVDRRead);
    EXPECT_FALSE(c.DVDRAMRead);
    EXPECT_TRUE(c.CDRWrite && c.CDRWWrite && c.TestWrite && c.BufferUnderrunFree);
    EXPECT_FALSE(c.TAOWrite);
    EXPECT_TRUE(c.TAOTest && c.SAOWrite && c.SAOTest);
    EXPECT_FALSE(c.Raw16Write || c.Raw16Test || c.Raw96Write || c.Raw96Test);
    // Four write modes (track at once, session at once, raw 16 and raw 96) are each tried with and
    // without test writing, which makes eight MODE SELECT commands.
    EXPECT_EQ(drive.count(0x55), 8);
    EXPECT_EQ(c.BufferSizeKB, 2048);
    EXPECT_EQ(c.LoadingMechanism, 1);
    EXPECT_TRUE(c.Lockable && c.AnalogAudioPlayback && c.JitterEffectCorrection);
    EXPECT_EQ(c.Speeds.ReadSpeedMax, 7056);
    EXPECT_EQ(c.Speeds.WriteSpeedCur, 5645);
    EXPECT_EQ(c.PhysicalInterface, 1);
}

TEST(DrivePages, LoadingMechanismAndPhysicalInterfaceCodes)
{
    SoftwareDrives drives;
    auto& drive = drives.drive();
    // The mechanism sits in the top three bits, and the result is a code of its own: 101 becomes 3
    // and 011 becomes 4.
    drive.pages[0x2A][6] = 0xA0; // 101: magazine changer
    EXPECT_EQ(GetDriveCapabilities(Drive).LoadingMechanism, 3);
    drive.pages[0x2A][6] = 0x60; // 011
    EXPECT_EQ(GetDriveCapabilities(Drive).LoadingMechanism, 4);

    drive.features[0x01] = { 0, 0, 0, 7 };
    EXPECT_EQ(GetPhysicalInterface(Drive), 1);
    drive.features[0x01] = { 0, 0, 0, 8 };
    EXPECT_EQ(GetPhysicalInterface(Drive), 3);
    drive.features[0x01] = { 0, 0, 0, 5 };
    // Interface 5 is ambiguous by itself, so byte 5 of the inquiry version data decides: 0 gives 1
    // and 1 gives 4.
    drive.inquiryVersionByte5 = 0;
    EXPECT_EQ(GetPhysicalInterface(Drive), 1);
    drive.inquiryVersionByte5 = 1;
    EXPECT_EQ(GetPhysicalInterface(Drive), 4);
}

TEST(DrivePages, LockAndPowerTimers)
{
    SoftwareDrives drives;
    auto& drive = drives.drive();
    EXPECT_TRUE(IsDriveLocked(Drive));
    // 0x21 leaves bit 1, the lock state, clear. Bit 0 only says that the drive can be locked.
    drive.pages[0x2A][6] = 0x21;
    EXPECT_FALSE(IsDriveLocked(Drive));
    EXPECT_EQ(GetStandbyTimer(Drive), 3000);
    EXPECT_EQ(GetIdleTimer(Drive), 600);
    EXPECT_EQ(GetInactivityTimerCode(Drive), 5);
    drive.failCommand(0x5A, 5, 0x24, 0);
    // Without the page the drive counts as locked, whereas the timers fall back to 0.
    EXPECT_TRUE(IsDriveLocked(Drive));
    EXPECT_EQ(GetStandbyTimer(Drive), 0);
    EXPECT_EQ(GetInactivityTimerCode(Drive), 0);
}
