/*
 * Tests MP3 decoding, encoding and conversion to the editor's format against outside tools: lame,
 * mpg123 and ffprobe must be installed. Tones from stereoSine go through a WAV file into the
 * coder, and mainFrequency then checks that the pitch survived, since lossy coding rules out an
 * exact comparison with the source.
 */
#include "audio/mp3_decoder.h"
#include "audio/mp3_encoder.h"
#include "audio/pcm.h"
#include "audio/wav_file.h"

#include "sine.h"

#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

namespace {

struct Mp3 : ::testing::Test {
    QTemporaryDir dir;
    std::filesystem::path at(const char* name) const { return std::filesystem::path(dir.path().toStdString()) / name; }

    // Runs a tool to its end, for at most 20 seconds, and returns its standard output. A tool that
    // is missing or fails is recorded as a test failure, but the test goes on, so later checks may
    // fail as a consequence.
    static QString run(const QString& program, const QStringList& arguments)
    {
        QProcess process;
        process.start(program, arguments);
        EXPECT_TRUE(process.waitForFinished(20000)) << program.toStdString();
        EXPECT_EQ(process.exitCode(), 0) << program.toStdString() << process.readAllStandardError().toStdString();
        return QString::fromUtf8(process.readAllStandardOutput());
    }
    QString path(const char* name) const { return QString::fromStdString(at(name).string()); }
};

TEST_F(Mp3, AFileMadeByLameDecodesLikeTheMpg123Tool)
{
    const auto tone = audio::test::stereoSine(523, 44100 / 2);
    ASSERT_TRUE(audio::writeEditorWav(at("tone.wav"), tone.data(), tone.size()));
    run("lame", { "--quiet", "-b", "128", path("tone.wav"), path("tone.mp3") });
    run("mpg123", { "-q", "-w", path("reference.wav"), path("tone.mp3") });

    const auto decoded = audio::decodeMp3(at("tone.mp3"));
    ASSERT_TRUE(decoded);
    EXPECT_EQ(decoded->rate, 44100);
    EXPECT_EQ(decoded->channels, 2);
    const auto reference = audio::readEditorWav(at("reference.wav"));
    ASSERT_TRUE(reference);
    // Equal lengths mean that both decoders treat the silence added at the start and end alike.
    // Without that the value-by-value comparison below would be shifted.
    ASSERT_EQ(decoded->values.size(), reference->size());
    // A difference of 1 is allowed for rounding.
    for (std::size_t i = 0; i < reference->size(); ++i)
        ASSERT_LE(std::abs(decoded->values[i] - (*reference)[i]), 1) << "value " << i;
    EXPECT_EQ(audio::test::mainFrequency(decoded->values, 44100, 400, 700), 523);
}

TEST_F(Mp3, OtherRatesAndMonoBecomeEditorSound)
{
    const auto tone = audio::test::stereoSine(440, 22050, 22050);
    std::vector<std::int16_t> mono(tone.size() / 2);
    // Keeps the first channel of each frame; both channels hold the same tone.
    for (std::size_t i = 0; i < mono.size(); ++i)
        mono[i] = tone[2 * i];
    const audio::Pcm converted = audio::toEditorFormat({ 22050, 1, mono });
    EXPECT_EQ(converted.rate, 44100);
    EXPECT_EQ(converted.channels, 2);
    // One second at 22050 Hz becomes 44100 frames of two values, 88200 in all, give or take four
    // frames for the resampler's edges.
    EXPECT_NEAR(double(converted.values.size()), 88200.0, 8);
    EXPECT_EQ(audio::test::mainFrequency(converted.values, 44100, 300, 600), 440);
    EXPECT_TRUE(audio::decodeMp3(at("missing.mp3")) == std::nullopt);
    std::ofstream(at("noise.mp3")) << "not an mp3 at all";
    EXPECT_FALSE(audio::decodeMp3(at("noise.mp3")));
}

TEST_F(Mp3, OurEncoderWritesConstantRateStereoThatFfprobeReads)
{
    const auto tone = audio::test::stereoSine(440, 44100);
    ASSERT_TRUE(audio::writeEditorWav(at("tone.wav"), tone.data(), tone.size()));
    std::int64_t lastDone = -1, total = 0;
    ASSERT_TRUE(audio::encodeMp3(at("tone.wav"), at("tone.mp3"), {}, [&](std::int64_t done, std::int64_t all, bool&) {
        EXPECT_GE(done, lastDone);
        lastDone = done;
        total = all;
    }));
    // Progress counts single values, not frames: 44100 frames of 2. The last call must report the
    // whole sound.
    EXPECT_EQ(lastDone, 88200);
    EXPECT_EQ(total, 88200);
    const QString probe = run("ffprobe", { "-v", "error", "-show_entries", "stream=codec_name,sample_rate,channels,bit_rate",
        "-of", "default=noprint_wrappers=1", path("tone.mp3") });
    EXPECT_TRUE(probe.contains("codec_name=mp3")) << probe.toStdString();
    EXPECT_TRUE(probe.contains("sample_rate=44100"));
    EXPECT_TRUE(probe.contains("channels=2"));
    EXPECT_TRUE(probe.contains("bit_rate=192000"));

    // The frame after the "Info" frame: MPEG-1 layer III, 192 kbit/s, 44100 Hz, stereo (not joint), original.
    std::ifstream in(at("tone.mp3"), std::ios::binary);
    const std::string bytes { std::istreambuf_iterator<char>(in), {} };
    // The search starts at 1 to pass over a frame header at the very start of the file.
    const std::size_t second = bytes.find("\xff\xfb", 1);
    ASSERT_NE(second, std::string::npos);
    // The cast matters where char is signed: a byte 0xB0 would shift to -5 instead of 11. In
    // MPEG-1 layer III, bit rate index 11 stands for 192 kbit/s.
    EXPECT_EQ(std::uint8_t(bytes[second + 2]) >> 4, 11);
    EXPECT_EQ(std::uint8_t(bytes[second + 3]) >> 6, 0);
    EXPECT_EQ(std::uint8_t(bytes[second + 3]) & 4, 4);
    const auto decoded = audio::decodeMp3(at("tone.mp3"));
    ASSERT_TRUE(decoded);
    EXPECT_EQ(audio::test::mainFrequency(decoded->values, 44100, 300, 600), 440);
}

TEST_F(Mp3, CancellingRemovesTheFileAndBadInputIsRefused)
{
    const auto tone = audio::test::stereoSine(440, 44100 * 2);
    ASSERT_TRUE(audio::writeEditorWav(at("tone.wav"), tone.data(), tone.size()));
    // The callback asks for the stop through its reference parameter, and the encoder answers by
    // returning false and leaving no partial file.
    EXPECT_FALSE(audio::encodeMp3(at("tone.wav"), at("cut.mp3"), {}, [](std::int64_t, std::int64_t, bool& cancel) { cancel = true; }));
    EXPECT_FALSE(std::filesystem::exists(at("cut.mp3")));
    std::ofstream(at("text.wav")) << "hello";
    EXPECT_FALSE(audio::encodeMp3(at("text.wav"), at("text.mp3")));
    EXPECT_FALSE(audio::encodeMp3(at("tone.wav"), at("missing/folder/x.mp3")));
}

}
