#include "base/compression.h"
#include "base/confined_path.h"
#include "base/folder_walk.h"
#include "base/replacing_file.h"
#include "base/windows1252.h"
#include "base/zim_archive.h"

#include "support/expansion_bomb.h"
#include "support/expansion_ceiling_limit.h"
#include "support/folder_swapper.h"
#include "support/test_output.h"

#include <gtest/gtest.h>

#include <fstream>

namespace fs = std::filesystem;
using namespace base;

namespace {

void put(const fs::path& file, std::string_view bytes)
{
    fs::create_directories(file.parent_path());
    ASSERT_TRUE(writeWholeFile(file, bytes));
}

std::string get(const fs::path& file)
{
    std::string bytes;
    EXPECT_TRUE(readWholeFile(file, bytes)) << file;
    return bytes;
}

std::string le16(int v) { return { static_cast<char>(v & 0xFF), static_cast<char>((v >> 8) & 0xFF) }; }
std::string le32(std::uint32_t v)
{
    return { static_cast<char>(v & 0xFF), static_cast<char>((v >> 8) & 0xFF), static_cast<char>((v >> 16) & 0xFF),
        static_cast<char>((v >> 24) & 0xFF) };
}
std::string entry(std::string_view name, std::string_view contents)
{
    const std::string data = compressBytes(contents);
    return le16(static_cast<int>(name.size())) + std::string(name) + le32(static_cast<std::uint32_t>(data.size())) + data;
}

std::vector<std::string> namesOf(const fs::path& archive)
{
    std::vector<std::string> names;
    const auto index = zim::readIndex(archive);
    EXPECT_TRUE(index.has_value());
    if (index)
        for (const auto& e : index->entries)
            names.push_back(e.name);
    return names;
}

std::vector<fs::path> filesBelow(const fs::path& folder)
{
    std::vector<fs::path> files;
    for (const auto& e : fs::recursive_directory_iterator(folder))
        files.push_back(e.path().lexically_relative(folder));
    std::sort(files.begin(), files.end());
    return files;
}

TEST(ZimArchive, PacksATreeAndUnpacksItByteForByte)
{
    const fs::path work = qaros::test::scratchFolder("zim_round_trip");
    const fs::path tree = work / "Tree";
    std::string every;
    for (int b = 0; b < 256; ++b)
        every += static_cast<char>(b);
    put(tree / "z.txt", "zed\r\n");
    put(tree / "a" / "X.TXT", "ex");
    put(tree / "a" / "b" / "y.txt", every + every);
    put(tree / "a" / "b" / "empty", "");
    put(tree / ".hidden", "not packed");
    put(work / "outside.txt", "outside");
    fs::create_symlink(work / "outside.txt", tree / "link.txt");
    fs::create_directory_symlink(work, tree / "loop");
    fs::create_directories(tree / "c" / "empty-folder");

    int progressCalls = 0;
    const auto written = zim::writeArchive(tree, work / "t.zim", [&](int, int maximum) {
        EXPECT_EQ(maximum, 4);
        ++progressCalls;
    });
    EXPECT_EQ(written.collected, 4);
    EXPECT_EQ(written.written, 4);
    EXPECT_EQ(progressCalls, 5);
    // Files of a folder before the trees of its sub-folders; names in their case with "\".
    EXPECT_EQ(namesOf(work / "t.zim"), (std::vector<std::string> { "z.txt", "a\\X.TXT", "a\\b\\empty", "a\\b\\y.txt" }));
    const std::string bytes = get(work / "t.zim");
    EXPECT_EQ(bytes.substr(0, 4), le16(3) + le16(4));

    const auto read = zim::extractArchive(work / "t.zim", work / "Copy");
    EXPECT_TRUE(read.readable);
    EXPECT_EQ(read.entries, 4);
    EXPECT_EQ(read.unpacked, 4);
    EXPECT_EQ(filesBelow(work / "Copy"),
        (std::vector<fs::path> { "a", "a/X.TXT", "a/b", "a/b/empty", "a/b/y.txt", "z.txt" }));
    EXPECT_EQ(get(work / "Copy" / "a" / "b" / "y.txt"), every + every);
    EXPECT_EQ(get(work / "Copy" / "a" / "X.TXT"), "ex");
    EXPECT_EQ(get(work / "Copy" / "a" / "b" / "empty"), "");
}

TEST(ZimArchive, AnEmptyTreeWritesNothingAndKeepsTheOldArchive)
{
    const fs::path work = qaros::test::scratchFolder("zim_empty");
    put(work / "tree" / ".only-hidden", "x");
    fs::create_directories(work / "tree" / "sub");
    put(work / "old.zim", "old bytes");
    const auto written = zim::writeArchive(work / "tree", work / "old.zim");
    EXPECT_EQ(written.collected, 0);
    EXPECT_EQ(written.written, 0);
    EXPECT_FALSE(written.error.empty());
    EXPECT_EQ(get(work / "old.zim"), "old bytes");
}

TEST(ZimArchive, UnpackingReplacesFilesOfTheSameNameAndKeepsTheOthers)
{
    const fs::path work = qaros::test::scratchFolder("zim_over");
    put(work / "tree" / "a.txt", "new");
    ASSERT_EQ(zim::writeArchive(work / "tree", work / "t.zim").written, 1);
    put(work / "target" / "a.txt", "old");
    put(work / "target" / "b.txt", "kept");
    EXPECT_EQ(zim::extractArchive(work / "t.zim", work / "target").unpacked, 1);
    EXPECT_EQ(get(work / "target" / "a.txt"), "new");
    EXPECT_EQ(get(work / "target" / "b.txt"), "kept");
}

TEST(ZimArchive, NamesThatDifferOnlyInCaseComeBackEach)
{
    const fs::path work = qaros::test::scratchFolder("zim_case");
    put(work / "site" / "Editions.php", "capital");
    put(work / "site" / "editions.php", "small");
    put(work / "site" / "Images" / "Zeta.PHP", "zeta");
    ASSERT_EQ(zim::writeArchive(work / "site", work / "s.kkg").written, 3);
    const auto read = zim::extractArchive(work / "s.kkg", work / "copy");
    EXPECT_EQ(read.unpacked, 3);
    EXPECT_EQ(filesBelow(work / "copy"), (std::vector<fs::path> { "Editions.php", "Images", "Images/Zeta.PHP", "editions.php" }));
    EXPECT_EQ(get(work / "copy" / "Editions.php"), "capital");
    EXPECT_EQ(get(work / "copy" / "editions.php"), "small");
}

TEST(ZimArchive, LowerCaseNamesOfOlderArchivesAreReadAndARepeatedNameReplacesNothing)
{
    const fs::path work = qaros::test::scratchFolder("zim_repeated");
    // An older writer lower-cased Editions.php and editions.php alike.
    put(work / "old.kkg", le16(3) + le16(3) + entry("images\\zeta.php", "zeta") + entry("editions.php", "first")
            + entry("editions.php", "second"));
    const auto read = zim::extractArchive(work / "old.kkg", work / "copy");
    EXPECT_TRUE(read.readable);
    EXPECT_EQ(read.entries, 3);
    EXPECT_EQ(read.unpacked, 2) << "the repeated entry is not counted as unpacked";
    EXPECT_NE(read.error.find("editions.php"), std::string::npos) << read.error;
    EXPECT_EQ(get(work / "copy" / "images" / "zeta.php"), "zeta");
    EXPECT_EQ(get(work / "copy" / "editions.php"), "first");
}

TEST(ZimArchive, TheVersionWordIsNotTested)
{
    const fs::path work = qaros::test::scratchFolder("zim_version");
    for (const int version : { 0, 7 }) {
        put(work / "v.zim", le16(version) + le16(1) + entry("d\\f.txt", "text"));
        const auto read = zim::extractArchive(work / "v.zim", work / "out");
        EXPECT_EQ(read.unpacked, 1) << version;
        EXPECT_EQ(get(work / "out" / "d" / "f.txt"), "text");
    }
}

TEST(ZimArchive, EntriesThatLeadOutsideTheTargetAreSkipped)
{
    const fs::path work = qaros::test::scratchFolder("zim_unsafe");
    const std::string absolute = (work / "x").string();
    for (const std::string& name : std::vector<std::string> { "../x", "..\\x", "a\\..\\..\\x", absolute, "\\x", "c:x", "a\\c:x" }) {
        fs::remove_all(work / "target");
        fs::create_directories(work / "target");
        put(work / "bad.zim", le16(3) + le16(2) + entry(name, "evil") + entry("good.txt", "good"));
        const auto read = zim::extractArchive(work / "bad.zim", work / "target");
        EXPECT_TRUE(read.readable) << name;
        EXPECT_EQ(read.entries, 2) << name;
        EXPECT_EQ(read.unpacked, 1) << name;
        EXPECT_EQ(filesBelow(work / "target"), (std::vector<fs::path> { "good.txt" })) << name;
        EXPECT_FALSE(fs::exists(work / "x")) << name;
    }
}

TEST(ZimArchive, AnEntryNamedWithANulCharacterIsSkipped)
{
    const fs::path work = qaros::test::scratchFolder("zim_nul");
    fs::create_directories(work / "target");
    const std::string cut("a.txt\0.bin", 10);
    put(work / "nul.zim", le16(3) + le16(2) + entry("a.txt", "first") + entry(cut, "second"));
    const auto read = zim::extractArchive(work / "nul.zim", work / "target");
    EXPECT_TRUE(read.readable);
    EXPECT_EQ(read.unpacked, 1);
    EXPECT_EQ(filesBelow(work / "target"), (std::vector<fs::path> { "a.txt" }));
    EXPECT_EQ(get(work / "target" / "a.txt"), "first");
}

// Names holding a control character (a line feed, a tab, DEL) are neither unpacked nor packed.
TEST(ZimArchive, NamesWithControlCharactersAreRefused)
{
    const fs::path work = qaros::test::scratchFolder("zim_control");
    for (const std::string& name : std::vector<std::string> { "Été\n.txt", "a\\b\tc.txt", "x\x7F.txt", "\r" }) {
        fs::remove_all(work / "target");
        fs::create_directories(work / "target");
        put(work / "control.zim", le16(3) + le16(2) + entry(utf8ToWindows1252(name), "bad") + entry(utf8ToWindows1252("Photo Été.JPG"), "good"));
        const auto read = zim::extractArchive(work / "control.zim", work / "target");
        EXPECT_EQ(read.unpacked, 1) << name;
        EXPECT_EQ(filesBelow(work / "target"), (std::vector<fs::path> { "Photo Été.JPG" })) << name;
    }
    fs::remove_all(work / "tree");
    put(work / "tree" / "Théâtre Été.txt", "kept");
    put(work / "tree" / "saut\nde ligne.txt", "left out");
    const auto written = zim::writeArchive(work / "tree", work / "tree.zim");
    EXPECT_EQ(written.collected, 2);
    EXPECT_EQ(written.written, 1);
    EXPECT_EQ(namesOf(work / "tree.zim"), (std::vector<std::string> { utf8ToWindows1252("Théâtre Été.txt") }));
}

// The entries of an archive together expand to at most the expansion ceiling: past it nothing
// is written, not even the entries that come first, and the files they would replace stay.
TEST(ZimArchive, AnArchivePastTheExpansionCeilingWritesNothing)
{
    const fs::path work = qaros::test::scratchFolder("zim_ceiling");
    const std::string mebibyte(1 << 20, 'e');
    put(work / "three.zim", le16(3) + le16(3) + entry(utf8ToWindows1252("Été\\un.bin"), mebibyte + mebibyte) + entry("deux.bin", mebibyte + mebibyte)
        + entry("trois.bin", mebibyte + mebibyte));
    put(work / "target" / "deux.bin", "mine");
    {
        const qaros::test::ExpansionCeilingLimit ceiling(5 << 20);
        const auto read = zim::extractArchive(work / "three.zim", work / "target");
        EXPECT_TRUE(read.readable);
        EXPECT_EQ(read.unpacked, 0);
        EXPECT_NE(read.error.find("expands to more than"), std::string::npos) << read.error;
        EXPECT_EQ(filesBelow(work / "target"), (std::vector<fs::path> { "deux.bin" }));
        EXPECT_EQ(get(work / "target" / "deux.bin"), "mine");
        // One entry alone stops at the ceiling too.
        const qaros::test::ExpansionCeilingLimit smaller(1 << 20);
        EXPECT_FALSE(zim::extractEntry(work / "three.zim", "deux.bin", work / "target" / "deux.bin"));
        EXPECT_EQ(get(work / "target" / "deux.bin"), "mine");
    }
    {
        const qaros::test::ExpansionCeilingLimit ceiling(6 << 20);
        EXPECT_EQ(zim::extractArchive(work / "three.zim", work / "target").unpacked, 3);
        EXPECT_EQ(get(work / "target" / "deux.bin"), mebibyte + mebibyte);
    }
    // The system's own ceiling: two entries of 600 MiB each, from a little more than a megabyte,
    // are refused after counting, before a byte is written.
    const std::string zeros = qaros::test::zeroStream(600);
    const auto zerosEntry = [&zeros](std::string_view name) {
        return le16(static_cast<int>(name.size())) + std::string(name) + le32(static_cast<std::uint32_t>(zeros.size())) + zeros;
    };
    put(work / "bomb.zim", le16(3) + le16(2) + zerosEntry("a.bin") + zerosEntry("b.bin"));
    fs::remove_all(work / "bombed");
    fs::create_directories(work / "bombed");
    const auto read = zim::extractArchive(work / "bomb.zim", work / "bombed");
    EXPECT_EQ(read.unpacked, 0);
    EXPECT_TRUE(fs::is_empty(work / "bombed"));
}

TEST(ZimArchive, AnEntryIsNotWrittenThroughASymbolicLinkInTheTarget)
{
    const fs::path work = qaros::test::scratchFolder("zim_link");
    fs::create_directories(work / "elsewhere");
    fs::create_directories(work / "target");
    fs::create_directory_symlink(work / "elsewhere", work / "target" / "a");
    put(work / "l.zim", le16(3) + le16(1) + entry("a\\x.txt", "evil"));
    EXPECT_EQ(zim::extractArchive(work / "l.zim", work / "target").unpacked, 0);
    EXPECT_TRUE(fs::is_empty(work / "elsewhere"));
}

// The packed folder, held open, swapped again and again for a link to a folder of other
// files: the files packed are always those of the folder held, listed and read there.
TEST(ZimArchive, TheFolderHeldIsPackedWhileItsNameIsSwappedForALink)
{
    const fs::path work = qaros::test::scratchFolder("zim_swapped");
    const fs::path packed = work / "Zoo \u00c9t\u00e9";
    put(packed / "Animaux.txt", "dedans");
    put(packed / "\u00c9t\u00e9" / "Rex.txt", "dedans");
    for (const char* name : { "Animaux.txt", "sentinelle.txt", "autre.txt", "encore.txt" })
        put(work / "dehors" / name, "SENTINELLE");
    const ConfinedFolder files(packed);
    ASSERT_TRUE(files.isOpen());
    const std::vector<std::string> inside { "Animaux.txt", "\xC9t\xE9\\Rex.txt" };
    {
        const qaros::test::FolderSwapper swapper(packed, work / "dehors");
        for (int round = 0; round < 1000; ++round) {
            ReplacingFile out(work / "zoo.zim");
            const auto result = zim::writeArchive(files, packed, out);
            ASSERT_EQ(result.collected, 2) << "listed through the link, round " << round;
            ASSERT_EQ(result.written, 2) << round;
        }
    }
    EXPECT_EQ(namesOf(work / "zoo.zim"), inside);
}

TEST(ZimArchive, ADamagedArchiveWritesNothing)
{
    const fs::path work = qaros::test::scratchFolder("zim_damaged");
    const std::string good = entry("a.txt", "first");
    const std::string data = compressBytes("second");
    const struct {
        const char* what;
        std::string bytes;
    } cases[] = {
        { "empty file", "" },
        { "header cut short", le16(3) },
        { "negative count", le16(3) + le16(-1) },
        { "more entries than the file holds", le16(3) + le16(3) + good },
        { "name longer than the file", le16(3) + le16(2) + good + le16(400) + "b.txt" },
        { "negative name length", le16(3) + le16(2) + good + le16(-5) + "b.txt" },
        { "data longer than the file", le16(3) + le16(2) + good + le16(5) + "b.txt" + le32(1000000) + data },
        { "negative data length", le16(3) + le16(2) + good + le16(5) + "b.txt" + le32(0xFFFFFFF0u) + data },
    };
    for (const auto& c : cases) {
        fs::remove_all(work / "target");
        put(work / "d.zim", c.bytes);
        std::string error;
        EXPECT_FALSE(zim::readIndex(work / "d.zim", &error).has_value()) << c.what;
        EXPECT_FALSE(error.empty()) << c.what;
        const auto read = zim::extractArchive(work / "d.zim", work / "target");
        EXPECT_FALSE(read.readable) << c.what;
        EXPECT_EQ(read.unpacked, 0) << c.what;
        EXPECT_FALSE(fs::exists(work / "target")) << c.what;
        EXPECT_FALSE(zim::extractEntry(work / "d.zim", "a.txt", work / "one.txt")) << c.what;
        EXPECT_FALSE(fs::exists(work / "one.txt")) << c.what;
    }
    EXPECT_FALSE(zim::extractArchive(work / "missing.zim", work / "target").readable);
}

TEST(ZimArchive, DataThatIsNotACompressedStreamIsNotUnpacked)
{
    const fs::path work = qaros::test::scratchFolder("zim_stream");
    put(work / "s.zim", le16(3) + le16(2) + le16(5) + "a.txt" + le32(4) + "junk" + entry("b.txt", "bee"));
    const auto read = zim::extractArchive(work / "s.zim", work / "target");
    EXPECT_EQ(read.unpacked, 1);
    EXPECT_FALSE(fs::exists(work / "target" / "a.txt"));
    EXPECT_EQ(get(work / "target" / "b.txt"), "bee");
}

TEST(ZimArchive, OneEntryIsFoundIgnoringCase)
{
    const fs::path work = qaros::test::scratchFolder("zim_entry");
    put(work / "e.zim", le16(3) + le16(2) + entry("a\\x.txt", "ex") + entry("a\\y.txt", "why"));
    EXPECT_TRUE(zim::extractEntry(work / "e.zim", "A\\Y.TXT", work / "y.out"));
    EXPECT_EQ(get(work / "y.out"), "why");
    EXPECT_FALSE(zim::extractEntry(work / "e.zim", "a\\z.txt", work / "z.out"));
    EXPECT_FALSE(fs::exists(work / "z.out"));
}

TEST(FolderWalk, SubfoldersComeInPreOrder)
{
    const fs::path f = qaros::test::scratchFolder("walk_folders");
    fs::create_directories(f / "s1" / "t");
    fs::create_directories(f / "s2");
    fs::create_directories(f / ".hidden" / "inner");
    fs::create_directory_symlink(f / "s2", f / "s3");
    std::vector<fs::path> folders;
    collectSubfolders(f, folders);
    EXPECT_EQ(folders, (std::vector<fs::path> { f, f / "s1", f / "s1" / "t", f / "s2" }));
    folders.clear();
    collectSubfolders(f / "missing", folders);
    EXPECT_EQ(folders, (std::vector<fs::path> { f / "missing" }));
}

TEST(FolderWalk, MasksMatchLikeTheSystemsFileNames)
{
    const struct {
        const char* name;
        const char* mask;
        bool matches;
    } cases[] = {
        { "photo.JPG", "*.jpg", true }, { "photo.jpeg", "*.jpg", false }, { "readme", "*.*", true },
        { "readme", "*", true }, { "a.b.c", "*.c", true }, { "data1.txt", "data?.txt", true },
        { "data12.txt", "data?.txt", false }, { "readme", "readme.*", true }, { "\xC9t\xE9.txt", "\xE9t\xE9*", true },
        { "x", "", false },
    };
    for (const auto& c : cases)
        EXPECT_EQ(matchesFileMask(c.name, c.mask), c.matches) << c.name << " " << c.mask;
}

TEST(FolderWalk, StopsAtTheLimit)
{
    const fs::path f = qaros::test::scratchFolder("walk_limit");
    for (int i = 0; i < 5; ++i)
        put(f / ("f" + std::to_string(i)), "");
    std::vector<fs::path> files;
    collectFiles(f, "*.*", files, 3);
    EXPECT_EQ(files.size(), 3u);
}

}
