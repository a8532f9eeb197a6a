/*
 * Tests the WAV player through its global functions, with sounds made by sox and, in the fixture,
 * an output that needs no sound hardware. The player works through events: finished buffers come
 * back by way of the Qt event loop and are passed on to the attached window, so a test has to keep
 * processing events for the sound to advance. CountingWindow counts those events, which shows how
 * many blocks were played. Since player state is global, the fixture sets the output and window
 * before each test and puts them back afterwards.
 */
#include "audio/snd_ctrl.h"

#include <gtest/gtest.h>

#include <QAudioDevice>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QMediaDevices>

#include <filesystem>
#include <fstream>

using namespace audio;

namespace {

namespace fs = std::filesystem;

// The window the player is attached to: it counts the buffer-done events
// that reach it after the player has refilled its buffers.
class CountingWindow : public QObject {
public:
    int bufferDone = 0;

protected:
    bool event(QEvent* event) override
    {
        if (event->type() == WaveDoneEvent::eventType())
            ++bufferDone;
        return QObject::event(event);
    }
};

class WavPlayer : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The process id keeps test runs that go on side by side out of each other's folder.
        folder = fs::temp_directory_path() / ("qaros-wav-player-" + std::to_string(::getpid()));
        fs::create_directories(folder);
        SndSetOutput(WaveOutput::Kind::Null);
        SndAttachWindow(&window);
    }
    // The order counts. Playback is stopped and the file closed first, then events run so that
    // returned buffers can arrive while the window is still attached. The window is detached
    // before the fixture destroys it.
    void TearDown() override
    {
        SndStop();
        SndClose();
        runUntil([] { return !SndIsPlaying(); }, 2000);
        SndAttachWindow(nullptr);
        SndSetOutput(WaveOutput::Kind::Device);
        fs::remove_all(folder);
    }

    // Makes a 440 Hz tone of the given length and returns its path. The whole command goes through
    // the shell, which splits options into words, so name must not contain blanks.
    std::string soxWav(const std::string& name, const std::string& options, double seconds)
    {
        const fs::path path = folder / name;
        const std::string command = "sox -q -n " + options + " " + path.string() + " synth " + std::to_string(seconds) + " sine 440";
        EXPECT_EQ(std::system(command.c_str()), 0);
        return path.string();
    }

    // Processes events until done holds or the time is up. done is asked once more at the end, so
    // the result is right even when the condition came true in the last round. A condition that
    // stays false turns this into a plain wait.
    static bool runUntil(const std::function<bool()>& done, int milliseconds)
    {
        QElapsedTimer clock;
        clock.start();
        while (!done() && clock.elapsed() < milliseconds)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        return done();
    }

    CountingWindow window;
    fs::path folder;
};

}

TEST_F(WavPlayer, PlaysASoxFileToItsEndOnTheNullOutput)
{
    const std::string path = soxWav("tone.wav", "-r 44100 -c 2 -b 16", 0.5);
    SndOpenWav(path);
    // The length counts frames: half a second at 44100 Hz is 22050, whatever the channels and
    // sample size.
    EXPECT_EQ(SndLength(), 22050);
    SndSeek(0);
    ASSERT_TRUE(SndPlay());
    EXPECT_TRUE(SndPlay()); // already playing: nothing changes
    EXPECT_TRUE(SndIsPlaying());
    std::int32_t lastPosition = 0;
    bool rising = true;
    QElapsedTimer clock;
    clock.start();
    // Each round checks that the position neither falls back nor passes the end. lastPosition is
    // updated only while the sound plays, so it keeps the last place seen before the end.
    ASSERT_TRUE(runUntil([&] {
        const std::int32_t position = SndPosition();
        rising = rising && position >= lastPosition && position <= SndLength();
        lastPosition = SndIsPlaying() ? position : lastPosition;
        return !SndIsPlaying();
    }, 5000));
    EXPECT_TRUE(rising);
    EXPECT_GE(clock.elapsed(), 450); // at the sound's own pace
    // The last position seen must lie in the final tenth of a second, 4410 frames.
    EXPECT_GT(lastPosition, 22050 - 4410);
    EXPECT_LE(lastPosition, 22050);
    // Five priming events, then one for each of the three blocks played
    // (35,280 + 35,280 + 17,640 bytes), all passed on to the window.
    EXPECT_EQ(window.bufferDone, 8);
}

TEST_F(WavPlayer, FileShorterThanOneBufferAndAnExactMultiple)
{
    SndOpenWav(soxWav("short.wav", "-r 8000 -c 1 -b 8", 0.05)); // 400 bytes, buffers of 800
    ASSERT_TRUE(SndPlay());
    ASSERT_TRUE(runUntil([] { return !SndIsPlaying(); }, 3000));
    // Five priming events and one for the single block of 400 bytes.
    EXPECT_EQ(window.bufferDone, 6);

    // The window counts over the whole test, so the second file needs a fresh start.
    window.bufferDone = 0;
    SndOpenWav(soxWav("exact.wav", "-r 8000 -c 1 -b 8", 0.2)); // 1600 bytes: two whole buffers
    ASSERT_TRUE(SndPlay());
    ASSERT_TRUE(runUntil([] { return !SndIsPlaying(); }, 3000));
    EXPECT_EQ(window.bufferDone, 7); // no empty block after the last whole one
}

TEST_F(WavPlayer, StopThenPlayResumesWhereItStopped)
{
    SndOpenWav(soxWav("long.wav", "-r 8000 -c 1 -b 16", 2.0));
    ASSERT_TRUE(SndPlay());
    runUntil([] { return SndPosition() > 3000; }, 3000);
    SndStop();
    // Stopped is not playing, before the returned buffers have come back.
    EXPECT_FALSE(SndIsPlaying());
    const std::int32_t reached = SndPosition();
    EXPECT_GT(reached, 3000);
    EXPECT_LT(reached, SndLength());
    // Gives the returned buffers time to arrive; they must not move the position.
    runUntil([] { return false; }, 30);
    EXPECT_EQ(SndPosition(), reached);
    ASSERT_TRUE(SndPlay());
    runUntil([] { return false; }, 30);
    // In 30 ms about 240 frames are played. A restart from the beginning would therefore stay
    // below reached, which is over 3000, while the upper bound leaves a second of slack.
    EXPECT_GE(SndPosition(), reached);
    EXPECT_LT(SndPosition(), reached + 8000);
}

TEST_F(WavPlayer, SeekOutsideTheDataChangesNothing)
{
    SndOpenWav(soxWav("seek.wav", "-r 8000 -c 1 -b 16", 0.5));
    SndSeek(1000);
    EXPECT_EQ(SndPosition(), 1000);
    SndSeek(-1);
    // The file has 4000 frames, so valid positions run from 0 to 3999. 4000 is ignored like -1,
    // and 3999 is accepted below.
    SndSeek(SndLength());
    EXPECT_EQ(SndPosition(), 1000);
    SndSeek(SndLength() - 1);
    EXPECT_EQ(SndPosition(), SndLength() - 1);
}

TEST_F(WavPlayer, FilesThatAreNotWavOpenNothing)
{
    const fs::path noData = folder / "nodata.wav";
    {
        // The inner block closes the stream, so the header is on disk before the player opens it.
        std::ofstream out(noData, std::ios::binary);
        const char header[] = "RIFF\x1c\0\0\0WAVEfmt \x10\0\0\0\x01\0\x01\0\x40\x1f\0\0\x80\x3e\0\0\x02\0\x10\0";
        // Leaves out the zero that ends the literal. The header holds zeros itself, so its size
        // has to come from sizeof. The 36 bytes end after the "fmt " chunk, with no "data" chunk.
        out.write(header, sizeof header - 1);
    }
    SndOpenWav(noData.string());
    EXPECT_FALSE(SndPlay());
    std::ofstream(folder / "text.wav") << "pas un son";
    SndOpenWav((folder / "text.wav").string());
    EXPECT_FALSE(SndPlay());
    SndOpenWav((folder / "missing.wav").string());
    EXPECT_FALSE(SndPlay());
    SndOpenWav("");
    EXPECT_FALSE(SndPlay());
}

TEST_F(WavPlayer, LongFormatChunkAndTheLastAttachedWindow)
{
    // A "fmt " chunk of 60 bytes: the player keeps its first 50.
    std::string wav = "RIFF";
    auto le32 = [](std::uint32_t v) { return std::string { char(v), char(v >> 8), char(v >> 16), char(v >> 24) }; };
    // The first 16 bytes describe 8-bit mono at 8000 Hz; the rest of the chunk is zeros.
    std::string format = std::string("\x01\0\x01\0", 4) + le32(8000) + le32(8000) + std::string("\x01\0\x08\0", 4);
    format.resize(60, '\0');
    // 0x80 is silence in unsigned 8-bit sound.
    const std::string samples(800, '\x80');
    wav += le32(std::uint32_t(4 + 8 + format.size() + 8 + samples.size())) + "WAVE" + "fmt " + le32(60) + format + "data"
        + le32(std::uint32_t(samples.size())) + samples;
    std::ofstream(folder / "long-format.wav", std::ios::binary) << wav;

    CountingWindow second;
    SndAttachWindow(&second);
    SndOpenWav((folder / "long-format.wav").string());
    // One byte makes one frame here. Getting 800 shows that "data" was found after all 60 bytes of
    // the format chunk, not after the 50 kept.
    EXPECT_EQ(SndLength(), 800);
    ASSERT_TRUE(SndPlay());
    ASSERT_TRUE(runUntil([] { return !SndIsPlaying(); }, 3000));
    EXPECT_EQ(second.bufferDone, 6);
    EXPECT_EQ(window.bufferDone, 0);
    // second ends with this test, so the fixture's window takes its place first.
    SndAttachWindow(&window);
}

// A suite name of its own is needed because GoogleTest doesn't allow TEST and TEST_F in one suite.
// Without the fixture, the test attaches its window and removes its file itself.
TEST(WavPlayerDevice, WithoutASoundDeviceTheSoundPlaysIntoTheNullOutput)
{
    if (!QMediaDevices::audioOutputs().isEmpty())
        GTEST_SKIP() << "this machine has a sound device";
    CountingWindow window;
    SndAttachWindow(&window);
    const fs::path path = fs::temp_directory_path() / ("qaros-wav-device-" + std::to_string(::getpid()) + ".wav");
    ASSERT_EQ(std::system(("sox -q -n -r 44100 -c 2 -b 16 " + path.string() + " synth 0.1 sine 440").c_str()), 0);
    SndOpenWav(path.string());
    EXPECT_EQ(SndLength(), 4410);
    EXPECT_TRUE(SndPlay());
    EXPECT_TRUE(SndIsPlaying());
    QElapsedTimer clock;
    clock.start();
    std::int32_t furthest = 0;
    // The position is sampled while the sound plays, to prove that it moved and didn't just end at
    // once.
    while (SndIsPlaying() && clock.elapsed() < 3000) {
        furthest = std::max(furthest, SndPosition());
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }
    EXPECT_FALSE(SndIsPlaying());
    EXPECT_GT(furthest, 0);
    EXPECT_GT(window.bufferDone, 0);
    SndClose();
    SndAttachWindow(nullptr);
    fs::remove(path);
}
