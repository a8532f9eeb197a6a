/*
 * Burns audio discs on a software drive and inspects what arrived there. The fixture makes WAV
 * files with sox, records the writer's callbacks in order and reads tracks back from the drive's
 * raw sectors. The tests cover the burn itself, conversion of other formats, refusal of unsuitable
 * files, the project file, and the state left behind when a disc or a write fails.
 */
#include "disc/audio_writer.h"
#include "disc/test_drive.h"

#include "disc/iso_tree.h"
#include "disc/software_drive.h"
#include "disc/track_grabber.h"

#include "audio/wav_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

using namespace disc;
using disc::testing::readFile;
using disc::testing::runProgram;
using disc::testing::SoftwareDrives;

namespace {

namespace fs = std::filesystem;

// The sound of a WAV file made by sox: its data chunk's bytes.
std::string pcmOf(const fs::path& wav)
{
    std::ifstream in(wav, std::ios::binary);
    const auto layout = audio::readWavLayout(in, std::int64_t(fs::file_size(wav)));
    EXPECT_TRUE(layout.has_value()) << wav;
    // ASSERT cannot be used in a function that returns a value, so the failed check is followed by
    // an explicit return before layout is used.
    if (!layout)
        return {};
    return readFile(wav).substr(std::size_t(layout->dataStart), std::size_t(layout->dataLength));
}

std::string paddedToSectors(std::string bytes)
{
    // Rounds up to whole sectors of 2352 bytes and fills with silence: 2353 bytes become 4704,
    // while 2352 and 0 stay as they are.
    bytes.resize((bytes.size() + 2351) / 2352 * 2352, '\0');
    return bytes;
}

class AudioWriter : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The process number keeps test programs that run at the same time out of each other's
        // folders.
        folder = fs::temp_directory_path() / ("qaros-audio-writer-" + std::to_string(::getpid()));
        fs::create_directories(folder / "cache");
        drives.drive().loadBlankCd();
        writer.setTempDir((folder / "cache").string());
        // The callbacks write into one list, so a test can check their order across tracks and not
        // merely that they happened.
        writer.StartCaching = [this] { events.push_back("caching"); };
        writer.StartWriting = [this] { events.push_back("writing"); };
        writer.ClosingTrack = [this](std::int16_t track) { events.push_back("close " + std::to_string(track)); };
        writer.ClosingSession = [this] { events.push_back("session"); };
        writer.Finished = [this] { events.push_back("finished"); };
        writer.WriteProgress = [this](std::int16_t percent, std::int16_t) { writePercents.push_back(percent); };
        writer.CacheProgress = [this](std::int16_t percent, std::int16_t) { cachePercents.push_back(percent); };
    }
    void TearDown() override { fs::remove_all(folder); }

    // A sox sine of the given form.
    fs::path sox(const std::string& name, const std::string& seconds, int rate = 44100, int channels = 2, int bits = 16)
    {
        // With -n sox reads no input and synthesises the tone itself. The status starts at -1, so
        // a run that never sets it counts as failed.
        const fs::path path = folder / name;
        int status = -1;
        runProgram({ "sox", "-n", "-r", std::to_string(rate), "-c", std::to_string(channels), "-b", std::to_string(bits),
                       path.string(), "synth", seconds, "sine", "440" },
            &status);
        EXPECT_EQ(status, 0) << name;
        return path;
    }

    // The sectors of a track as written to the disc.
    std::string track(std::size_t index)
    {
        const auto& drive = drives.drive();
        EXPECT_LT(index, drive.tocTracks.size());
        if (index >= drive.tocTracks.size())
            return {};
        const std::int32_t start = drive.tocTracks[index].start;
        // A track ends where the next one starts, and the last ends at the lead-out. The result
        // therefore includes the silence that fills up the final sector.
        const std::int32_t end = index + 1 < drive.tocTracks.size() ? drive.tocTracks[index + 1].start : drive.leadOut;
        std::string bytes;
        for (std::int32_t lba = start; lba < end; ++lba) {
            const Bytes& sector = drive.rawSectors.at(lba);
            bytes.append(sector.begin(), sector.end());
        }
        return bytes;
    }

    SoftwareDrives drives;
    FL_CDAudioWriter writer;
    fs::path folder;
    std::vector<std::string> events;
    std::vector<std::int16_t> writePercents;
    std::vector<std::int16_t> cachePercents;
};

}

TEST_F(AudioWriter, WritesEachWavAsOneAudioTrackHoldingItsSound)
{
    const fs::path first = sox("un.wav", "1.5");
    const fs::path second = sox("deux.wav", "0.7");
    ASSERT_TRUE(writer.AddFile(first.string()));
    ASSERT_TRUE(writer.AddFile(second.string()));

    ASSERT_EQ(writer.WriteAudioToCD(Drive), WriteSucceeded);
    ASSERT_EQ(drives.drive().tocTracks.size(), 2u);
    // Bit 0x04 of the control field marks a data track.
    EXPECT_EQ(drives.drive().tocTracks[0].control & 0x04, 0) << "an audio track";
    // Compared inside EXPECT_TRUE so that a failure does not print the sound bytes of both
    // strings.
    EXPECT_TRUE(track(0) == paddedToSectors(pcmOf(first)));
    EXPECT_TRUE(track(1) == paddedToSectors(pcmOf(second)));
    EXPECT_EQ(drives.drive().writeParams[4] & 0x0F, 0) << "raw 2352-byte sectors";
    EXPECT_EQ(drives.drive().writeParams[3] >> 6, 0) << "no next session";
    EXPECT_EQ(drives.drive().sessionsClosed, 1);
    EXPECT_EQ(drives.drive().discStatus, 2);
    // Caching and writing alternate: the second file is converted after the first track has been
    // closed, so the cache need not hold the whole disc at once.
    EXPECT_EQ((std::vector<std::string> { "caching", "writing", "close 1", "caching", "writing", "close 2", "session", "finished" }),
        events);
    EXPECT_TRUE(fs::is_empty(folder / "cache")) << "each cache file goes once its track is written";
    ASSERT_FALSE(cachePercents.empty());
    EXPECT_EQ(cachePercents.back(), 100);
    EXPECT_FALSE(writePercents.empty());
    EXPECT_EQ(drives.drive().ejects, 0);

    // The first track grabbed back is the same sound.
    FL_TrackGrabber grabber;
    const fs::path ripped = folder / "rip.wav";
    ASSERT_EQ(grabber.AudioTrackToWAV(Drive, 1, ripped.string()), FL_TrackGrabber::Copied);
    // The grabber copies whole sectors, so the ripped sound carries the padding and is compared
    // with the padded original.
    EXPECT_TRUE(pcmOf(ripped) == paddedToSectors(pcmOf(first)));
    const auto soxi = runProgram({ "soxi", "-r", ripped.string() });
    EXPECT_EQ(soxi, "44100\n");
}

TEST_F(AudioWriter, ConvertsOtherFormsToCdAudio)
{
    // 22050 Hz doubles its frames; a data chunk after another chunk is found where it is.
    const fs::path half = sox("demi.wav", "1", 22050);
    std::string bytes = readFile(half);
    const std::string extra = std::string("LIST", 4) + std::string("\x04\0\0\0", 4) + "INFO";
    // Offset 36 is where the data chunk starts in this header: 12 bytes of RIFF head plus 24 of
    // format chunk. The inserted chunk is 12 bytes long: name, size 4 and four bytes of content.
    bytes.insert(36, extra);
    const std::uint32_t riffSize = std::uint32_t(bytes.size() - 8);
    // The RIFF size counts the file without its first 8 bytes and is stored in bytes 4 to 7,
    // lowest byte first. It must be renewed after the insertion.
    for (int i = 0; i < 4; ++i)
        bytes[4 + i] = char((riffSize >> (8 * i)) & 0xFF);
    std::ofstream(folder / "liste.wav", std::ios::binary) << bytes;
    ASSERT_TRUE(writer.AddFile((folder / "liste.wav").string()));

    const fs::path wav = sox("source.wav", "2");
    const fs::path mp3 = folder / "chanson.mp3";
    int status = -1;
    runProgram({ "lame", "--quiet", "-b", "128", wav.string(), mp3.string() }, &status);
    ASSERT_EQ(status, 0);
    ASSERT_TRUE(writer.AddFile(mp3.string()));
    EXPECT_EQ(writer.TrackLength(1), 2);

    ASSERT_EQ(writer.WriteAudioToCD(Drive), WriteSucceeded);
    const std::size_t resampled = track(0).size();
    // One second makes 44100 frames of 4 bytes, 176400 bytes or exactly 75 sectors; two sectors of
    // difference are allowed for resampling and padding.
    EXPECT_NEAR(double(resampled), 44100.0 * 4, 2 * 2352.0);
    // MP3 coding adds some silence around the sound, so the margin is wider: a tenth of a second,
    // 17640 bytes.
    EXPECT_NEAR(double(track(1).size()), 2 * 44100.0 * 4, 0.1 * 44100 * 4) << "the decoded MP3";
}

TEST_F(AudioWriter, RefusesFilesItCannotWrite)
{
    const std::vector<fs::path> refused {
        sox("mono.wav", "0.2", 44100, 1),
        sox("haut.wav", "0.2", 48000),
        folder / "image.png",
        folder / "absent.wav",
    };
    // This file exists by the time it is added, so it is refused for its kind and not because it
    // is missing.
    std::ofstream(folder / "image.png") << "png";
    for (const fs::path& file : refused)
        EXPECT_FALSE(writer.AddFile(file.string())) << file;
    EXPECT_EQ(writer.FileCount(), 0);
    // An upper-case extension is accepted, and so is 22050 Hz, in contrast to the 48000 Hz above.
    EXPECT_TRUE(writer.AddFile(sox("bon.WAV", "0.2", 22050).string()));
    EXPECT_EQ(writer.FileCount(), 1);
}

TEST_F(AudioWriter, KeepsItsListInAProjectFile)
{
    for (const char* name : { "a.wav", "b.wav", "c.wav" })
        ASSERT_TRUE(writer.AddFile(sox(name, "0.1").string()));
    const auto a = (folder / "a.wav").string(), b = (folder / "b.wav").string(), c = (folder / "c.wav").string();

    // Moving the first entry down wraps round and swaps it with the last, giving c, b, a. Moving
    // the last entry up swaps them back.
    writer.MoveIndexDown(0);
    EXPECT_EQ((std::vector<std::string> { writer.File(0), writer.File(1), writer.File(2) }), (std::vector<std::string> { c, b, a }));
    writer.MoveIndexUp(2);
    EXPECT_EQ((std::vector<std::string> { writer.File(0), writer.File(1), writer.File(2) }), (std::vector<std::string> { a, b, c }));
    writer.RemFile(1);
    // An index past the end is ignored, so only b has gone from the list.
    writer.RemFile(7);
    EXPECT_EQ(writer.FileCount(), 2);

    const fs::path project = folder / "disque.fla";
    ASSERT_TRUE(writer.SaveProject(project.string()));
    // The file starts with its head and a two-byte count, lowest byte first. Each path follows its
    // own two-byte length, and two zero bytes close the file. The high length byte is written as
    // zero, so this expectation holds for paths shorter than 256 bytes.
    std::string expected = std::string("FLAUDIO") + '\2' + '\0';
    for (const std::string& path : { a, c })
        expected += std::string(1, char(path.size())) + '\0' + path;
    expected += std::string(2, '\0');
    EXPECT_EQ(readFile(project), expected);

    writer.Clear();
    ASSERT_TRUE(writer.LoadProject(project.string()));
    EXPECT_EQ((std::vector<std::string> { writer.File(0), writer.File(1) }), (std::vector<std::string> { a, c }));

    // Another head, or a file cut short, leaves the list as it was.
    std::string wrong = expected;
    wrong[0] = 'X';
    std::ofstream(folder / "autre.fla", std::ios::binary) << wrong;
    // Ten bytes less removes the two closing zeros and the last eight characters of the second
    // path, so the cut falls inside an entry.
    std::ofstream(folder / "court.fla", std::ios::binary) << expected.substr(0, expected.size() - 10);
    // Leaves one entry where the project holds two, so a failed load that still replaced or
    // extended the list would show in the count.
    writer.RemFile(0);
    EXPECT_FALSE(writer.LoadProject((folder / "autre.fla").string()));
    EXPECT_FALSE(writer.LoadProject((folder / "court.fla").string()));
    EXPECT_EQ(writer.FileCount(), 1);
}

TEST_F(AudioWriter, ADiscThatIsNotBlankIsRefusedBeforeAnyConversion)
{
    ASSERT_TRUE(writer.AddFile(sox("a.wav", "0.3").string()));
    drives.drive().discStatus = 1;
    EXPECT_EQ(writer.WriteAudioToCD(Drive), DiscNotBlank);
    // No callback has fired and the cache is empty, so the disc was checked before any file was
    // converted.
    EXPECT_TRUE(events.empty());
    EXPECT_TRUE(fs::is_empty(folder / "cache"));
}

TEST_F(AudioWriter, AnEmptySoundIsWrittenAsOneSilentSector)
{
    // The header of a sox file with its data chunk cut to nothing.
    std::string header = readFile(sox("court.wav", "0.01")).substr(0, 44);
    // The offsets used below hold only if the header is the plain 44 bytes with the data chunk at
    // 36.
    ASSERT_EQ(header.substr(36, 4), "data");
    // Bytes 40 to 43 hold the data length, now 0. The RIFF size becomes 0x24 = 36, the 44 header
    // bytes less 8.
    header.replace(40, 4, std::string(4, '\0'));
    header.replace(4, 4, std::string("\x24\0\0\0", 4));
    const fs::path empty = folder / "vide.wav";
    std::ofstream(empty, std::ios::binary) << header;
    ASSERT_TRUE(writer.AddFile(empty.string()));
    ASSERT_EQ(writer.WriteAudioToCD(Drive), WriteSucceeded);
    // Plain padding would leave an empty sound at zero sectors, so the writer has to supply this
    // one itself.
    EXPECT_EQ(track(0), std::string(2352, '\0'));
}

TEST_F(AudioWriter, AFailedSectorWriteEndsTheBurnAndKeepsTheCache)
{
    ASSERT_TRUE(writer.AddFile(sox("a.wav", "1").string()));
    // Makes the SCSI command WRITE (10), 0x2A, fail with sense key 3, a medium error, and code
    // 0x0C, a write error.
    drives.drive().failCommand(0x2A, 3, 0x0C, 0, 1);
    EXPECT_EQ(writer.WriteAudioToCD(Drive), SectorWriteFailed);
    // After a successful burn the cache is empty; here the converted track stays.
    EXPECT_TRUE(fs::exists(folder / "cache" / "a.wav.tmp"));
    // 0x35 is SYNCHRONIZE CACHE: the drive is still told once to flush its buffer, but the session
    // is not closed.
    EXPECT_EQ(drives.drive().count(0x35), 1);
    EXPECT_EQ(drives.drive().sessionsClosed, 0);
}
