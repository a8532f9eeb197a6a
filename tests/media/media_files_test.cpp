/*
 * Checks the two text files of the media centre, the playlist and the list of media folders, by
 * comparing exact bytes after writing and the entries after reading. A playlist starts with a
 * count and has one line per entry, while a folder list has no count and uses two lines, path and
 * name. Reading a missing file gives an empty list in both cases.
 */
#include "media/media_folder_list.h"
#include "media/playlist_file.h"
#include "support/file_bytes.h"

#include "base/install_folder.h"

#include "support/test_output.h"

#include <fstream>
#include <gtest/gtest.h>

namespace {

namespace fs = std::filesystem;
using namespace media;

TEST(PlaylistFile, WrittenAndReadBack)
{
    const auto folder = qaros::test::scratchFolder("playlist_round_trip");
    writeFileBytes(folder / "a.mp3", "a");
    // The name on disk is UTF-8, two bytes for the accented letter; fileNameText turns it into the
    // text form the playlist stores.
    writeFileBytes(folder / "b\xC3\xA9.mp3", "b");
    const base::Text a = base::fileNameText(folder / "a.mp3");
    const base::Text b = base::fileNameText(folder / "b\xC3\xA9.mp3");
    // The middle entry has a path of blanks. It is dropped before the count is written, so the
    // file begins with 2, not 3.
    ASSERT_TRUE(writePlaylist(folder / "list.dat",
        { { base::Text("Orion"), base::Text("Soleil"), a }, { base::Text(), base::Text(), base::Text("  ") },
            { base::Text("Lyra"), base::Text("Nuit \xE9t\xE9"), b } }));
    // Windows-1252 text, CR LF line ends, the blank entry left out.
    EXPECT_EQ(fileBytes(folder / "list.dat"), ("2\r\nOrion|Soleil|" + a + "\r\nLyra|Nuit \xE9t\xE9|" + b + "\r\n").bytes());
    const auto entries = readPlaylist(folder / "list.dat");
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[1].title, "Nuit \xE9t\xE9");
    EXPECT_EQ(entries[1].path, b);

    // An empty playlist is still a file, holding the count 0, whereas an empty folder list removes
    // its file.
    ASSERT_TRUE(writePlaylist(folder / "empty.dat", {}));
    EXPECT_EQ(fileBytes(folder / "empty.dat"), "0\r\n");
    EXPECT_TRUE(readPlaylist(folder / "empty.dat").empty());
    EXPECT_TRUE(readPlaylist(folder / "missing.dat").empty());
}

TEST(PlaylistFile, BadLinesAndMissingFilesAreDropped)
{
    const auto folder = qaros::test::scratchFolder("playlist_bad_lines");
    writeFileBytes(folder / "a.mp3", "a");
    writeFileBytes(folder / ".hidden.mp3", "h");
    const std::string a = (folder / "a.mp3").string();
    // The count of 6 covers the rejected lines too: two fields, four fields, a blank line, a file
    // that is gone and a hidden file use up five, "kept" is the sixth, and "after" is not read
    // although it is valid.
    writeFileBytes(folder / "list.dat",
        "6\r\n"
        "two|" + a + "\r\n"
        "one|two|three|" + a + "\r\n"
        "\r\n"
        "n|t|" + (folder / "gone.mp3").string() + "\r\n"
        "n|t|" + (folder / ".hidden.mp3").string() + "\r\n"
        "kept|t|" + a + "\r\n"
        "after|t|" + a + "\r\n");
    const auto entries = readPlaylist(folder / "list.dat");
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries[0].name, "kept");

    // The count decides, not the lines present: with 0 the valid line below it is ignored.
    writeFileBytes(folder / "zero.dat", "0\r\nn|t|" + a + "\r\n");
    EXPECT_TRUE(readPlaylist(folder / "zero.dat").empty());
}

TEST(MediaFolderList, ReadsPairsOfLines)
{
    const auto folder = qaros::test::scratchFolder("media_folder_list_read");
    // Blank lines are skipped where a path is expected, so the first line and the one after
    // "Musique" start no entry. Commas and quotes are plain characters of a path or name.
    writeFileBytes(folder / "adrmp3.dat", "\r\n  /m/a  \r\n Musique \r\n\r\n/m/b\r\n\r\n/m/c, \"d\"\r\nname, \"q\"\r\n/m/last\r\n");
    const auto entries = readMediaFolderList(folder / "adrmp3.dat");
    ASSERT_EQ(entries.size(), 4u);
    EXPECT_EQ(entries[0].path, "/m/a");
    EXPECT_EQ(entries[0].name, "Musique");
    // The line after a path is its name, even when blank.
    EXPECT_EQ(entries[1].name, "");
    EXPECT_EQ(entries[2].path, "/m/c, \"d\"");
    EXPECT_EQ(entries[2].name, "name, \"q\"");
    // A path on the last line is its own name.
    EXPECT_EQ(entries[3].name, "/m/last");
    EXPECT_TRUE(readMediaFolderList(folder / "missing.dat").empty());
}

TEST(MediaFolderList, WritesKeptEntriesAndAtMostTheLimit)
{
    const auto folder = qaros::test::scratchFolder("media_folder_list_write");
    const auto file = folder / "adrvideo.dat";
    // A path of "--" marks an entry to leave out; neither its path nor its name is written.
    ASSERT_TRUE(writeMediaFolderList(file, { { base::Text("/v/a"), base::Text("Video") }, { base::Text("--"), base::Text("Gone") }, { base::Text("/v/b"), base::Text("b") } }));
    EXPECT_EQ(fileBytes(file), "/v/a\r\nVideo\r\n/v/b\r\nb\r\n");

    std::vector<MediaFolder> many;
    // Seventy folders are offered and the surplus is cut from the end: the last one read is n64,
    // so 65 remain, n0 to n64.
    for (int i = 0; i < 70; ++i)
        many.push_back({ base::Text("/f/" + std::to_string(i)), base::Text("n" + std::to_string(i)) });
    ASSERT_TRUE(writeMediaFolderList(file, many));
    const auto read = readMediaFolderList(file);
    ASSERT_EQ(read.size(), MaxMediaFolders);
    EXPECT_EQ(read.back().name, "n64");

    // A list left empty has no file.
    ASSERT_TRUE(writeMediaFolderList(file, { { base::Text("--"), base::Text("x") } }));
    EXPECT_FALSE(fs::exists(file));
}

}
