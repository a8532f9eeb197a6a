/*
 * Builds ISO 9660 images with FL_ISO9660Writer and checks them from three sides: byte offsets in
 * the finished file, the isoinfo and xorriso programs, and the project's own IsoReader. A test
 * fills a project with folders and files, calls CreateISO, then reads the image back and compares
 * it with the local sources. The outside programs guard against a writer and reader that agree
 * with each other on a wrong layout. Level 1 naming is tested alone first, then through whole
 * images, where clashing names also get numbers.
 */
#include "disc/iso_names.h"
#include "disc/iso_project.h"
#include "disc/iso_reader.h"

#include "disc/bytes.h"
#include "disc/iso_tree.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>

using namespace disc;
using disc::testing::readFile;
using disc::testing::runProgram;

namespace {

namespace fs = std::filesystem;

class IsoBuilder : public ::testing::Test {
protected:
    void SetUp() override
    {
        folder = fs::temp_directory_path() / ("qaros-iso-builder-" + std::to_string(::getpid()));
        fs::create_directories(folder);
    }
    void TearDown() override { fs::remove_all(folder); }

    // Puts the tree's content at the root of the image.
    void addTree(FL_ISO9660Writer& project, const fs::path& root)
    {
        std::vector<fs::path> entries { fs::directory_iterator(root), fs::directory_iterator() };
        // A directory iterator gives entries in no fixed order, while clashing level 1 names are
        // numbered in the order files are added. Sorting makes the names the same on every run.
        std::sort(entries.begin(), entries.end());
        for (const fs::path& entry : entries) {
            if (fs::is_directory(entry))
                ASSERT_TRUE(project.AddDir(entry.string(), "\\"));
            else
                ASSERT_TRUE(project.AddFile(entry.string(), "\\"));
        }
    }

    const std::uint8_t* at(const std::string& image, std::size_t offset)
    {
        // The pointer goes into the string's own buffer, so the image has to outlive it and stay
        // unchanged.
        return reinterpret_cast<const std::uint8_t*>(image.data()) + offset;
    }

    fs::path folder;
};

std::map<std::string, std::uint32_t> listing(IsoReader& reader)
{
    std::map<std::string, std::uint32_t> paths;
    // Folders get a trailing slash and size 0, so a folder and a file of one name stay two keys.
    // Duplicate paths would merge into one.
    for (const IsoEntry& entry : reader.entries())
        paths[entry.path + (entry.isDirectory ? "/" : "")] = entry.isDirectory ? 0 : entry.size;
    return paths;
}

}

TEST_F(IsoBuilder, EmptyProjectLayout)
{
    FL_ISO9660Writer project;
    project.setSystemID("WIN32");
    project.setVolumeID("RACINE");
    int starts = 0;
    std::vector<std::pair<std::int64_t, std::int64_t>> progress;
    project.ISOStart = [&] { ++starts; };
    project.Progress = [&](std::int64_t max, std::int64_t value) { progress.emplace_back(max, value); };
    const fs::path path = folder / "empty.iso";
    ASSERT_TRUE(project.CreateISO(path.string(), false));
    const std::string image = readFile(path);
    // Sectors 0 to 15 come before the descriptors, then follow the volume descriptor at 16, the
    // terminator at 17, the two path tables at 18 and 19 and the root directory at 20, which makes
    // 21.
    ASSERT_EQ(image.size(), 21u * 2048);
    EXPECT_EQ(starts, 1);
    ASSERT_FALSE(progress.empty());
    // Even a project without files ends its progress at a full 1 of 1, so a caller dividing by the
    // maximum has no zero to deal with at the end.
    EXPECT_EQ(progress.back(), std::make_pair(std::int64_t(1), std::int64_t(1)));

    const std::uint8_t* pvd = at(image, 16 * 2048);
    EXPECT_EQ(std::string(image, 16 * 2048 + 1, 5), "CD001");
    EXPECT_EQ(std::string(image, 16 * 2048 + 8, 32), "WIN32" + std::string(27, ' '));
    EXPECT_EQ(std::string(image, 16 * 2048 + 40, 32), "RACINE" + std::string(26, ' '));
    EXPECT_EQ(std::string(image, 16 * 2048 + 318, 128), std::string(128, ' '));
    // The volume size is stored twice, little-endian and then big-endian, and both copies have to
    // agree.
    EXPECT_EQ(le32(pvd + 80), 21u);
    EXPECT_EQ(be32(pvd + 84), 21u);
    // The path table holds the root alone: 8 fixed bytes, a one-byte name and one byte of padding
    // make 10.
    EXPECT_EQ(le32(pvd + 132), 10u);
    EXPECT_EQ(be32(pvd + 148), 18u);
    EXPECT_EQ(le32(pvd + 140), 19u);
    EXPECT_EQ(le32(pvd + 156 + 2), 20u);
    EXPECT_EQ(le32(pvd + 156 + 10), 2048u);
    EXPECT_EQ(pvd[881], 1);
    // Sixteen '0' digits mean that no date is set.
    EXPECT_EQ(std::string(image, 16 * 2048 + 847, 16), std::string(16, '0'));
    EXPECT_EQ(std::uint8_t(image[17 * 2048]), 255); // the set terminator
    const std::uint8_t* mTable = at(image, 18 * 2048);
    // Both tables hold the same entry, with root sector 20 and parent number 1, and differ in byte
    // order: here the high byte comes first, in the table at sector 19 the low byte.
    EXPECT_EQ(Bytes(mTable, mTable + 10), (Bytes { 1, 0, 0, 0, 0, 20, 0, 1, 0, 0 }));
    const std::uint8_t* lTable = at(image, 19 * 2048);
    EXPECT_EQ(Bytes(lTable, lTable + 10), (Bytes { 1, 0, 20, 0, 0, 0, 1, 0, 0, 0 }));
    const std::uint8_t* root = at(image, 20 * 2048);
    EXPECT_EQ(root[0], 34);
    EXPECT_EQ(le32(root + 2), 20u);
    // The second record, 34 bytes on, stands for the parent directory. The root is its own parent,
    // so it points to sector 20 as well.
    EXPECT_EQ(le32(root + 34 + 2), 20u);
    EXPECT_EQ(root[34 + 33], 1);

    IsoReader reader;
    ASSERT_TRUE(reader.ReadISO(path.string())) << reader.error();
    EXPECT_TRUE(reader.entries().empty());
    EXPECT_EQ(reader.VolumeID(), "RACINE");
}

TEST(Level1Names, AnAccentedLetterBecomesItsPlainLetter)
{
    Level1NameSpace names;
    EXPECT_EQ(names.file("\xc3\xa9t\xc3\xa9.txt"), "ETE.TXT;1");
    // The space becomes an underscore, which gives exactly the 8 characters a name may have.
    EXPECT_EQ(names.file("\xc3\x89t\xc3\xa9 No\xc3\xabl.mp3"), "ETE_NOEL.MP3;1");
    // One letter can turn into two, as the ligature does here. The extension is cut to three after
    // conversion: DEJA becomes DEJ.
    EXPECT_EQ(names.file("\xc5\x93uvre.d\xc3\xa9j\xc3\xa0"), "OEUVRE.DEJ;1");
    EXPECT_EQ(names.directory("Soci\xc3\xa9t\xc3\xa9s"), "SOCIETES");
    // The literal is split because a hex escape takes in as many hex digits as follow, and the
    // letter e is one.
    EXPECT_EQ(Level1DirectoryName("ann\xc3\xa9" "e 2010"), "ANNEE_20");
    EXPECT_EQ(Level1DirectoryName("Stra\xc3\x9f" "e"), "STRASSE");
    // The three bytes of the currency sign give one underscore and the space gives the other.
    EXPECT_EQ(Level1DirectoryName("\xe2\x82\xac 5"), "__5") << "a sign that is no letter stays a sign";
}

TEST_F(IsoBuilder, TreeIsListedAndExtractedByTheStandardTools)
{
    const auto tree = disc::testing::makeIsoTree(folder / "tree", true);
    FL_ISO9660Writer project;
    project.setVolumeID("ARCHIVE");
    addTree(project, tree.root);
    EXPECT_EQ(project.files().size(), 1010u);
    const fs::path path = folder / "tree.iso";
    ASSERT_TRUE(project.CreateISO(path.string(), false));

    // isoinfo lists every folder and file under its level 1 name.
    const std::string isoinfo = runProgram({ "isoinfo", "-l", "-i", path.string() });
    std::set<std::string> listedFolders;
    std::set<std::string> listedFiles;
    std::string current;
    std::istringstream lines(isoinfo);
    for (std::string line; std::getline(lines, line);) {
        if (line.rfind("Directory listing of ", 0) == 0) {
            // The prefix is 21 characters long; what remains is a path such as /MES_DOCU/, whose
            // closing slash lets the file name be appended directly.
            current = line.substr(21);
            listedFolders.insert(current);
            continue;
        }
        const auto bracket = line.find("]  ");
        // Lines of files start with '-', so folder records, including the two for the directory
        // itself and its parent, are left out.
        if (bracket == std::string::npos || line[0] != '-')
            continue;
        std::string name = line.substr(bracket + 3);
        // Without a version suffix find gives npos and the name stays whole. A name with no
        // extension is listed with a bare dot, which goes next.
        name = name.substr(0, name.find(";1"));
        if (!name.empty() && name.back() == '.')
            name.pop_back();
        listedFiles.insert(current + name);
    }
    for (const auto& [iso, local] : tree.folders)
        EXPECT_TRUE(listedFolders.count(iso + "/")) << iso;
    for (const auto& [iso, local] : tree.files)
        EXPECT_TRUE(listedFiles.count(iso)) << iso;
    EXPECT_TRUE(listedFiles.count("/LONGFILE.TEX"));
    EXPECT_TRUE(listedFiles.count("/LONGFI01.TEX"));
    // The set would merge two files of the same path, so 1010 here, equal to the number of files
    // in the project, also shows that no two were given one name.
    EXPECT_EQ(listedFiles.size(), 1010u);

    // xorriso finds every path, and extracts every file byte for byte.
    const std::string found = runProgram({ "xorriso", "-indev", path.string(), "-find", "/" });
    // xorriso prints paths in single quotes. Searching with both quotes keeps a path from matching
    // as the beginning of a longer one.
    for (const auto& [iso, local] : tree.folders)
        EXPECT_NE(found.find("'" + iso + "'"), std::string::npos) << iso;
    for (const auto& [iso, local] : tree.files)
        EXPECT_NE(found.find("'" + iso + "'"), std::string::npos) << iso;
    const fs::path extracted = folder / "extracted";
    // Starting from -1 makes a run that never sets the code count as failed.
    int exitCode = -1;
    runProgram({ "xorriso", "-osirrox", "on", "-indev", path.string(), "-extract", "/", extracted.string() }, &exitCode);
    ASSERT_EQ(exitCode, 0);
    for (const auto& [iso, local] : tree.files)
        ASSERT_EQ(readFile(extracted.string() + iso), readFile(local)) << iso;

    EXPECT_EQ(runProgram({ "isoinfo", "-i", path.string(), "-x", "/BIG.BIN;1" }), readFile(tree.files.at("/BIG.BIN")));
    EXPECT_EQ(runProgram({ "isoinfo", "-i", path.string(), "-x", "/MES_DOCU/2010/BILAN_AN.DOC;1" }),
        readFile(tree.files.at("/MES_DOCU/2010/BILAN_AN.DOC")));

    // Our reader sees the same tree and the same bytes.
    IsoReader reader;
    ASSERT_TRUE(reader.ReadISO(path.string())) << reader.error();
    const auto paths = listing(reader);
    for (const auto& [iso, local] : tree.files)
        ASSERT_EQ(paths.count(iso), 1u) << iso;
    // Entries that tree.files does not know are skipped. That hides no missing file, since the
    // loop before has already found every expected path.
    for (const IsoEntry& entry : reader.entries()) {
        if (entry.isDirectory || !tree.files.count(entry.path))
            continue;
        std::string bytes;
        ASSERT_TRUE(reader.read(entry, bytes));
        ASSERT_EQ(bytes, readFile(tree.files.at(entry.path))) << entry.path;
    }
}

TEST_F(IsoBuilder, HeaderAloneThenTheFilesMakeTheWholeImage)
{
    const auto tree = disc::testing::makeIsoTree(folder / "tree", false);
    FL_ISO9660Writer project;
    ASSERT_TRUE(project.AddDir((tree.root / "mes documents").string(), "\\"));
    ASSERT_TRUE(project.AddFile((tree.root / "empty.dat").string(), "\\"));
    ASSERT_TRUE(project.AddFile((tree.root / "sector.bin").string(), "\\"));
    const fs::path header = folder / "header.iso";
    ASSERT_TRUE(project.CreateISO(header.string(), true));
    std::string image = readFile(header);
    // The volume size in the header already counts the file data that is not there yet; the size
    // check after the loop relies on it.
    const std::uint32_t volume = le32(reinterpret_cast<const std::uint8_t*>(image.data()) + 16 * 2048 + 80);
    // Append the files as the data disc writer streams them: whole sectors each.
    for (const std::string& local : project.GetLocalFiles()) {
        // The list starts with an empty string that stands for no file.
        if (local.empty())
            continue;
        std::string bytes = readFile(local);
        // Sizes are rounded up to whole sectors, and an empty file still takes one: 0 gives 2048,
        // 2048 stays 2048 and 2049 gives 4096. The order of GetLocalFiles has to match the places
        // recorded in the header, or the files read back below would be mixed up.
        bytes.resize(std::max<std::size_t>(2048, (bytes.size() + 2047) / 2048 * 2048), '\0');
        image += bytes;
    }
    EXPECT_EQ(image.size(), std::size_t(volume) * 2048);
    const fs::path whole = folder / "whole.iso";
    std::ofstream(whole, std::ios::binary) << image;
    IsoReader reader;
    ASSERT_TRUE(reader.ReadISO(whole.string())) << reader.error();
    for (const IsoEntry& entry : reader.entries()) {
        if (entry.isDirectory)
            continue;
        std::string bytes;
        ASSERT_TRUE(reader.read(entry, bytes));
        const std::string expected = entry.path == "/EMPTY.DAT" ? "" : entry.path == "/SECTOR.BIN"
            ? readFile(tree.files.at("/SECTOR.BIN")) : entry.path == "/MES_DOCU/LETTRE.RTF"
            ? readFile(tree.files.at("/MES_DOCU/LETTRE.RTF")) : readFile(tree.files.at("/MES_DOCU/2010/BILAN_AN.DOC"));
        EXPECT_EQ(bytes, expected) << entry.path;
    }
    // Two folders, MES_DOCU and the 2010 below it, and four files.
    EXPECT_EQ(listing(reader).size(), 6u);
}

TEST_F(IsoBuilder, AFileChangedSinceItWasAddedLeavesTheOldImage)
{
    std::ofstream(folder / "a.txt") << "abc";
    FL_ISO9660Writer project;
    ASSERT_TRUE(project.AddFile((folder / "a.txt").string(), "\\"));
    const fs::path path = folder / "a.iso";
    ASSERT_TRUE(project.CreateISO(path.string(), false));
    const std::string before = readFile(path);
    // The size goes from 3 to 6 bytes after AddFile recorded it. The build has to notice this, and
    // then the missing file, before it touches the existing image.
    std::ofstream(folder / "a.txt") << "abcdef";
    EXPECT_FALSE(project.CreateISO(path.string(), false));
    fs::remove(folder / "a.txt");
    EXPECT_FALSE(project.CreateISO(path.string(), false));
    EXPECT_EQ(readFile(path), before);
    EXPECT_EQ(project.GetFileDetailByPath("\\a.txt", 5), "");
}

TEST_F(IsoBuilder, LongDirectoriesSpillIntoASecondSectorAndRecordsNeverCrossOne)
{
    FL_ISO9660Writer project;
    // A record takes 33 bytes plus the name, rounded up to an even number, so DIR0 and DIR10 both
    // take 38. With 68 bytes for the directory itself and its parent, 52 records reach byte 2044;
    // the 53rd has to start in the next sector.
    for (int i = 0; i < 60; ++i)
        ASSERT_TRUE(project.NewDir("\\", "DIR" + std::to_string(i)));
    const fs::path path = folder / "dirs.iso";
    ASSERT_TRUE(project.CreateISO(path.string(), false));
    const std::string image = readFile(path);
    const std::uint8_t* pvd = at(image, 16 * 2048);
    EXPECT_EQ(le32(pvd + 156 + 10), 4096u);
    IsoReader reader;
    ASSERT_TRUE(reader.ReadISO(path.string())) << reader.error();
    EXPECT_EQ(reader.entries().size(), 60u);
    const std::string listed = runProgram({ "isoinfo", "-l", "-i", path.string() });
    // DIR59 lies beyond the first 52 records in creation order and in name order, so listing it
    // means the reader got past the gap at the end of the first sector.
    EXPECT_NE(listed.find("DIR59"), std::string::npos);
}

TEST_F(IsoBuilder, ABuildStartedFromItsOwnEventIsRefused)
{
    FL_ISO9660Writer project;
    bool nested = true;
    project.Progress = [&](std::int64_t, std::int64_t) {
        // One accepted nested build turns the flag false for good, and the short circuit then
        // stops further attempts.
        if (project.building())
            nested = nested && !project.CreateISO((folder / "nested.iso").string(), false);
    };
    ASSERT_TRUE(project.CreateISO((folder / "outer.iso").string(), false));
    EXPECT_TRUE(nested);
    EXPECT_FALSE(fs::exists(folder / "nested.iso"));
    // The refused inner call must not leave the project marked as building, or later builds would
    // be refused too.
    EXPECT_FALSE(project.building());
}

TEST_F(IsoBuilder, NamesOfOneLevel1NameAreNumberedInFileOrderSkippingTakenNumbers)
{
    FL_ISO9660Writer project;
    ASSERT_TRUE(project.NewDir("\\", "Docs"));
    auto add = [&](const std::string& name, const std::string& isoDir) {
        // Each file contains its own name, so the content extracted from a level 1 path tells
        // which source got that path.
        std::ofstream(folder / name, std::ios::binary) << name;
        ASSERT_TRUE(project.AddFile((folder / name).string(), isoDir));
    };
    // Added first, this file holds number 03 before the long names need it.
    add("LONGFI03.TXT", "\\");
    for (int i = 0; i < 120; ++i) {
        char name[32];
        std::snprintf(name, sizeof name, "longfile %03d.txt", i);
        add(name, "\\");
        if (i < 3)
            add(std::string("other ") + name, "\\DOCS\\"); // the folder was made as "Docs"
    }
    const fs::path path = folder / "numbered.iso";
    ASSERT_TRUE(project.CreateISO(path.string(), false));

    // The first clashing name stays plain, then numbers start at 01: 002 gets 02, 003 finds 03
    // taken and gets 04, and from there the number is one above the file's. At 100 the stem loses
    // another letter to stay within 8, so 099 becomes LONGF100. Names in DOCS are numbered on
    // their own.
    const std::vector<std::pair<std::string, std::string>> expected {
        { "/LONGFI03.TXT;1", "LONGFI03.TXT" },
        { "/LONGFILE.TXT;1", "longfile 000.txt" },
        { "/LONGFI02.TXT;1", "longfile 002.txt" },
        { "/LONGFI04.TXT;1", "longfile 003.txt" },
        { "/LONGFI99.TXT;1", "longfile 098.txt" },
        { "/LONGF100.TXT;1", "longfile 099.txt" },
        { "/LONGF120.TXT;1", "longfile 119.txt" },
        { "/DOCS/OTHER_LO.TXT;1", "other longfile 000.txt" },
        { "/DOCS/OTHER_02.TXT;1", "other longfile 002.txt" },
    };
    for (const auto& [isoPath, content] : expected)
        EXPECT_EQ(runProgram({ "isoinfo", "-i", path.string(), "-x", isoPath }), content) << isoPath;
    IsoReader reader;
    ASSERT_TRUE(reader.ReadISO(path.string())) << reader.error();
    // One file added first, 120 long names in the root and 3 in DOCS.
    EXPECT_EQ(reader.Filescount(), 124);
}
