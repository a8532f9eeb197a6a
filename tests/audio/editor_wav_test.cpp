/*
 * Checks the reader and writer of the editor's WAV files, which have a fixed 44-byte header
 * followed by 16-bit stereo samples at 44100 Hz. The tests write into a temporary directory that
 * belongs to the running test, then compare raw bytes from bytesOf with what the library wrote or
 * reads back. Saves are also made to fail part way under a file size limit, to show that the old
 * file survives. Refused files are made by changing single fields of a good one.
 */
#include "audio/sound_slots.h"
#include "audio/wav_file.h"

#include "support/file_size_limit.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

namespace {

std::string bytesOf(const std::filesystem::path& file)
{
    // A file that can't be opened gives an empty string, so a missing file shows up as a mismatch
    // in the caller's comparison.
    std::ifstream in(file, std::ios::binary);
    return { std::istreambuf_iterator<char>(in), {} };
}

void put(const std::filesystem::path& file, const std::string& bytes)
{
    std::ofstream(file, std::ios::binary) << bytes;
}

struct EditorWav : ::testing::Test {
    QTemporaryDir dir;
    std::filesystem::path at(const char* name) const { return std::filesystem::path(dir.path().toStdString()) / name; }
};

TEST_F(EditorWav, TheHeaderIsWrittenByteForByteAndReadBack)
{
    const std::int16_t values[] = { 1, -2, 300, -32768, 32767 };
    ASSERT_TRUE(audio::writeEditorWav(at("a.wav"), values, 5));
    // The length 44 is passed because the literal holds zero bytes that would otherwise end the
    // string. RIFF size 0x2e is 46 = 36 + 10 data bytes, 0xac44 is 44100 Hz, 0x2b110 is 176400
    // bytes per second, and 0x0a is 5 values of 2 bytes. Five values are two and a half stereo
    // frames, and the odd value is kept.
    const std::string expected = std::string("RIFF\x2e\0\0\0WAVEfmt \x10\0\0\0\x01\0\x02\0\x44\xac\0\0\x10\xb1\x02\0\x04\0\x10\0data\x0a\0\0\0", 44)
        + std::string("\x01\0\xfe\xff\x2c\x01\0\x80\xff\x7f", 10);
    EXPECT_EQ(bytesOf(at("a.wav")), expected);
    EXPECT_EQ(audio::readEditorWav(at("a.wav")), (std::vector<std::int16_t> { 1, -2, 300, -32768, 32767 }));
}

TEST_F(EditorWav, AFailedSaveKeepsTheOldFile)
{
    const std::vector<std::int16_t> values(100, 7);
    put(at("old.wav"), "old sound");
    {
        // The save needs 44 + 200 = 244 bytes, so it fails at 64. The inner block ends the limit's
        // life before the second save, which must succeed.
        const qaros::test::FileSizeLimit limit(64);
        EXPECT_FALSE(audio::writeEditorWav(at("old.wav"), values.data(), values.size()));
    }
    EXPECT_EQ(bytesOf(at("old.wav")), "old sound");
    ASSERT_TRUE(audio::writeEditorWav(at("old.wav"), values.data(), values.size()));
    EXPECT_EQ(audio::readEditorWav(at("old.wav")), values);
    // No work file stays beside it.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path().toStdString()), {}), 1);
}

TEST_F(EditorWav, ALongSoundGoesOutWholeOrNotAtAllAndComesBackWithoutACopy)
{
    std::vector<std::int16_t> values(100003);
    // 7919 is odd, so the first 65536 values run through every 16-bit number once, both extremes
    // included. The cast keeps the low 16 bits of the unsigned result: i = 0 gives -32768, i = 1
    // gives -24849.
    for (std::size_t i = 0; i < values.size(); ++i)
        values[i] = std::int16_t(i * 7919 % 65536 - 32768);
    std::string data;
    // The expected bytes are built low byte first by hand, so they don't depend on the byte order
    // of the machine.
    for (const std::int16_t v : values)
        data += { char(std::uint16_t(v) & 0xFF), char(std::uint16_t(v) >> 8) };

    put(at("Été.wav"), "old sound");
    {
        // Fails after the first blocks are out: the old file stays, no work file beside it.
        const qaros::test::FileSizeLimit limit(150000);
        EXPECT_FALSE(audio::writeEditorWav(at("Été.wav"), values.data(), values.size()));
    }
    EXPECT_EQ(bytesOf(at("Été.wav")), "old sound");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path().toStdString()), {}), 1);

    ASSERT_TRUE(audio::writeEditorWav(at("Été.wav"), values.data(), values.size()));
    const std::string bytes = bytesOf(at("Été.wav"));
    ASSERT_EQ(bytes.size(), 44 + data.size());
    // 0x030d46 is 200006, the byte count of 100003 values. It needs a third byte, which the
    // five-value header test leaves at zero.
    EXPECT_EQ(bytes.substr(40, 4), std::string("\x46\x0d\x03\0", 4));
    // Comparing inside EXPECT_TRUE keeps a failure from printing two strings of 200 KB.
    EXPECT_TRUE(bytes.substr(44) == data);
    EXPECT_TRUE(audio::editorWavBytes(values.data(), values.size()) == bytes) << "the bytes held are the bytes written";

    auto read = audio::readEditorWav(at("Été.wav"));
    ASSERT_TRUE(read);
    EXPECT_EQ(*read, values);
    // The address is taken before the move. It can match afterwards only if the sound takes over
    // the reader's buffer and that buffer already had room for the spare zero at the end.
    const std::int16_t* held = read->data();
    const audio::Samples sound = audio::soundOf(std::move(*read));
    EXPECT_EQ(sound.data(), held);
    EXPECT_EQ(sound.size(), values.size() + 1);
    EXPECT_EQ(sound.back(), 0);
}

TEST_F(EditorWav, OtherWavFilesAreRefused)
{
    const std::int16_t values[] = { 1, 2, 3, 4 };
    ASSERT_TRUE(audio::writeEditorWav(at("a.wav"), values, 4));
    const std::string good = bytesOf(at("a.wav"));
    // Each variant starts from a fresh copy of the good file, so changes don't add up.
    auto variant = [&](const char* name, auto change) {
        std::string bytes = good;
        change(bytes);
        put(at(name), bytes);
        return audio::readEditorWav(at(name));
    };
    EXPECT_FALSE(variant("mono.wav", [](std::string& b) { b[22] = 1; }));
    EXPECT_FALSE(variant("8bit.wav", [](std::string& b) { b[34] = 8; }));
    // The two bytes are 0x5622, which is 22050 Hz.
    EXPECT_FALSE(variant("22k.wav", [](std::string& b) { b[24] = '\x22'; b[25] = '\x56'; }));
    // The two added bytes push "data" from offset 36 to 38, where it isn't looked for. The LIST
    // chunk in the next case moves it by ten bytes, with the same result.
    EXPECT_FALSE(variant("fmt18.wav", [](std::string& b) { b[16] = 18; b.insert(36, 2, '\0'); }));
    EXPECT_FALSE(variant("list.wav", [](std::string& b) { b.insert(36, std::string("LIST\x02\0\0\0ab", 10)); }));
    // The "fmt " chunk size is read and ignored: the header's offsets alone place "data".
    for (const char size : { 14, 18 })
        EXPECT_EQ(variant("size.wav", [size](std::string& b) { b[16] = size; }), (std::vector<std::int16_t> { 1, 2, 3, 4 })) << int(size);
    // "RIFF" and "WAVE" are compared in capitals, "fmt " and "data" as they stand.
    EXPECT_EQ(variant("lower.wav", [](std::string& b) { b.replace(0, 4, "riff"); b.replace(8, 4, "wave"); }),
        (std::vector<std::int16_t> { 1, 2, 3, 4 }));
    EXPECT_TRUE(variant("mixed.wav", [](std::string& b) { b.replace(0, 4, "RiFf"); b.replace(8, 4, "WaVe"); }));
    EXPECT_FALSE(variant("fmtcaps.wav", [](std::string& b) { b.replace(12, 4, "FMT "); }));
    EXPECT_FALSE(variant("datacaps.wav", [](std::string& b) { b.replace(36, 4, "DATA"); }));
    EXPECT_FALSE(variant("rifx.wav", [](std::string& b) { b.replace(0, 4, "RIFX"); }));
    // 43 bytes is one short of the header.
    EXPECT_FALSE(variant("short.wav", [](std::string& b) { b.resize(43); }));
    // A data length past the end of the file gives what the file holds.
    const auto cut = variant("cut.wav", [](std::string& b) { b[40] = 100; });
    ASSERT_TRUE(cut);
    // The header claims 100 bytes but 8 follow it, which makes 4 values.
    EXPECT_EQ(cut->size(), 4u);
}

}
