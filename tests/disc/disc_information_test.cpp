/*
 * Sets up a software drive with chosen discs, mode pages and features, then checks what the
 * identification functions, the drive manager and the information classes report about it. The
 * free functions are tested first, because they cover single facts such as media type, tray state
 * or sector mode. The class tests then check whole records filled by one GetInfo call. Many tests
 * change the same drive step by step, so a later check depends on the settings made before it.
 */
#include "disc/cd_info.h"
#include "disc/disc_identification.h"
#include "disc/drive_info.h"
#include "disc/drive_manager.h"
#include "disc/test_drive.h"

#include "disc/bytes.h"
#include "disc/software_drive.h"

#include <gtest/gtest.h>

using namespace disc;
using disc::testing::Medium;
using disc::testing::SoftwareDrives;

namespace {

// Builds just enough of a raw CD sector to be classified: the sync pattern, the mode byte at 15
// and the first byte of each of the two subheader copies, at 16 and 20. With matchingSubHeaders
// false the copies differ in that byte.
Bytes rawSector(int mode, bool matchingSubHeaders)
{
    Bytes sector(2352, 0);
    // Bytes 0 and 11 stay zero, which completes the 12-byte sync pattern of 00, ten times FF, 00.
    for (int i = 1; i <= 10; ++i)
        sector[std::size_t(i)] = 0xFF;
    sector[15] = std::uint8_t(mode);
    sector[16] = 1;
    sector[20] = matchingSubHeaders ? 1 : 2;
    return sector;
}

}

TEST(DiscIdentification, MakersFromTheAtipLeadIn)
{
    EXPECT_EQ(DiscManufacturerOf(97, 34, 23), "Mitsubishi Chemical Corporation");
    EXPECT_EQ(DiscManufacturerOf(97, 24, 1), "Taiyo Yuden Company Limited");
    EXPECT_EQ(DiscManufacturerOf(97, 29, 0), "Harmonic Hall Optical Disc Ltd.");
    EXPECT_EQ(DiscManufacturerOf(97, 46, 66), "CMC Magnetics Corporation"); // second code, frames rounded down
    // A lead-in time without a match gives the text "Unbekannt", not an empty string, and so does
    // 0:0:0.
    EXPECT_EQ(DiscManufacturerOf(97, 10, 0), "Unbekannt");
    EXPECT_EQ(DiscManufacturerOf(0, 0, 0), "Unbekannt");
}

TEST(DiscIdentification, MediaTypes)
{
    SoftwareDrives drives;
    auto& drive = drives.drive();
    drive.loadBlankCd(true);
    EXPECT_EQ(GetMediaTypeCode(Drive), 2);
    drive.loadBlankCd(false);
    EXPECT_EQ(GetMediaTypeCode(Drive), 1);
    drive.loadPressedCd(Bytes(4096, 1));
    EXPECT_EQ(GetMediaTypeCode(Drive), 0);
    EXPECT_EQ(GetDiscManufacturer(Drive), "Unbekannt");
    drive.discStatus = 1; // no ATIP, not closed
    EXPECT_EQ(GetMediaTypeCode(Drive), 3);

    Bytes dvd(2052, 0);
    // The length field does not count its own two bytes: 2052 - 2 = 2050.
    putBe16(&dvd[0], 2050);
    dvd[4] = 0x90;
    drive.dvdStructure = dvd;
    EXPECT_EQ(GetMediaTypeCode(Drive), 9);
    // This structure does not settle the type alone. With it unchanged, profile 0x1B gives 8 and
    // profile 0x40 gives 3.
    dvd[4] = 0x60;
    drive.dvdStructure = dvd;
    drive.profile = 0x1B;
    EXPECT_EQ(GetMediaTypeCode(Drive), 8);
    drive.profile = 0x40;
    EXPECT_EQ(GetMediaTypeCode(Drive), 3);
}

TEST(DiscIdentification, DiscInformationRecord)
{
    SoftwareDrives drives;
    auto& drive = drives.drive();
    drive.loadBlankCd();
    DiscInfoRecord record = CollectDiscInfo(Drive);
    EXPECT_EQ(record.LeadOutLBA, 359849);
    // Capacity is the lead-out address times the sector size: 359849 × 2048 = 736970752.
    EXPECT_EQ(record.Capacity, 736970752);
    EXPECT_EQ(record.LeadInLBA, MSF2LBA(97, 24, 1, false));
    EXPECT_EQ(record.CDRWVendor, "Taiyo Yuden Company Limited");
    EXPECT_EQ(record.MediaStatus, 0);
    EXPECT_EQ(record.Size, -1);

    drive.discStatus = 3;
    // The record does not pass the raw bits on: the drive's state 2 is reported as 3, while the
    // disc status 3 stays 3.
    drive.lastSessionState = 2; // bits 10
    record = CollectDiscInfo(Drive);
    EXPECT_EQ(record.MediaStatus, 3);
    EXPECT_EQ(record.LastSessionState, 3);
}

TEST(DiscIdentification, TracksFromTheTableOfContents)
{
    SoftwareDrives drives;
    auto& drive = drives.drive();
    drive.loadPressedCd(Bytes(2048, 0));
    // Each entry holds track number, session, start address and the control byte. A track ends
    // where the next one starts, so track 1 ends at 1000, and the last one ends at the lead-out.
    drive.tocTracks = { { 1, 1, 0, 0x14 }, { 2, 1, 1000, 0x10 }, { 3, 1, 5000, 0x10 } };
    drive.leadOut = 269850; // 60:00:00
    // The mode is judged from the sector at the start of each track. Mode 2 with equal subheaders
    // gives 3, with different ones 2, and a sector without the sync pattern gives 0.
    drive.rawSectors[0] = rawSector(2, true);
    drive.rawSectors[1000] = rawSector(2, false);
    drive.rawSectors[5000] = Bytes(2352, 0x55);

    TocTrackEntry entry;
    ASSERT_TRUE(GetTrackFromTOC(Drive, 3, entry));
    EXPECT_EQ(entry.TrackStart, 5000);
    EXPECT_EQ(entry.TrackEnd, 269850);
    EXPECT_TRUE(entry.LastTrackInSession);
    EXPECT_EQ(entry.TrackMode, 0);

    // The entry is cleared so that values left from track 3, such as the last-track flag, cannot
    // satisfy the checks for track 1.
    entry = {};
    GetTrackFromTOC(Drive, 1, entry);
    EXPECT_EQ(entry.TrackEnd, 1000);
    EXPECT_EQ(entry.TrackLength, 1000);
    EXPECT_FALSE(entry.LastTrackInSession);
    EXPECT_EQ(entry.TrackMode, 3);
    EXPECT_EQ(GetSectorMode(Drive, 1000), 2);
    // No raw sector is stored for address 7; that gives -1, distinct from the 0 of an unrecognised
    // sector.
    EXPECT_EQ(GetSectorMode(Drive, 7), -1);

    TocTrackEntry untouched;
    untouched.TrackStart = 42;
    // A track missing from the table still returns true and leaves the entry as it was, so the
    // return value alone does not tell whether the track exists.
    EXPECT_TRUE(GetTrackFromTOC(Drive, 4, untouched));
    EXPECT_EQ(untouched.TrackStart, 42);
}

TEST(DiscIdentification, TrayAndMedium)
{
    SoftwareDrives drives;
    auto& drive = drives.drive();
    drive.medium = Medium::NoneTrayOpen;
    EXPECT_EQ(IsTrayOpen(Drive), -1);
    drive.medium = Medium::NoneTrayClosed;
    EXPECT_EQ(IsTrayOpen(Drive), 0);
    // With the tray state unknown, the media event status decides: bit 0 set gives 1. If the drive
    // cannot report events either, the result is -1, the same as for an open tray.
    drive.medium = Medium::NoneUnknownTray;
    drive.mediaEventStatus = 0x01;
    EXPECT_EQ(IsTrayOpen(Drive), 1);
    drive.eventStatus = false;
    EXPECT_EQ(IsTrayOpen(Drive), -1);
    EXPECT_FALSE(IsMediumPresent(Drive));
    drive.medium = Medium::Present;
    EXPECT_TRUE(IsMediumPresent(Drive));
    drive.eventStatus = true;
    // Only bit 1 is set now, which marks a medium as present; bit 0 is clear, so the tray counts
    // as closed.
    drive.mediaEventStatus = 0x02;
    EXPECT_TRUE(IsMediumPresent(Drive));
    EXPECT_EQ(IsTrayOpen(Drive), 0);
}

TEST(DriveManager, ListsDrivesAndActsOnThem)
{
    {
        SoftwareDrives none(0);
        // The list ends with an empty name, so a machine without drives yields one entry, not
        // none. The inner scope removes this set of drives before the next is created.
        EXPECT_EQ(FL_Manager().GetCDVDROMs(), std::vector<std::string> { "" });
    }
    SoftwareDrives drives(2);
    FL_Manager manager;
    EXPECT_TRUE(manager.Init(false));
    EXPECT_EQ(manager.CurrentInterface(), 2);
    EXPECT_FALSE(manager.ASPISupport());
    EXPECT_TRUE(manager.SPTISupport());
    EXPECT_EQ(manager.GetCDVDROMs(), (std::vector<std::string> { "/dev/sr0", "/dev/sr1", "" }));
    EXPECT_TRUE(manager.IsCDVDDrive("/dev/sr1"));
    EXPECT_FALSE(manager.IsCDVDDrive("/dev/sda"));
    EXPECT_EQ(manager.DrvChr2DrvID("/dev/sr1"), "/dev/sr1");
    EXPECT_TRUE(manager.UnLoadDrive("/dev/sr1"));
    EXPECT_EQ(drives.drive(1).ejects, 1);
    EXPECT_TRUE(manager.LockDrive(Drive));
    // Byte 4 of the command carries the prevent bit, and 1 locks the medium in.
    EXPECT_EQ(drives.drive().log.back().cdb[4], 1);
    manager.Goodbye();
    EXPECT_EQ(drives.bus().closes, 1);
}

TEST(DriveManager, SpeedCarriesTheRotationControlOfTheMatchingWriteSpeed)
{
    SoftwareDrives drives;
    auto& drive = drives.drive();
    Bytes& page = drive.pages[0x2A];
    // Forty bytes hold two speed descriptors of four bytes, at 32 and 36. Byte 1 of each is the
    // rotation control and bytes 2 and 3 are the speed, so 2822 has control 1 and 1411 has 0. The
    // page length of 38 leaves out the first two bytes.
    page.resize(40, 0);
    page[1] = 38;
    putBe16(&page[30], 2);
    page[33] = 1;
    putBe16(&page[34], 2822);
    putBe16(&page[38], 1411);
    FL_Manager manager;
    EXPECT_TRUE(manager.SetCDRomSpeed(Drive, 7056, 2822));
    EXPECT_EQ(drive.last(0xBB)->cdb[1], 1);
    EXPECT_TRUE(manager.SetCDRomSpeed(Drive, 7056, 1411));
    EXPECT_EQ(drive.last(0xBB)->cdb[1], 0);
    // A speed matching no descriptor is still sent as given, with rotation control 0.
    EXPECT_TRUE(manager.SetCDRomSpeed(Drive, 7056, 999));
    EXPECT_EQ(drive.last(0xBB)->cdb[1], 0);
    EXPECT_EQ(be16(&drive.last(0xBB)->cdb[4]), 999u);
}

TEST(DriveInformation, EqualsWhatTheDriveHolds)
{
    SoftwareDrives drives;
    auto& drive = drives.drive();
    drive.features[0x2B] = { 0x01, 0, 0, 0 };
    drive.features[0x2F] = { 0x02, 0, 0, 0 };
    // Only write type 1 with the test bit set is accepted. That is why WritesTAOTest appears below
    // without any flag for a real track-at-once write.
    drive.acceptWriteParams = [](const Bytes& page) { return (page[2] & 0x0F) == 1 && (page[2] & 0x10); };
    FL_DriveInfo info;
    ASSERT_TRUE(info.GetInfo(Drive));
    // Inquiry texts have fixed widths of 8, 16 and 4 characters and keep their padding spaces.
    EXPECT_EQ(info.Vendor, "QAROS   ");
    EXPECT_EQ(info.Product, "SOFT WRITER     ");
    EXPECT_EQ(info.Revision, "1.00");
    EXPECT_EQ(info.HostAdapter, 1);
    EXPECT_EQ(info.Target, 0);
    EXPECT_TRUE(info.DiscPresent);
    EXPECT_TRUE(info.DriveClosed);
    EXPECT_TRUE(info.DriveLocked);
    EXPECT_EQ(info.SpinDownTimerMS, 2000);
    EXPECT_EQ(info.StandbyTimer100MS, 3000);
    EXPECT_EQ(info.IdleTimer100MS, 600);
    EXPECT_EQ(info.ReadCapabilities, ReadsCDR | ReadsCDRW | ReadsDVDR | ReadsDVDROM | ReadsCDDA | ReadsCDText | HasDVDPlusR);
    EXPECT_EQ(info.WriteCapabilities, WritesCDR | WritesCDRW | WritesTest | WritesUnderrunFree | WritesTAOTest | WritesDVDPlusR | WritesDVDRW);
    EXPECT_EQ(info.ReadSpeedMax, 7056);
    EXPECT_EQ(info.WriteSpeedMax, 7056);
    EXPECT_EQ(info.ReadSpeedCur, 7056);
    EXPECT_EQ(info.WriteSpeedCur, 5645);
    EXPECT_EQ(info.BufferSizeKB, 2048);
    EXPECT_EQ(info.LoadingMechanism, 1);
    EXPECT_EQ(info.PhysicalInterface, 1);
}

TEST(DriveInformation, TimerCodesSpeedListsAndAMissingDrive)
{
    SoftwareDrives drives;
    auto& drive = drives.drive();
    FL_DriveInfo info;
    // The low bits of this byte are a code, not a time: 0 gives -1, the default 5 gives 2000 ms
    // and 15 gives 1920000 ms, which is 32 minutes.
    drive.pages[0x0D][3] = 0;
    ASSERT_TRUE(info.GetInfo(Drive));
    EXPECT_EQ(info.SpinDownTimerMS, -1);
    drive.pages[0x0D][3] = 15;
    info.GetInfo(Drive);
    EXPECT_EQ(info.SpinDownTimerMS, 1920000);
    drive.medium = Medium::NoneTrayOpen;
    info.GetInfo(Drive);
    EXPECT_FALSE(info.DriveClosed);
    EXPECT_FALSE(info.DiscPresent);

    // Speeds rise in steps of 708 and the last entry is the maximum itself. For 7600 the tenth
    // step, 7080, gives way to 7600; 1232 lies below the second step, so it stands alone.
    putBe16(&drive.pages[0x2A][8], 7600);
    EXPECT_EQ(info.GetReadSpeeds(Drive),
        (std::vector<std::int16_t> { 708, 1416, 2124, 2832, 3540, 4248, 4956, 5664, 6372, 7600 }));
    putBe16(&drive.pages[0x2A][8], 1232);
    EXPECT_EQ(info.GetReadSpeeds(Drive), std::vector<std::int16_t> { 1232 });
    EXPECT_EQ(info.GetWriteSpeeds(Drive).back(), 7056);

    FL_DriveInfo missing;
    EXPECT_FALSE(missing.GetInfo("/dev/sr4"));
    EXPECT_EQ(missing.Vendor, "");
}

TEST(DiscInformation, BlankAndPressedDiscs)
{
    SoftwareDrives drives;
    auto& drive = drives.drive();
    drive.loadBlankCd(true);
    FL_CDInfo info;
    EXPECT_EQ(info.LeadInMSF.MSF(), "00:00:00");
    ASSERT_TRUE(info.GetInfo(Drive));
    EXPECT_EQ(info.MediaStatus, 0);
    EXPECT_TRUE(info.Erasable);
    EXPECT_EQ(info.MediaType, 2);
    EXPECT_EQ(info.LeadInMSF.MSF(), "97:24:01");
    EXPECT_EQ(info.LeadOutMSF.MSF(), "79:59:74");
    EXPECT_EQ(info.Capacity, 736970752);
    EXPECT_EQ(info.Size, -1);
    EXPECT_EQ(info.Tracks, 1);
    EXPECT_EQ(info.Sessions, 1);

    drive.loadPressedCd(Bytes(10 * 2048, 3));
    ASSERT_TRUE(info.GetInfo(Drive));
    EXPECT_EQ(info.Capacity, 0);
    EXPECT_EQ(info.Size, 9 * 2048);
    EXPECT_EQ(info.MediaStatus, 2);
    EXPECT_EQ(info.CDRWVendor, "Unbekannt");

    drive.medium = Medium::NoneTrayClosed;
    EXPECT_FALSE(info.GetInfo(Drive));
    // A failed GetInfo keeps the values of the previous disc, so callers must look at the return
    // value before using the fields.
    EXPECT_EQ(info.Size, 9 * 2048);
}

TEST(DiscInformation, TrackInformation)
{
    SoftwareDrives drives;
    auto& drive = drives.drive();
    drive.loadPressedCd(Bytes(300 * 2048, 0));
    drive.rawSectors[0] = Bytes(2352, 0);
    FL_TrackInfo track;
    // Clearing the log makes the count below cover just the two rejected calls. Track numbers 0
    // and 101 must be refused before a READ TOC command (0x43) is sent.
    drive.log.clear();
    EXPECT_FALSE(track.GetInfo(Drive, 0));
    EXPECT_FALSE(track.GetInfo(Drive, 101));
    EXPECT_EQ(drive.count(0x43), 0);
    ASSERT_TRUE(track.GetInfo(Drive, 1));
    EXPECT_EQ(track.Track, 1);
    EXPECT_EQ(track.Session, 1);
    EXPECT_TRUE(track.LastTrackInSession);
    EXPECT_EQ(track.TrackStart.LBA(), 0);
    EXPECT_EQ(track.TrackLength.LBA(), 300);
    EXPECT_EQ(track.mode(), track.TrackMode);
    // The disc has no track 2, yet the call succeeds. The values of track 1 are gone: Track is 0,
    // and a start address of 0 prints as 00:02:00 because MSF times run 150 frames ahead.
    ASSERT_TRUE(track.GetInfo(Drive, 2));
    EXPECT_EQ(track.Track, 0);
    EXPECT_EQ(track.TrackStart.MSF(), "00:02:00");
}
