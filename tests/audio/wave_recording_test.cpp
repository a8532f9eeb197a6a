/*
 * Tests recording from the sound input to a WAV file. Instead of a microphone the tests use a fed
 * input, to which they hand samples before or during the recording. RecordWaveMci returns only
 * when the recording is over, so whatever has to happen meanwhile is queued as a timer beforehand
 * and runs in the event loop inside that call. Setting the global RecordingActive to 0 is what
 * ends a recording.
 */
#include "audio/wave_input.h"
#include "audio/wave_recording.h"
#include "audio/wav_file.h"

#include "sine.h"

#include <gtest/gtest.h>

#include <QAudioDevice>
#include <QMediaDevices>
#include <QTimer>

#include <filesystem>
#include <fstream>
#include <iterator>

using namespace audio;

namespace {

namespace fs = std::filesystem;

class WaveRecording : public ::testing::Test {
protected:
    void SetUp() override
    {
        folder = fs::temp_directory_path() / ("qaros-recording " + std::to_string(::getpid()));
        fs::create_directories(folder);
        // The fed samples and the flag are global, so leftovers of an earlier test would end up in
        // this one's file.
        clearFedWaveInput();
        setRecordingInput(WaveInputKind::Fed);
        RecordingActive = 0;
    }
    void TearDown() override
    {
        setRecordingInput(WaveInputKind::Device);
        clearFedWaveInput();
        fs::remove_all(folder);
    }

    // Records into path; during the recording, step runs once and then the recording stops.
    void record(const fs::path& path, const std::function<void()>& step)
    {
        // Must be queued before RecordWaveMci, which would otherwise wait with nothing to stop it.
        // The stop is a second timer, so the event loop gets another turn after step.
        QTimer::singleShot(0, [this, step] {
            activeDuringRecording = RecordingActive;
            step();
            QTimer::singleShot(0, [] { RecordingActive = 0; });
        });
        RecordWaveMci(path);
    }

    fs::path folder;
    // Stays 0 if the timer never ran, which the tests tell from the -1 of a running recording.
    int activeDuringRecording = 0;
};

TEST_F(WaveRecording, TheFedSoundIsSavedAsSixteenBitStereoAt44100Hertz)
{
    const auto before = test::stereoSine(440, 4410);
    const auto during = test::stereoSine(880, 2205);
    // Samples fed before the input opens wait there and come first in the file.
    feedWaveInput(before);
    // The path holds a blank: the recording is saved all the same.
    const fs::path path = folder / "son.wav";
    record(path, [&] { feedWaveInput(during); });

    EXPECT_EQ(activeDuringRecording, -1);
    EXPECT_EQ(RecordingActive, 0);
    // 4410 and 2205 frames make 13230 values, so the file has 44 + 26460 = 26504 bytes.
    auto expected = before;
    expected.insert(expected.end(), during.begin(), during.end());
    const auto values = readEditorWav(path);
    ASSERT_TRUE(values.has_value());
    EXPECT_EQ(*values, expected);
    EXPECT_EQ(fs::file_size(path), 44 + 2 * expected.size());

    // sox reads it as the recording format.
    const fs::path info = folder / "info.txt";
    // Starting with a command that does nothing lets each soxi call be added with the same "; " in
    // front. The quotes are needed for the blank in the folder's name. The answers are appended in
    // the order of the options: rate, channels, bits, encoding.
    std::string command = "true";
    for (const char* option : { "-r", "-c", "-b", "-e" })
        command += std::string("; soxi ") + option + " \"" + path.string() + "\" >> \"" + info.string() + "\"";
    ASSERT_EQ(std::system(command.c_str()), 0);
    std::ifstream in(info);
    const std::string text((std::istreambuf_iterator<char>(in)), {});
    EXPECT_EQ(text, "44100\n2\n16\nSigned Integer PCM\n");
}

TEST_F(WaveRecording, StoppingAtOnceSavesAnEmptySoundAndClosesTheInput)
{
    const fs::path path = folder / "first.wav";
    record(path, [] {});
    ASSERT_TRUE(fs::exists(path));
    // The file is the header alone.
    EXPECT_EQ(fs::file_size(path), 44u);

    // The input was closed: the next recording opens it again.
    feedWaveInput({ 1, 2, 3, 4 });
    const fs::path second = folder / "second.wav";
    record(second, [] {});
    EXPECT_EQ(activeDuringRecording, -1);
    EXPECT_EQ(readEditorWav(second), (std::vector<std::int16_t> { 1, 2, 3, 4 }));
}

TEST_F(WaveRecording, WithoutASoundInputTheRecordingEndsAtOnce)
{
    if (!QMediaDevices::defaultAudioInput().isNull())
        GTEST_SKIP() << "this machine has a sound input";
    setRecordingInput(WaveInputKind::Device);
    const fs::path path = folder / "son.wav";
    // No timer is queued here, so the call has to return by itself.
    RecordWaveMci(path);
    EXPECT_EQ(RecordingActive, 0);
    EXPECT_FALSE(fs::exists(path));
}

TEST_F(WaveRecording, TheElapsedTimeShowsMinutesAndSeconds)
{
    EXPECT_EQ(recordingTimeText(0), "00:00");
    EXPECT_EQ(recordingTimeText(65), "01:05");
    // There is no field for hours; the minutes grow to three digits.
    EXPECT_EQ(recordingTimeText(6000), "100:00");

    // While a recording runs the text follows the clock from the start.
    record(folder / "son.wav", [] {
        // Moving the start back 65 seconds makes the recording look that old without waiting.
        RecordingStartTime -= 65;
        UpdateRecordingStatus();
    });
    // A second may pass between the start and the last status.
    EXPECT_TRUE(RecordingTimeText == "01:05" || RecordingTimeText == "01:06") << RecordingTimeText.bytes();
}

}
