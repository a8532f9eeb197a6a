/*
 * Compresses and expands data in memory and through files, and checks what is left behind when
 * that fails. Successful runs must give back the same bytes, including from a stream made by
 * another zlib compressor. Failing runs must report the right status and leave the earlier target
 * content or output string as it was. The file tests work in scratch folders of their own, where
 * counting the entries reveals leftover temporary files.
 */
#include "base/compression.h"
#include "base/replacing_file.h"
#include "support/test_output.h"

#include <gtest/gtest.h>

#include <limits>
#include <random>

namespace {

namespace fs = std::filesystem;

constexpr auto noLimit = std::numeric_limits<std::uintmax_t>::max();

// About one byte in seven can take any value and the others are letters from a to d, so the data
// compresses but still holds zeros and high bytes. The same seed gives the same bytes, which makes
// a failure repeatable.
std::string randomBytes(std::size_t size, unsigned seed)
{
    std::mt19937 generator(seed);
    std::string bytes(size, '\0');
    for (auto& b : bytes)
        b = static_cast<char>(generator() % 7 == 0 ? generator() : 'a' + generator() % 4);
    return bytes;
}

std::string readAll(const fs::path& path)
{
    std::string bytes;
    // EXPECT and not ASSERT, because ASSERT can only be used in functions returning void.
    EXPECT_TRUE(base::readWholeFile(path, bytes)) << path;
    return bytes;
}

TEST(Compression, FilesRoundTripByteForByte)
{
    const auto folder = qaros::test::scratchFolder("compression-roundtrip");
    // Covers the empty file, a single byte, a small file and 50 MiB. The same three file names
    // serve every round, so from the second size on each step also replaces an existing file.
    for (const std::size_t size : { std::size_t { 0 }, std::size_t { 1 }, std::size_t { 339 }, std::size_t { 50 } << 20 }) {
        const auto original = randomBytes(size, static_cast<unsigned>(size));
        ASSERT_TRUE(base::writeWholeFile(folder / "source", original));
        ASSERT_TRUE(base::compressFile(folder / "source", folder / "packed")) << size;
        ASSERT_TRUE(base::expandFile(folder / "packed", folder / "back", noLimit)) << size;
        EXPECT_EQ(readAll(folder / "back"), original) << size;
    }
}

TEST(Compression, ExpandRefusesTruncatedAndForeignFilesAndKeepsTheTarget)
{
    const auto folder = qaros::test::scratchFolder("compression-bad");
    const auto packed = base::compressBytes(randomBytes(100000, 3));
    const std::string truncated = packed.substr(0, packed.size() / 2);
    const std::string foreign = "339\r\n1\r\nnot compressed\r\nfin\r\n";
    // A complete stream followed by five more bytes must be refused too, not just cut short at its
    // end.
    const std::string trailing = packed + "extra";
    for (const auto& bad : { truncated, foreign, trailing, std::string() }) {
        ASSERT_TRUE(base::writeWholeFile(folder / "bad", bad));
        // Written again for each bad input, so that every round starts from known content.
        ASSERT_TRUE(base::writeWholeFile(folder / "target", "old content"));
        const auto result = base::expandFile(folder / "bad", folder / "target", noLimit);
        EXPECT_EQ(result.status, base::CompressionStatus::NotCompressed);
        EXPECT_FALSE(result.message.empty());
        EXPECT_EQ(readAll(folder / "target"), "old content");
        // The folder holds exactly "bad" and "target"; a temporary file left by the failed
        // expansion would make it three.
        EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()), 2) << "no half-written file left";
    }
}

TEST(Compression, MissingSourceAndUnwritableTargetFailClearly)
{
    const auto folder = qaros::test::scratchFolder("compression-missing");
    EXPECT_EQ(base::compressFile(folder / "none", folder / "out").status, base::CompressionStatus::SourceUnreadable);
    ASSERT_TRUE(base::writeWholeFile(folder / "source", "abc"));
    // The source is readable here, so the status can only come from the target, whose parent
    // folder does not exist.
    EXPECT_EQ(base::compressFile(folder / "source", folder / "no-such-folder" / "out").status,
        base::CompressionStatus::TargetUnwritable);
    EXPECT_FALSE(fs::exists(folder / "out"));
}

TEST(Compression, BytesRoundTripAndReadPlainZlibStreams)
{
    std::string back;
    // The limit of 7 is exactly the length of "bonjour": output that just reaches the limit is
    // accepted.
    ASSERT_TRUE(base::expandBytes(base::compressBytes("bonjour"), back, 7));
    EXPECT_EQ(back, "bonjour");
    // "hello" as written by a standard zlib compressor at its default level.
    const std::string standard("\x78\x9c\xcb\x48\xcd\xc9\xc9\x07\x00\x06\x2c\x02\x15", 13);
    ASSERT_TRUE(base::expandBytes(standard, back, noLimit));
    EXPECT_EQ(back, "hello");
}

TEST(Compression, ExpandingStopsAtTheCallersLimitAndKeepsEverything)
{
    const auto folder = qaros::test::scratchFolder("compression-limit");
    // 4 MiB of zeros pack into far fewer bytes, so the limit has to apply to the expanded size and
    // not to the input.
    const std::string original(4 << 20, '\0');
    const auto packed = base::compressBytes(original);

    std::string bytes = "kept";
    // One byte under the real size is enough to be refused, and the output string keeps its old
    // value.
    const auto inMemory = base::expandBytes(packed, bytes, original.size() - 1);
    EXPECT_EQ(inMemory.status, base::CompressionStatus::TooLarge);
    EXPECT_EQ(bytes, "kept");
    ASSERT_TRUE(base::expandBytes(packed, bytes, original.size()));
    EXPECT_EQ(bytes.size(), original.size());

    ASSERT_TRUE(base::writeWholeFile(folder / "packed", packed));
    // Expanding from a file and from memory must obey the limit alike; 1 << 20 is a quarter of the
    // full output.
    for (const bool fromFile : { true, false }) {
        ASSERT_TRUE(base::writeWholeFile(folder / "target", "old content"));
        const auto result = fromFile ? base::expandFile(folder / "packed", folder / "target", 1 << 20)
                                     : base::expandBytesToFile(packed, folder / "target", 1 << 20);
        EXPECT_EQ(result.status, base::CompressionStatus::TooLarge) << fromFile;
        EXPECT_EQ(readAll(folder / "target"), "old content");
        EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()), 2) << "no half-written file left";
    }
}

}
