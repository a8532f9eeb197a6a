/*
 * Runs the data writer against a software drive and compares what ends up on the emulated disc
 * with the image the project's own builder makes. Most tests add files to the shared project, set
 * the writer's options, burn once and then look at the drive's counters and the recorded
 * callbacks. The callbacks append to lists in the fixture, so a test can check which stages ran
 * and in what order. The failure tests make a source, the drive or the disc unusable and check how
 * far the burn got before it gave up.
 */
#include "disc/data_writer.h"
#include "disc/test_drive.h"

#include "disc/iso_tree.h"
#include "disc/software_drive.h"
#include "disc/waiting.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>

using namespace disc;
using disc::testing::SoftwareDrives;

namespace {

namespace fs = std::filesystem;

// Each test gets a new fixture object, so events, percentages and drive counters start empty. The
// drives member is declared first and therefore destroyed last, after the writer that works on it.
class DataWriter : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The process id keeps test processes running at the same time out of each other's
        // folders. Tests within one process share the path, which works because TearDown removes
        // the whole folder.
        folder = fs::temp_directory_path() / ("qaros-data-writer-" + std::to_string(::getpid()));
        fs::create_directories(folder / "work");
        drives.drive().loadBlankCd();
        project = std::make_shared<FL_ISO9660Writer>();
        project->setVolumeID("ARCHIVE");
        writer.ISOClass = project;
        writer.setTempDir((folder / "work").string());
        writer.EjectAfterWrite = false;
        writer.StartWriting = [this] { events.push_back("start"); };
        writer.WriteProgress = [this](std::int16_t percent) { percents.push_back(percent); };
        writer.ClosingSession = [this] { events.push_back("closing"); };
        writer.Finished = [this] { events.push_back("finished"); };
        writer.CheckForFiles = [this] { events.push_back("check"); };
        writer.FilesMissing = [this](std::vector<std::string>& list) { missing = list; };
        writer.ISOProgress = [this](std::int32_t maximum, std::int32_t value) { isoProgress.emplace_back(maximum, value); };
    }
    void TearDown() override { fs::remove_all(folder); }

    // The letters repeat only every 26 bytes, because 7 and 26 share no factor, and the size
    // shifts the starting letter. A file of 2049 bytes starts with 'v' (2049 % 26 = 21) and one of
    // 100000 with 'e' (remainder 4), so swapped or misplaced sectors show up in a comparison.
    fs::path file(const std::string& name, std::size_t size)
    {
        std::string bytes(size, '\0');
        for (std::size_t i = 0; i < size; ++i)
            bytes[i] = char('a' + (i * 7 + size) % 26);
        const fs::path path = folder / name;
        // The unnamed stream is destroyed at the end of this statement, which flushes and closes
        // the file before the path is handed to the project.
        std::ofstream(path, std::ios::binary) << bytes;
        return path;
    }

    // The whole image of the project as the builder makes it.
    std::string fullImage()
    {
        // The reference lies beside the work folder, not in it, so it cannot collide with the
        // writer's temp.iso. EXPECT is used below because ASSERT cannot return from a function
        // that yields a value.
        const fs::path path = folder / "reference.iso";
        EXPECT_TRUE(project->CreateISO(path.string(), false));
        return disc::testing::readFile(path);
    }

    std::string burned()
    {
        const Bytes& image = drives.drive().image;
        return std::string(image.begin(), image.end());
    }

    // An image with its second of making blanked: the builder stamps the volume
    // and every record with the time it runs, so two builds differ across a second.
    static std::string withoutRecordingTime(std::string image)
    {
        // ISO 9660 puts the primary volume descriptor in sector 16, at byte 32768. Its creation
        // date is 17 characters at 33581, and the date in the root directory record is 7 bytes at
        // 32942.
        constexpr std::size_t volume = 16 * 2048, volumeDate = volume + 813, rootRecordDate = volume + 156 + 18;
        // Anything shorter than 33598 bytes has no complete date to read, and substr could throw,
        // so it comes back unchanged.
        if (image.size() < volumeDate + 17)
            return image;
        // The two stamps serve as search patterns, so the same time is blanked wherever else it
        // occurs in the image. The replacement has the same length, which keeps later offsets
        // valid.
        for (const auto& [at, length] : { std::pair { volumeDate, std::size_t(17) }, std::pair { rootRecordDate, std::size_t(7) } }) {
            const std::string stamp = image.substr(at, length);
            // The search resumes behind the replaced bytes, so the loop ends even if the stamp
            // already consists of zeros.
            for (std::size_t found = image.find(stamp); found != std::string::npos; found = image.find(stamp, found + length))
                image.replace(found, length, length, '\0');
        }
        return image;
    }

    SoftwareDrives drives;
    std::shared_ptr<FL_ISO9660Writer> project;
    FL_CDDataWriter writer;
    fs::path folder;
    std::vector<std::string> events;
    std::vector<std::int16_t> percents;
    std::vector<std::string> missing;
    std::vector<std::pair<std::int32_t, std::int32_t>> isoProgress;
};

}

// Burning on the fly must give the same bytes as building the image in one go, apart from the time
// stamps. The reference is built before the burn, so the two may fall in different seconds.
TEST_F(DataWriter, BurnsTheProjectOnTheFlyAsTheBuilderWouldLayItOut)
{
    // An empty file takes one sector of zeros, 2049 bytes two sectors, the second padded.
    ASSERT_TRUE(project->AddFile(file("vide.txt", 0).string(), "\\"));
    ASSERT_TRUE(project->AddFile(file("deux.bin", 2049).string(), "\\"));
    ASSERT_TRUE(project->AddFile(file("grand.bin", 100000).string(), "\\"));
    const std::string expected = fullImage();
    writer.OnTheFly = true;
    // 65536 bytes are 32 sectors, while the largest file needs 49, so its data has to cross a
    // chunk boundary.
    writer.setChunkSize(65536);

    ASSERT_EQ(writer.WriteISOtoCD(Drive), WriteSucceeded);
    EXPECT_EQ(withoutRecordingTime(burned()), withoutRecordingTime(expected));
    EXPECT_EQ(drives.drive().tracksClosed, 1);
    EXPECT_EQ(drives.drive().sessionsClosed, 1);
    EXPECT_FALSE(fs::exists(folder / "work" / "temp.iso")) << "the header file goes once burned on the fly";
    EXPECT_FALSE(isoProgress.empty());
    EXPECT_EQ((std::vector<std::string> { "check", "start", "closing", "finished" }), events);
    ASSERT_FALSE(percents.empty());
    EXPECT_EQ(percents.back(), 100);
    EXPECT_EQ(drives.drive().ejects, 0);
}

TEST_F(DataWriter, BurnsTheWholeImageFromTheTemporaryFileAndKeepsIt)
{
    const auto tree = disc::testing::makeIsoTree(folder / "tree", false);
    ASSERT_TRUE(project->AddDir((tree.root / "mes documents").string(), "\\"));
    ASSERT_TRUE(project->AddFile((tree.root / "big.bin").string(), "\\"));
    writer.EjectAfterWrite = true;

    ASSERT_EQ(writer.WriteISOtoCD(Drive), WriteSucceeded);
    const std::string temporary = disc::testing::readFile(folder / "work" / "temp.iso");
    // These are compared without blanking the dates, since the disc must hold exactly the bytes of
    // the temporary file. The next check involves a second build and so needs the blanking.
    EXPECT_EQ(burned(), temporary);
    EXPECT_EQ(withoutRecordingTime(temporary), withoutRecordingTime(fullImage()));
    EXPECT_EQ(drives.drive().ejects, 1);
    // Progress counts the image's sectors: a full command every 20, from 0.
    ASSERT_GE(percents.size(), 2u);
    // The expected percentage is rounded as nearbyint does it, with halves going to the even
    // number by default: with 400 sectors the second report is 5, with 160 it is 12.5 and becomes
    // 12.
    const double sectors = double(temporary.size() / 2048);
    EXPECT_EQ(percents[1], std::int16_t(std::nearbyint(20 / sectors * 100)));
}

// A test burn still passes through the check and start stages, but the "closing" event must be
// absent because no track or session gets closed.
TEST_F(DataWriter, TestModeWritesNothingAndClosesNothing)
{
    ASSERT_TRUE(project->AddFile(file("a.txt", 5000).string(), "\\"));
    writer.TestMode = true;
    ASSERT_EQ(writer.WriteISOtoCD(Drive), WriteSucceeded);
    EXPECT_TRUE(drives.drive().image.empty());
    EXPECT_EQ(drives.drive().tracksClosed, 0);
    EXPECT_EQ((std::vector<std::string> { "check", "start", "finished" }), events);
}

TEST_F(DataWriter, MissingProjectFilesAreListedAndNothingIsWritten)
{
    ASSERT_TRUE(project->AddFile(file("un.txt", 10).string(), "\\"));
    ASSERT_TRUE(project->AddFile(file("deux.txt", 10).string(), "\\"));
    ASSERT_TRUE(project->AddFile(file("trois.txt", 10).string(), "\\"));
    // The files are removed only after AddFile has accepted them, so the loss is found when the
    // burn checks its sources.
    fs::remove(folder / "un.txt");
    fs::remove(folder / "trois.txt");

    EXPECT_EQ(writer.WriteISOtoCD(Drive), SourceUnreadable);
    // The list keeps the order in which the files were added, leaves out the one still present and
    // ends with an empty entry.
    EXPECT_EQ((std::vector<std::string> { (folder / "un.txt").string(), (folder / "trois.txt").string(), "" }), missing);
    EXPECT_EQ((std::vector<std::string> { "check" }), events);
    EXPECT_FALSE(fs::exists(folder / "work" / "temp.iso"));
    // 0x2A is the SCSI WRITE(10) command; none may reach the drive.
    EXPECT_EQ(drives.drive().count(0x2A), 0);
}

TEST_F(DataWriter, ASourceThatCannotBeReadEndsTheBurnWithAFailure)
{
    const fs::path shrinking = file("grand.bin", 300000);
    ASSERT_TRUE(project->AddFile(shrinking.string(), "\\"));
    writer.OnTheFly = true;
    writer.setChunkSize(65536);
    // Cut short while it is being read: the second write command already streams it.
    int commands = 0;
    // This replaces the fixture's callback, so percents stays empty here. It captures locals by
    // reference and must not be called once the test body has returned. At 300000 bytes the file
    // spans more than four chunks, which leaves data to read after the cut.
    writer.WriteProgress = [&](std::int16_t) {
        if (++commands == 2)
            fs::resize_file(shrinking, 1000);
    };

    EXPECT_EQ(writer.WriteISOtoCD(Drive), SourceUnreadable);
    EXPECT_EQ(drives.drive().count(0x35), 1) << "the cache is flushed";
    EXPECT_EQ(drives.drive().tracksClosed, 0);
}

TEST_F(DataWriter, ADriveThatNeverFinishesWritingEndsAfterABoundedWait)
{
    ASSERT_TRUE(project->AddFile(file("a.txt", 5000).string(), "\\"));
    // More than a billion busy answers outlast the permitted wait. The pauses are added up in
    // pausedMs and may total at most 900000 ms, and no track may count as closed afterwards.
    drives.drive().busyPolls = 1 << 30;
    EXPECT_EQ(writer.WriteISOtoCD(Drive), CloseTrackFailed);
    EXPECT_EQ(drives.drive().tracksClosed, 0);
    EXPECT_GT(drives.pausedMs, 0);
    EXPECT_LE(drives.pausedMs, 15 * 60 * 1000);
}

TEST_F(DataWriter, RefusesDiscsItCannotWrite)
{
    ASSERT_TRUE(project->AddFile(file("a.txt", 10).string(), "\\"));
    drives.drive().discStatus = 2;
    EXPECT_EQ(writer.WriteISOtoCD(Drive), DiscNotBlank);
    // The disc status is still 2 here, yet the answer changes to NoSuitableMedium. Both refusals
    // come before the file check, so not even "check" is recorded.
    drives.drive().medium = disc::testing::Medium::NoneTrayClosed;
    EXPECT_EQ(writer.WriteISOtoCD(Drive), NoSuitableMedium);
    EXPECT_TRUE(events.empty());
}

TEST_F(DataWriter, TempDirAndClosingTheLastSession)
{
    writer.setTempDir("/tmp/a");
    EXPECT_EQ(writer.TempDir(), "/tmp/a/");
    writer.setTempDir("/tmp/b/");
    EXPECT_EQ(writer.TempDir(), "/tmp/b/");

    ASSERT_TRUE(writer.CloseLastSession(Drive, false));
    // The top two bits of byte 3 in the write parameters page are the multi-session field: 3 lets
    // another session follow, 0 closes the disc for good. Passing true therefore finalises it.
    EXPECT_EQ(drives.drive().writeParams[3] >> 6, 3);
    ASSERT_TRUE(writer.CloseLastSession(Drive, true));
    EXPECT_EQ(drives.drive().writeParams[3] >> 6, 0);
    EXPECT_EQ(drives.drive().sessionsClosed, 2);
}
