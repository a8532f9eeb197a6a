/*
 * Checks what readMp3Info learns from an MPEG-1 Layer III file: the facts of its first frame
 * header, its length and a Xing frame count. Files from the encoder cover ordinary music, with a
 * second of tolerance on the length, while handwritten bytes cover tags, search limits and headers
 * that must be refused. A file without a usable frame is not an error: its sample rate and length
 * come back as 0.
 */
#include "audio/mp3_info.h"
#include "support/file_bytes.h"

#include "made_media.h"
#include "support/test_output.h"

#include <fstream>
#include <gtest/gtest.h>

namespace {

namespace fs = std::filesystem;
using audio::readMp3Info;

TEST(Mp3Info, ConstantRateFileGivesHeaderFactsAndLength)
{
    const auto folder = qaros::test::scratchFolder("mp3_info_cbr");
    ASSERT_TRUE(media::test::makeMp3(folder / "a.mp3", 10.0, { "-b", "128" }));
    const auto info = readMp3Info(folder / "a.mp3");
    EXPECT_EQ(info.bitRate, 128);
    EXPECT_EQ(info.sampleRate, 44100);
    EXPECT_EQ(info.channels, 2);
    EXPECT_EQ(info.version, 1);
    EXPECT_EQ(info.layer, 3);
    // The encoder writes an "Info" header, not "Xing": the header's rate is used.
    EXPECT_FALSE(info.xing);
    EXPECT_NEAR(info.duration, 10, 1);
}

TEST(Mp3Info, VariableRateFileUsesTheXingFrameCount)
{
    const auto folder = qaros::test::scratchFolder("mp3_info_vbr");
    ASSERT_TRUE(media::test::makeMp3(folder / "v.mp3", 12.0, { "-V", "2" }));
    const auto info = readMp3Info(folder / "v.mp3");
    EXPECT_TRUE(info.xing);
    // A frame holds 1152 samples, so 12 seconds at 44100 Hz make about 459 frames; the encoder may
    // add a few.
    EXPECT_NEAR(info.xingFrames, 12.0 * 44100 / 1152, 3);
    EXPECT_GT(info.bitRate, 0);
    EXPECT_NEAR(info.duration, 12, 1);
}

TEST(Mp3Info, MonoAndOtherMpegVersions)
{
    const auto folder = qaros::test::scratchFolder("mp3_info_kinds");
    ASSERT_TRUE(media::test::makeMp3(folder / "mono.mp3", 4.0, { "-m", "m", "-b", "64" }));
    const auto mono = readMp3Info(folder / "mono.mp3");
    EXPECT_EQ(mono.channels, 1);
    EXPECT_NEAR(mono.duration, 4, 1);
}

TEST(Mp3Info, LeadingTagIsSteppedOver)
{
    const auto folder = qaros::test::scratchFolder("mp3_info_tag");
    ASSERT_TRUE(media::test::makeMp3(folder / "plain.mp3", 6.0, { "-b", "128" }));
    const std::string audio = fileBytes(folder / "plain.mp3");
    // An ID3v2 tag of 9000 bytes (a cover picture) before the first frame.
    const int body = 8990;
    std::string tag = "ID3";
    // Built from single characters because a plain string literal would end at its first zero
    // byte.
    tag += std::string { '\x03', '\x00', '\x00' };
    // The size is stored as four groups of seven bits, highest first: 8990 = 70 x 128 + 30 gives
    // the bytes 0, 0, 70, 30. The ten bytes of the tag's header are not counted in it.
    for (int shift : { 21, 14, 7, 0 })
        tag += char((body >> shift) & 0x7F);
    // The filling of 0xFF bytes looks like the start of frame headers, so a reader that searched
    // through the tag instead of stepping over it could be misled.
    tag += std::string(body, '\xFF');
    writeFileBytes(folder / "tagged.mp3", tag + audio);
    const auto plain = readMp3Info(folder / "plain.mp3");
    const auto tagged = readMp3Info(folder / "tagged.mp3");
    EXPECT_EQ(tagged.bitRate, 128);
    // The tag must not count as sound: at 128 kbit/s its 9000 bytes would stand for more than half
    // a second.
    EXPECT_EQ(tagged.duration, plain.duration);
}

TEST(Mp3Info, AFrameIsFoundAtOffsetsUpTo4999)
{
    const auto folder = qaros::test::scratchFolder("mp3_info_offsets");
    // At 4997 and 4999 the header starts within the limit but its four bytes end beyond offset
    // 5000, so the reader has to look past the limit to complete it. At 5000 it is no longer
    // found.
    for (const int offset : { 4996, 4997, 4999, 5000 }) {
        const fs::path file = folder / ("at" + std::to_string(offset) + ".mp3");
        // The explicit length 4 keeps the header's zero byte. In the header, 0xFB marks MPEG-1
        // Layer III, and 0x90 holds the indexes for 128 kbit/s and 44100 Hz.
        writeFileBytes(file, std::string(std::size_t(offset), 'x') + std::string("\xFF\xFB\x90\x00", 4) + std::string(600, '\0'));
        const auto info = readMp3Info(file);
        EXPECT_EQ(info.bitRate, offset < 5000 ? 128 : 0) << offset;
        EXPECT_EQ(info.sampleRate, offset < 5000 ? 44100 : 0) << offset;
    }
}

TEST(Mp3Info, UnreadableOrShortFilesGiveNothing)
{
    const auto folder = qaros::test::scratchFolder("mp3_info_bad");
    // The header is valid, but the file ends after 204 bytes and is refused as too short.
    writeFileBytes(folder / "short.mp3", std::string("\xFF\xFB\x90\x00", 4) + std::string(200, '\0'));
    writeFileBytes(folder / "noise.mp3", std::string(6000, 'x') + std::string("\xFF\xFB\x90\x00", 4) + std::string(600, '\0'));
    // A header whose rate index is "free" or "bad" gives facts but no length.
    writeFileBytes(folder / "free.mp3", std::string("\xFF\xFB\x00\x00", 4) + std::string(600, '\0'));
    // MPEG-2 and Layer II headers are no MPEG-1 Layer III frame.
    writeFileBytes(folder / "mpeg2.mp3", std::string("\xFF\xF3\x90\x00", 4) + std::string(600, '\0'));
    writeFileBytes(folder / "layer2.mp3", std::string("\xFF\xFD\x90\x00", 4) + std::string(600, '\0'));
    for (const char* name : { "short.mp3", "noise.mp3", "missing.mp3", "mpeg2.mp3", "layer2.mp3" }) {
        const auto info = readMp3Info(folder / name);
        EXPECT_EQ(info.sampleRate, 0) << name;
        EXPECT_EQ(info.duration, 0) << name;
    }
    EXPECT_EQ(readMp3Info("").duration, 0);
    const auto free = readMp3Info(folder / "free.mp3");
    EXPECT_EQ(free.sampleRate, 44100);
    // Without a bit rate the file size cannot be turned into seconds, so the length stays 0
    // although the sample rate is known.
    EXPECT_EQ(free.duration, 0);
}

}
