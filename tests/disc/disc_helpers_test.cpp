/*
 * Checks the small helpers for bits, WAV length, file lookup and path names, using real files in
 * scratch folders where the helper reads the disk.
 */
#include "disc/disc_helpers.h"

#include "support/test_output.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

using namespace disc;

namespace {

// The stream closes when the function returns, so the size on disk is final before a helper looks
// at it. The filler is no valid WAV header.
void writeFile(const std::filesystem::path& path, std::size_t size)
{
    std::ofstream out(path, std::ios::binary);
    out << std::string(size, 'x');
}

}

TEST(DiscHelpers, BitTests)
{
    EXPECT_TRUE(TestBit(0x05, 0));
    EXPECT_TRUE(TestBit(0x05, 2));
    EXPECT_FALSE(TestBit(0x05, 1));
    // Bit numbers start at 0, so bit 8 lies outside 0xFF and reads as clear.
    EXPECT_FALSE(TestBit(0xFF, 8));
}

TEST(DiscHelpers, WavDurationOfAFileMadeBySox)
{
    const auto folder = qaros::test::scratchFolder("disc-helpers");
    const auto wav = folder / "tone.wav";
    const std::string command = "sox -q -n -r 44100 -c 2 -b 16 " + wav.string() + " synth 10.5 sine 440";
    ASSERT_EQ(std::system(command.c_str()), 0);
    // 10.5 s × 44100 frames × 4 bytes is 1852200, plus a 44-byte header. The duration drops the
    // half second and gives 10.
    EXPECT_EQ(std::filesystem::file_size(wav), 1852244u);
    EXPECT_EQ(GetWavDuration(wav.string()), 10);
    EXPECT_EQ(GetWavDuration((folder / "missing.wav").string()), 0);
    // Twenty bytes cannot hold the header, so the result is 0, as for a missing file.
    writeFile(folder / "short.wav", 20);
    EXPECT_EQ(GetWavDuration((folder / "short.wav").string()), 0);
    std::filesystem::remove_all(folder);
}

TEST(DiscHelpers, PathExistsFindsVisibleFilesOnly)
{
    const auto folder = qaros::test::scratchFolder("path-exists");
    std::filesystem::create_directories(folder / "sub");
    writeFile(folder / "titre.wav", 3);
    writeFile(folder / ".cache", 3);
    EXPECT_TRUE(PathExists((folder / "titre.wav").string()));
    EXPECT_FALSE(PathExists((folder / ".cache").string()));
    EXPECT_FALSE(PathExists((folder / "sub").string()));
    EXPECT_FALSE(PathExists((folder / "none.wav").string()));
    // A wildcard counts as found once a visible file matches it.
    EXPECT_TRUE(PathExists((folder / "*.wav").string()));
    EXPECT_FALSE(PathExists((folder / "*.mp3").string()));
    std::filesystem::remove_all(folder);
}

TEST(DiscHelpers, FileNamePartAndTempFolder)
{
    EXPECT_EQ(GetFileNamePart("/musique/titre.wav"), "titre.wav");
    EXPECT_EQ(GetFileNamePart("c:\\musique\\titre.wav"), "titre.wav");
    EXPECT_EQ(GetFileNamePart("titre.wav"), "titre.wav");
    // A path ending in a separator has no file part, which gives an empty string.
    EXPECT_EQ(GetFileNamePart("/musique/"), "");
    EXPECT_EQ(GetSystemTempPath().back(), '/');
}
