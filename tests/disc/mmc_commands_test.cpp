/*
 * Sends commands through the disc functions to software drives and checks the exact bytes that
 * arrive, the sense kept afterwards and the number of retries. Each test creates a SoftwareDrives
 * object first, because it puts the software bus behind the shared DriveTransport. The drive's log
 * is the main evidence: it is cleared between steps, so that count and back speak of the last step
 * alone. Pauses are added up in pausedMs rather than slept, so waiting loops are checked by their
 * sum.
 */
#include "disc/mmc_commands.h"
#include "disc/test_drive.h"

#include "disc/software_drive.h"
#include "disc/transport.h"

#include <gtest/gtest.h>

using namespace disc;
using disc::testing::Medium;
using disc::testing::SoftwareDrives;

TEST(DiscTransport, PassThroughIsTheOnlyTransportAndAspiAnswersAbsent)
{
    SoftwareDrives drives;
    clsCDROM& transport = DriveTransport();
    EXPECT_EQ(transport.CurrentInterface(), TransportPassThrough);
    EXPECT_FALSE(transport.InterfaceAvailable(TransportAspi));
    EXPECT_TRUE(transport.InterfaceAvailable(TransportPassThrough));
    EXPECT_FALSE(transport.InterfaceAvailable(3));
    // Asking for the absent transport is refused and leaves the current one in place, as the last
    // line of the test confirms.
    EXPECT_FALSE(transport.ChooseInterface(true));
    EXPECT_TRUE(transport.ChooseInterface(false));
    EXPECT_EQ(transport.CurrentInterface(), TransportPassThrough);
}

TEST(DiscTransport, NoDriveMeansNoPassThrough)
{
    // A bus without drives: pass-through exists as a transport but has nothing to talk to.
    SoftwareDrives drives(0);
    EXPECT_FALSE(DriveTransport().ChooseInterface(false));
    EXPECT_FALSE(DriveTransport().InterfaceAvailable(TransportPassThrough));
}

TEST(DiscTransport, SenseIsKeptAfterEachCommandAndUnchangedForAnUnknownDrive)
{
    SoftwareDrives drives;
    drives.drive().medium = Medium::NoneTrayOpen;
    clsCDROM& transport = DriveTransport();
    const std::uint8_t tur[6] = {};
    EXPECT_FALSE(transport.ExecCMD(Drive, tur, 6, false, SRB_DIR_IN, nullptr, 0, 0));
    EXPECT_EQ(transport.LastSK(), 2);
    EXPECT_EQ(transport.LastASC(), 0x3A);
    EXPECT_EQ(transport.LastASCQ(), 2);
    // No drive of this name is on the bus, so no reply exists and the sense of the command before
    // remains.
    EXPECT_FALSE(transport.ExecCMD("/dev/sr9", tur, 6, false, SRB_DIR_IN, nullptr, 0, 0));
    EXPECT_EQ(transport.LastASC(), 0x3A);
    drives.drive().medium = Medium::Present;
    EXPECT_TRUE(transport.ExecCMD(Drive, tur, 6, false, SRB_DIR_IN, nullptr, 0, 0));
    // A successful command clears the three values; one sum checks them together.
    EXPECT_EQ(transport.LastSK() + transport.LastASC() + transport.LastASCQ(), 0);
    EXPECT_EQ(drives.drive().log.back().timeout, 10); // time-out 0 stands for 10 s
    // With the fourth argument true the time-out is 9999 s, whatever number is passed last.
    EXPECT_TRUE(transport.ExecCMD(Drive, tur, 6, true, SRB_DIR_IN, nullptr, 0, 3));
    EXPECT_EQ(drives.drive().log.back().timeout, 9999);
}

TEST(DiscTransport, NamesAndAddressesOfADrive)
{
    SoftwareDrives drives;
    clsCDROM& transport = DriveTransport();
    EXPECT_EQ(transport.CDROMGetName(Drive, NameVendor), "QAROS   ");
    // The fields have the fixed widths of the INQUIRY data, 8 + 16 + 4 = 28 characters, padded
    // with blanks.
    EXPECT_EQ(transport.CDROMGetName(Drive, NameVendor | NameProduct | NameRevision), "QAROS   SOFT WRITER     1.00");
    // An unknown drive gives zero bytes in the width of the field asked for, not an empty string.
    EXPECT_EQ(transport.CDROMGetName("/dev/sr7", NameRevision), std::string(4, '\0'));
    EXPECT_TRUE(transport.IsCDROM(Drive));
    EXPECT_FALSE(transport.IsCDROM("/home"));
    // The explicit length keeps the second byte, which is zero.
    EXPECT_EQ(transport.HAIDFromDrvChr(Drive), std::string("\x01\x00", 2));
    EXPECT_EQ(transport.HAIDFromDrvChr("/dev/sr5"), "");
    EXPECT_EQ(transport.DrvIDFromDrvChr(Drive), Drive);
    EXPECT_EQ(transport.DrvChrFromDrvID(Drive), Drive);
}

TEST(MmcCommands, TestUnitReadyWaitsForADriveBecomingReady)
{
    SoftwareDrives drives;
    auto& drive = drives.drive();
    // No medium is a final answer, so one command is enough.
    drive.medium = Medium::NoneTrayClosed;
    EXPECT_FALSE(TestUnitReadyWait(Drive));
    EXPECT_EQ(drive.count(0x00), 1);

    drive.medium = Medium::Present;
    drive.log.clear();
    // The drive refuses three times as becoming ready and accepts the fourth command.
    drive.becomingReady = 3;
    EXPECT_TRUE(TestUnitReadyWait(Drive));
    EXPECT_EQ(drives.pausedMs, 2000);

    drive.log.clear();
    // More refusals than the function has patience for: it stops after 7 commands.
    drive.becomingReady = 100;
    EXPECT_FALSE(TestUnitReadyWait(Drive));
    EXPECT_EQ(drive.count(0x00), 7);

    drive.log.clear();
    // A scripted failure is answered before the drive's own state, so the becoming-ready count
    // still left over from the step above does not show.
    drive.failCommand(0x00, 3, 0x11, 0, 0, 1);
    EXPECT_FALSE(TestUnitReadyWait(Drive)); // any other failure gives up at once
    EXPECT_EQ(drive.count(0x00), 1);
}

TEST(MmcCommands, CommandBlocksCarryTheirFieldsBigEndian)
{
    SoftwareDrives drives;
    auto& drive = drives.drive();
    std::uint8_t buffer[64] = {};

    // 70000 does not fit the two-byte speed field and is sent as 0xFFFF; 7056 is 0x1B90.
    SetCDSpeed(Drive, 70000, 7056, -1);
    EXPECT_EQ(drive.log.back().cdb, (Bytes { 0xBB, 1, 0xFF, 0xFF, 0x1B, 0x90, 0, 0, 0, 0, 0, 0 }));
    // The length argument is the last index of the buffer, not its size: 15 asks for 16 bytes. The
    // same holds for ModeSense10 below, where 32 becomes 33, and for ReadCD, where 63 becomes 64.
    GetConfiguration(Drive, 0x2A, 2, buffer, 15);
    EXPECT_EQ(drive.log.back().cdb, (Bytes { 0x46, 2, 0, 0x2A, 0, 0, 0, 0, 16, 0 }));
    EXPECT_EQ(drive.log.back().length, 16u);
    ModeSense10(Drive, 0x2A, buffer, 32, true, true);
    EXPECT_EQ(drive.log.back().cdb, (Bytes { 0x5A, 0x08, 0x2A, 0, 0, 0, 0, 0, 33, 0 }));
    EXPECT_EQ(drive.log.back().length, 33u);
    ModeSense10(Drive, 0x05, buffer, 32, false, false);
    // 0x80 asks for the default values and 0x05 is the page number, together 0x85.
    EXPECT_EQ(drive.log.back().cdb[2], 0x85);
    BlankDisc(Drive, 1, false);
    // 0x10 is the immediate bit, which lets the drive answer before blanking ends, and 1 is the
    // kind of blanking. With true as last argument the bit is clear, so the command needs its 5000
    // s time-out.
    EXPECT_EQ(drive.log.back().cdb[1], 0x11);
    BlankDisc(Drive, 0, true);
    EXPECT_EQ(drive.log.back().cdb[1], 0x00);
    EXPECT_EQ(drive.log.back().timeout, 5000);
    ReadTrackInfo(Drive, 1, 3, buffer, 35);
    EXPECT_EQ(drive.log.back().cdb, (Bytes { 0x52, 1, 0, 0, 0, 3, 0, 0, 35, 0 }));
    // The sector number 0x10203 shows the byte order, as its bytes 0, 1, 2, 3 all differ.
    ReadCD(Drive, 0x10203, 1, buffer, 63, 0xF8, 0);
    EXPECT_EQ(drive.log.back().cdb, (Bytes { 0xBE, 0, 0, 1, 2, 3, 0, 0, 1, 0xF8, 0, 0 }));
    EXPECT_EQ(drive.log.back().length, 64u);
    ReadTOC(Drive, 4, true, 0, buffer, 28);
    EXPECT_EQ(drive.log.back().cdb, (Bytes { 0x43, 2, 4, 0, 0, 0, 0, 0, 28, 0 }));
}

TEST(MmcCommands, BufferTooSmallForTheLengthSendsNothing)
{
    SoftwareDrives drives;
    std::uint8_t buffer[16] = {};
    // Last index 16 means 17 bytes, one more than the array holds. The check comes before sending,
    // so the log stays empty.
    EXPECT_FALSE(ModeSense10(Drive, 0x2A, buffer, 16, true, true));
    EXPECT_FALSE(Read10(Drive, 0, buffer, 2048, 1));
    EXPECT_TRUE(drives.drive().log.empty());
}

TEST(MmcCommands, ReadCapacityGivesBytesOrMinusOne)
{
    SoftwareDrives drives;
    drives.drive().capacityLastBlock = 359999;
    EXPECT_EQ(ReadCapacity(Drive), 737277952.0);
    // Without a value the drive refuses the command, and -1 tells this apart from a size.
    drives.drive().capacityLastBlock.reset();
    EXPECT_EQ(ReadCapacity(Drive), -1.0);
}

TEST(MmcCommands, WriteWithRetryRetriesOnlyWhileTheDriveBufferHoldsData)
{
    SoftwareDrives drives;
    auto& drive = drives.drive();
    std::uint8_t sectors[2048] = {};

    // Sense 3/0C is a write error and not a busy drive: no retry, and the buffer state is not even
    // asked for.
    drive.failCommand(0x2A, 3, 0x0C, 0, 0, 1);
    EXPECT_FALSE(WriteWithRetry(Drive, 0, 1, sectors, 2048));
    EXPECT_EQ(drive.count(0x2A), 1);
    EXPECT_EQ(drive.count(0x5C), 0);

    drive.log.clear();
    drive.failCommand(0x2A, 2, 0x04, 0x08, 0, 1);
    // 2/04/08 says a long write is in progress, but blank equal to total means an empty buffer, so
    // waiting would gain nothing.
    drive.bufferTotal = drive.bufferBlank = 1 << 20;
    EXPECT_FALSE(WriteWithRetry(Drive, 0, 1, sectors, 2048));
    EXPECT_EQ(drive.count(0x2A), 1);

    drive.log.clear();
    drives.pausedMs = 0;
    // Fails for ever while the buffer holds data: one first attempt and 20 retries, with 50 ms
    // before each retry.
    drive.failCommand(0x2A, 2, 0x04, 0x08, 0, -1);
    drive.bufferBlank = 1000;
    EXPECT_FALSE(WriteWithRetry(Drive, 0, 1, sectors, 2048));
    EXPECT_EQ(drive.count(0x2A), 21);
    EXPECT_EQ(drives.pausedMs, 20 * 50);
}

TEST(MmcCommands, WriteWithRetrySucceedsOnceTheBufferDrains)
{
    SoftwareDrives drives;
    auto& drive = drives.drive();
    drive.loadBlankCd();
    drive.bufferTotal = 4096;
    drive.bufferBlank = 1024;
    // Two refusals, then the third command is really carried out. Refused commands store nothing,
    // so the image holds the data once.
    drive.failCommand(0x2A, 2, 0x04, 0x08, 0, 2);
    std::uint8_t sectors[4096];
    for (int i = 0; i < 4096; ++i)
        sectors[i] = std::uint8_t(i * 7);
    EXPECT_TRUE(WriteWithRetry(Drive, 0, 2, sectors, 4096));
    EXPECT_EQ(drive.count(0x2A), 3);
    EXPECT_EQ(drive.image, Bytes(sectors, sectors + 4096));
}
