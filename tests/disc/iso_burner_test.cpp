/*
 * Burns images with FL_CDISOWriter onto a simulated drive and checks the result code, the order of
 * events, the commands the drive logged and the bytes it holds. The fixture loads a blank disc,
 * records the writer's events and switches ejecting off; image() makes a source file and hands it
 * to the writer. Failures are set up in the drive with failCommand or by changing the source
 * during the burn. The drive keeps its state between burns, so a test loads a new blank disc
 * before it writes again.
 */
#include "disc/iso_burner.h"
#include "disc/test_drive.h"

#include "disc/iso_project.h"
#include "disc/iso_tree.h"
#include "disc/software_drive.h"
#include "disc/waiting.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

using namespace disc;
using disc::testing::SoftwareDrives;

namespace {

namespace fs = std::filesystem;

class IsoBurner : public ::testing::Test {
protected:
    void SetUp() override
    {
        folder = fs::temp_directory_path() / ("qaros-iso-burner-" + std::to_string(::getpid()));
        fs::create_directories(folder);
        drives.drive().loadBlankCd();
        // Tests that count ejects switch this on themselves.
        writer.EjectAfterWrite = false;
        writer.StartWriting = [this] { events.push_back("start"); };
        writer.Progress = [this](std::int16_t percent) { percents.push_back(percent); };
        writer.ClosingSession = [this] { events.push_back("closing"); };
        writer.Finished = [this] { events.push_back("finished"); };
    }
    void TearDown() override { fs::remove_all(folder); }

    std::string image(std::size_t size)
    {
        std::string bytes(size, '\0');
        for (std::size_t i = 0; i < size; ++i)
            bytes[i] = char((i * 131) >> 3);
        const fs::path path = folder / ("image-" + std::to_string(size) + ".iso");
        std::ofstream(path, std::ios::binary) << bytes;
        // Also selects the new file as the source, so a call to image() is enough to prepare the
        // next burn.
        writer.ISOFile = path.string();
        return bytes;
    }

    std::string burned()
    {
        const Bytes& image = drives.drive().image;
        return std::string(image.begin(), image.end());
    }

    // Declared before the writer, so the simulated drives are built first and destroyed after it.
    SoftwareDrives drives;
    FL_CDISOWriter writer;
    fs::path folder;
    std::vector<std::string> events;
    std::vector<std::int16_t> percents;
};

}

TEST_F(IsoBurner, BurnsABuiltImageThatReadsBackByteForByte)
{
    const auto tree = disc::testing::makeIsoTree(folder / "tree", false);
    FL_ISO9660Writer project;
    ASSERT_TRUE(project.AddDir((tree.root / "mes documents").string(), "\\"));
    ASSERT_TRUE(project.AddFile((tree.root / "big.bin").string(), "\\"));
    const fs::path path = folder / "archive.iso";
    ASSERT_TRUE(project.CreateISO(path.string(), false));
    writer.ISOFile = path.string();
    writer.EjectAfterWrite = true;
    int pumped = 0;
    bool refusedWhileBusy = false;
    setEventPump([&] {
        ++pumped;
        // Starts a second burn from inside the first. It has to come back at once with
        // SectorWriteFailed and leave the running burn alone; the leading flag stops further tries
        // after the first refusal.
        refusedWhileBusy = refusedWhileBusy || (writer.busy() && writer.WriteISOtoCD(Drive) == SectorWriteFailed);
    });

    ASSERT_EQ(writer.WriteISOtoCD(Drive), WriteSucceeded);
    // The pump refers to local variables of this test, so it must be gone before they are.
    setEventPump(nullptr);
    EXPECT_GT(pumped, 100); // the interface keeps running through the burn
    EXPECT_TRUE(refusedWhileBusy);
    EXPECT_FALSE(writer.busy());
    EXPECT_EQ(events, (std::vector<std::string> { "start", "closing", "finished" }));
    EXPECT_EQ(burned(), disc::testing::readFile(path));
    auto& drive = drives.drive();
    EXPECT_EQ(drive.tracksClosed, 1);
    EXPECT_EQ(drive.sessionsClosed, 1);
    EXPECT_EQ(drive.discStatus, 2);
    EXPECT_EQ(drive.ejects, 1);
    ASSERT_FALSE(percents.empty());
    EXPECT_EQ(percents.front(), 0);
    // Progress never reports 100; the end of the burn is told by the finished event instead.
    EXPECT_LT(percents.back(), 100);
    EXPECT_TRUE(std::is_sorted(percents.begin(), percents.end()));
    const Bytes& page = drive.writeParams;
    EXPECT_EQ(page[2] & 0x1F, 0x01); // track at once, no test writing
    EXPECT_EQ(page[2] & 0x40, 0x40); // underrun protection the drive offers
    EXPECT_EQ(page[3], 0x04);        // data track, no next session
    EXPECT_EQ(page[4], 0x08);        // mode 1, 2048 bytes

    // The burned disc is closed now: a second burn is refused.
    EXPECT_EQ(writer.WriteISOtoCD(Drive), DiscNotBlank);
}

TEST_F(IsoBurner, TestWriteAndOpenSession)
{
    image(100 * 2048);
    writer.TestMode = true;
    writer.EjectAfterWrite = true;
    ASSERT_EQ(writer.WriteISOtoCD(Drive), WriteSucceeded);
    // A test burn has no closing event: nothing was written, so there is no track or session to
    // close. The disc is still ejected.
    EXPECT_EQ(events, (std::vector<std::string> { "start", "finished" }));
    auto& drive = drives.drive();
    EXPECT_TRUE(drive.image.empty());
    EXPECT_EQ(drive.count(0x5B), 0);
    EXPECT_EQ(drive.ejects, 1);
    EXPECT_EQ(drive.writeParams[2] & 0x10, 0x10);

    drive.loadBlankCd(true);
    events.clear();
    writer.TestMode = false;
    writer.NextSessionAllowed = true;
    const std::string bytes = image(100 * 2048);
    ASSERT_EQ(writer.WriteISOtoCD(Drive), WriteSucceeded);
    // The top two bits allow a further session. They are both set here, while the burn that closes
    // the disc leaves them at 0.
    EXPECT_EQ(drive.writeParams[3] >> 6, 3);
    EXPECT_EQ(drive.discStatus, 1); // appendable
    EXPECT_EQ(burned(), bytes);
}

TEST_F(IsoBurner, WritesInTwentySectorCommandsAndNeverReadsPastTheEnd)
{
    auto& drive = drives.drive();
    // A buffer of 40 sectors splits the 80-sector image into two reads, both an exact multiple of
    // the 20 sectors in one write.
    writer.setChunkSize(40 * 2048);
    const std::string bytes = image(80 * 2048); // two whole buffers, each a multiple of 20 sectors
    ASSERT_EQ(writer.WriteISOtoCD(Drive), WriteSucceeded);
    EXPECT_EQ(burned(), bytes);
    std::vector<int> blocks;
    for (const auto& command : drive.log)
        if (command.cdb[0] == 0x2A)
            blocks.push_back(int(be16(&command.cdb[7])));
    // When a buffer divides evenly by 20, a write of 0 blocks follows its last full one, hence a 0
    // after each pair.
    EXPECT_EQ(blocks, (std::vector<int> { 20, 20, 0, 20, 20, 0 }));

    drive.loadBlankCd();
    drive.log.clear();
    // 34816 bytes are 17 sectors, and the 100 extra bytes take an 18th, which goes out in full.
    const std::string odd = image(34816 + 100); // 18 sectors, the last one partly filled
    ASSERT_EQ(writer.WriteISOtoCD(Drive), WriteSucceeded);
    EXPECT_EQ(drive.image.size(), 18u * 2048);
    EXPECT_EQ(burned().substr(0, odd.size()), odd);
    EXPECT_EQ(drive.last(0x2A)->cdb[8], 18);
}

TEST_F(IsoBurner, WaitsWhileTheDriveIsStillWritingItsCache)
{
    auto& drive = drives.drive();
    drive.busyPolls = 3;
    image(34816);
    ASSERT_EQ(writer.WriteISOtoCD(Drive), WriteSucceeded);
    // Three polls find the drive busy and the fourth finds it ready. The length in byte 8 tells
    // these polls from other uses of the same command.
    EXPECT_EQ(std::count_if(drive.log.begin(), drive.log.end(), [](const auto& c) { return c.cdb[0] == 0x51 && c.cdb[8] == 4; }), 4);
}

TEST_F(IsoBurner, ResultCodesOfFailures)
{
    auto& drive = drives.drive();
    // One byte below 17 sectors, 34816 bytes. The image is turned down before any command reaches
    // the drive, which the empty log shows.
    image(34815);
    drive.log.clear();
    EXPECT_EQ(writer.WriteISOtoCD(Drive), SourceUnreadable);
    EXPECT_TRUE(drive.log.empty());
    writer.ISOFile = (folder / "missing.iso").string();
    EXPECT_EQ(writer.WriteISOtoCD(Drive), SourceUnreadable);

    image(34816);
    EXPECT_EQ(writer.WriteISOtoCD("/dev/sr5"), NoSuitableMedium);
    Bytes dvd(2052, 0);
    dvd[1] = 0x20;
    drive.dvdStructure = dvd;
    EXPECT_EQ(writer.WriteISOtoCD(Drive), NoSuitableMedium);
    // Removed again, or the next case would be refused for this reason instead of its own.
    drive.dvdStructure.reset();
    drive.loadPressedCd(Bytes(2048, 0));
    EXPECT_EQ(writer.WriteISOtoCD(Drive), NoSuitableMedium);
    drive.loadBlankCd();
    drive.discStatus = 2;
    EXPECT_EQ(writer.WriteISOtoCD(Drive), DiscNotBlank);
    // None of the refusals so far may have written a block.
    EXPECT_EQ(drive.count(0x2A), 0);

    drive.loadBlankCd();
    drive.failCommand(0x5A, 5, 0x24, 0, 0, 100);
    EXPECT_EQ(writer.WriteISOtoCD(Drive), WriteParamsFailed);
    drive.failCommand(0x5A, 0, 0, 0, 0, 0);
}

TEST_F(IsoBurner, AFailedWriteOrReadEndsTheBurn)
{
    auto& drive = drives.drive();
    writer.EjectAfterWrite = true;
    image(200 * 2048);
    // Two writes succeed before the third fails, so the burn breaks off with data already on the
    // disc.
    drive.failCommand(0x2A, 3, 0x0C, 0x00, 2, 1);
    EXPECT_EQ(writer.WriteISOtoCD(Drive), SectorWriteFailed);
    EXPECT_EQ(drive.count(0x35), 1);   // the cache flushed
    EXPECT_EQ(drive.last(0x1E)->cdb[4], 0); // removal allowed
    // The disc comes out after a failed burn too, though no track is closed and finished is not
    // raised.
    EXPECT_EQ(drive.ejects, 1);
    EXPECT_EQ(drive.count(0x5B), 0);
    EXPECT_EQ(std::count(events.begin(), events.end(), "finished"), 0);

    drive.loadBlankCd();
    drive.ejects = 0;
    writer.setChunkSize(40 * 2048);
    image(200 * 2048);
    const std::string path = writer.ISOFile;
    // Cuts the source to 50 sectors while the burn runs. The first buffer of 40 can still be
    // filled, the second finds only 10 sectors left.
    writer.Progress = [&](std::int16_t) { fs::resize_file(path, 50 * 2048); };
    EXPECT_EQ(writer.WriteISOtoCD(Drive), SourceUnreadable);
    EXPECT_EQ(drive.count(0x5B), 0);
    EXPECT_EQ(drive.ejects, 1);

    drive.loadBlankCd();
    image(34816);
    // Takes out the handler that shortens the file; a burn has to work without one.
    writer.Progress = nullptr;
    drive.failCommand(0x5B, 3, 0x73, 0, 0, 1);
    EXPECT_EQ(writer.WriteISOtoCD(Drive), CloseTrackFailed);
    drive.loadBlankCd();
    // Track and session are closed with the same command. Failing the first use gives
    // CloseTrackFailed above; letting one pass and failing the second gives CloseSessionFailed.
    drive.failCommand(0x5B, 3, 0x73, 0, 1, 1);
    EXPECT_EQ(writer.WriteISOtoCD(Drive), CloseSessionFailed);
    drive.loadBlankCd();
    drive.failCommand(0x52, 5, 0x24, 0, 0, 1);
    EXPECT_EQ(writer.WriteISOtoCD(Drive), TrackInfoFailed);
}

TEST_F(IsoBurner, ClosingTheLastSession)
{
    auto& drive = drives.drive();
    drive.discStatus = 1;
    EXPECT_TRUE(writer.CloseLastSession(Drive));
    // The upper bits are 0, so closing the session finishes the disc and the status goes from 1 to
    // 2.
    EXPECT_EQ(drive.writeParams[3], 0x04);
    EXPECT_EQ(drive.last(0x5B)->cdb[2], 2);
    EXPECT_EQ(drive.discStatus, 2);
    drive.failCommand(0x55, 5, 0x26, 0);
    EXPECT_FALSE(writer.CloseLastSession(Drive));
}

TEST_F(IsoBurner, ADriveThatNeverFinishesWritingEndsAfterABoundedWait)
{
    image(40000);
    // More busy answers than any wait could use up, so the writer's own limit has to end it. The
    // wait comes before the track is closed, which is why the result is CloseTrackFailed with no
    // track closed.
    drives.drive().busyPolls = 1 << 30;
    EXPECT_EQ(writer.WriteISOtoCD(Drive), CloseTrackFailed);
    EXPECT_EQ(drives.drive().tracksClosed, 0);
    EXPECT_GT(drives.pausedMs, 0);
    // The upper limit is 15 minutes, 900000 milliseconds.
    EXPECT_LE(drives.pausedMs, 15 * 60 * 1000);
}
