/*
 * Copies tracks from an in-memory drive to image and WAV files, then compares the files byte for
 * byte with what was loaded. The fixture puts the drive on the process-wide transport, gives each
 * test process its own folder and records the grabber's progress calls. A test loads a disc, calls
 * the grabber, and checks the result code, the file and the recorded percentages together. Those
 * percentages show the copy running in chunks of 20 sectors, which also sets where a cancel takes
 * effect.
 */
#include "disc/track_grabber.h"
#include "disc/test_drive.h"

#include "disc/iso_tree.h"
#include "disc/software_drive.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

using namespace disc;
using disc::testing::readFile;
using disc::testing::SoftwareDrives;

namespace {

namespace fs = std::filesystem;
using G = FL_TrackGrabber;

// Reads a little-endian 32-bit header field: bytes 44 AC 00 00 give 0xAC44, or 44100. The caller
// must make sure that four bytes exist at the offset.
std::uint32_t le32At(const std::string& bytes, std::size_t at)
{
    // Plain char may be signed, so each byte goes through uint8_t to keep its sign from spreading
    // over the higher bits; the top byte is widened to unsigned before the shift by 24 for the
    // same reason.
    return std::uint8_t(bytes[at]) | (std::uint8_t(bytes[at + 1]) << 8) | (std::uint8_t(bytes[at + 2]) << 16)
        | (std::uint32_t(std::uint8_t(bytes[at + 3])) << 24);
}

class TrackGrabber : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The process id keeps test processes running at the same time out of each other's folder,
        // which TearDown deletes with all its contents.
        folder = fs::temp_directory_path() / ("qaros-grabber-" + std::to_string(::getpid()));
        fs::create_directories(folder);
        grabber.Progress = [this](std::int16_t percent, std::int16_t track, std::int32_t start, std::int32_t end, bool& cancel) {
            percents.push_back(percent);
            ranges.emplace_back(start, end);
            EXPECT_EQ(track, expectedTrack);
            // The current call is already in percents, so cancelAt = 1 cancels on the first call
            // and 0 never cancels. The count runs on over several copies until a test clears
            // percents.
            cancel = cancelAt > 0 && std::int32_t(percents.size()) == cancelAt;
        };
    }
    void TearDown() override { fs::remove_all(folder); }

    // A disc of one audio track of `sectors` sectors whose bytes count up.
    std::string loadAudioDisc(std::int32_t sectors)
    {
        auto& drive = drives.drive();
        // The pressed disc comes first because it describes a data track; the lines after it
        // replace that description with an audio one.
        drive.loadPressedCd({});
        // Control 0x00 lacks the data bit 0x04 that the default 0x14 carries, which makes this an
        // audio track.
        drive.tocTracks = { { 1, 1, 0, 0x00 } };
        drive.leadOut = sectors;
        std::string all;
        for (std::int32_t lba = 0; lba < sectors; ++lba) {
            Bytes sector(2352);
            // Sector 1 starts at 2352 * 7 + 1, which is 81 in a byte, while sector 0 starts at 1.
            // Neighbouring sectors therefore differ, and a shifted or swapped copy shows up in the
            // comparison.
            for (std::size_t i = 0; i < sector.size(); ++i)
                sector[i] = std::uint8_t((lba * 2352 + std::int32_t(i)) * 7 + 1);
            drive.rawSectors[lba] = sector;
            all.append(sector.begin(), sector.end());
        }
        return all;
    }

    // Declared before the grabber so that the drive is on the transport before the grabber is
    // built and stays there until it is destroyed.
    SoftwareDrives drives;
    G grabber;
    fs::path folder;
    std::vector<std::int16_t> percents;
    std::vector<std::pair<std::int32_t, std::int32_t>> ranges;
    int expectedTrack = 1;
    int cancelAt = 0;
};

}

TEST_F(TrackGrabber, CopiesADataTrackToAnImage)
{
    Bytes image(2048 * 45);
    // 2048 is a multiple of 256, so sector k begins with byte k and a misplaced sector is noticed.
    for (std::size_t i = 0; i < image.size(); ++i)
        image[i] = std::uint8_t(i / 2048 + i);
    drives.drive().loadPressedCd(image);
    const fs::path file = folder / "copie.iso";

    EXPECT_EQ(grabber.DataTrackToISO(Drive, 1, file.string()), G::Copied);
    EXPECT_TRUE(readFile(file) == std::string(image.begin(), image.end()));
    // Chunks of 20, 20 and 5 sectors end at 20/45, 40/45 and 45/45; 88.9 is reported as 89, so the
    // percentage is rounded, not cut.
    EXPECT_EQ((std::vector<std::int16_t> { 44, 89, 100 }), percents);
    EXPECT_EQ(ranges.front(), std::make_pair(0, 45));

    // Sectors 5 to 24 only.
    percents.clear();
    // The end sector is exclusive: 5 to 25 is 20 sectors, a single chunk. The longer file of the
    // first copy must be replaced, not partly overwritten.
    EXPECT_EQ(grabber.DataTrackToISO(Drive, 1, file.string(), 5, 25), G::Copied);
    EXPECT_TRUE(readFile(file) == std::string(image.begin() + 5 * 2048, image.begin() + 25 * 2048));
    EXPECT_EQ((std::vector<std::int16_t> { 100 }), percents);
}

TEST_F(TrackGrabber, RefusesTracksItCannotCopy)
{
    loadAudioDisc(30);
    const fs::path file = folder / "non.iso";
    EXPECT_EQ(grabber.DataTrackToISO(Drive, 1, file.string()), G::WrongTrackKind);
    // The kind of track is checked before the output is created, so a refusal leaves no file
    // behind.
    EXPECT_FALSE(fs::exists(file));
    EXPECT_EQ(grabber.AudioTrackToWAV(Drive, 0, file.string()), G::NoSuchTrack);
    EXPECT_EQ(grabber.AudioTrackToWAV(Drive, 101, file.string()), G::NoSuchTrack);
    EXPECT_EQ(grabber.AudioTrackToWAV(Drive, 2, file.string()), G::NoSuchTrack);
    EXPECT_EQ(drives.drive().count(0xBE), 1) << "only the sector mode of track 1 was read";

    drives.drive().loadPressedCd(Bytes(2048 * 4, 1));
    EXPECT_EQ(grabber.AudioTrackToWAV(Drive, 1, file.string()), G::WrongTrackKind);
    EXPECT_FALSE(fs::exists(file));

    drives.drive().medium = disc::testing::Medium::NoneTrayClosed;
    EXPECT_EQ(grabber.DataTrackToISO(Drive, 1, file.string()), G::NotReady);
    // The drive still has no medium, yet the answer concerns the rate: a rate of 0 is refused
    // before readiness is looked at.
    EXPECT_EQ(grabber.AudioTrackToWAV(Drive, 1, file.string(), true, 0), G::NoRateConverter);
}

TEST_F(TrackGrabber, CopiesAnAudioTrackToAWavFile)
{
    const std::string audio = loadAudioDisc(40);
    const fs::path file = folder / "piste.wav";
    ASSERT_EQ(grabber.AudioTrackToWAV(Drive, 1, file.string()), G::Copied);
    const std::string wav = readFile(file);
    ASSERT_EQ(wav.size(), 44 + audio.size());
    EXPECT_EQ(wav.substr(0, 4), "RIFF");
    // The RIFF size leaves out its own 8 leading bytes, so it is the 44-byte header less 8, plus
    // the sound.
    EXPECT_EQ(le32At(wav, 4), audio.size() + 36);
    EXPECT_EQ(wav.substr(8, 8), "WAVEfmt ");
    EXPECT_EQ(le32At(wav, 24), 44100u);
    // Bytes per second: two channels of 16 bits make 4 bytes a frame.
    EXPECT_EQ(le32At(wav, 28), 44100u * 4);
    EXPECT_EQ(wav.substr(36, 4), "data");
    EXPECT_EQ(le32At(wav, 40), audio.size());
    EXPECT_TRUE(wav.substr(44) == audio);
    EXPECT_EQ((std::vector<std::int16_t> { 50, 100 }), percents) << "a length of whole chunks";
    // In READ CD, 0x10 in byte 9 asks for the user data alone, which for audio is the full 2352
    // bytes.
    EXPECT_EQ(drives.drive().last(0xBE)->cdb[9], 0x10);
}

TEST_F(TrackGrabber, NarrowsResamplesAndCancels)
{
    const std::string audio = loadAudioDisc(50);
    const fs::path file = folder / "piste.wav";

    // Made empty from the start: the header alone, no progress; its sizes say so.
    ASSERT_EQ(grabber.AudioTrackToWAV(Drive, 1, file.string(), true, 44100, 50), G::Copied);
    EXPECT_EQ(readFile(file).size(), 44u);
    EXPECT_EQ(le32At(readFile(file), 40), 0u);
    EXPECT_TRUE(percents.empty());

    // A range past the end copies to the end; a start beyond the range is ignored.
    ASSERT_EQ(grabber.AudioTrackToWAV(Drive, 1, file.string(), false, 44100, 60, 70), G::Copied);
    EXPECT_TRUE(readFile(file) == audio);

    // 22050 Hz: half the frames, the header telling the rate and the bytes written.
    ASSERT_EQ(grabber.AudioTrackToWAV(Drive, 1, file.string(), true, 22050, 10, 30), G::Copied);
    const std::string half = readFile(file);
    EXPECT_EQ(le32At(half, 24), 22050u);
    EXPECT_EQ(le32At(half, 40), half.size() - 44);
    // Twenty sectors are 47040 bytes, so about 23520 are expected; the tolerance of 64 bytes is 16
    // stereo frames.
    EXPECT_NEAR(double(half.size() - 44), 20 * 2352 / 2.0, 64);

    // Cancelled at the first chunk: that chunk stays in the file.
    cancelAt = 1;
    // Needed for cancelAt = 1 to match, since the earlier copies have already left entries here.
    percents.clear();
    EXPECT_EQ(grabber.AudioTrackToWAV(Drive, 1, file.string(), false), G::Cancelled);
    EXPECT_TRUE(readFile(file) == audio.substr(0, 20 * 2352));

    // Without a file the sound comes through AudioData.
    cancelAt = 0;
    std::vector<std::size_t> pieces;
    grabber.AudioData = [&](std::vector<std::int16_t>& values) { pieces.push_back(values.size()); };
    EXPECT_EQ(grabber.AudioTrackToWAV(Drive, 1, ""), G::Copied);
    // Sizes are in 16-bit values: the 44-byte header arrives first as 22, then each sector counts
    // 1176, with the 50 sectors split 20, 20 and 10.
    EXPECT_EQ((std::vector<std::size_t> { 22, 20 * 1176, 20 * 1176, 10 * 1176 }), pieces);
}
