/*
 * Tests the contents of an FL_ISO9660Writer project before any image is built: adding, finding and
 * removing folders and files, the identification strings, and saving and loading. Paths inside the
 * project use backslashes and start at the root, while sources are real files in a scratch folder.
 * Much of it pins down where upper and lower case matter and where a closing backslash is needed,
 * as this differs between the methods.
 */
#include "disc/iso_project.h"

#include "disc/iso_tree.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include <sys/stat.h>

using namespace disc;

namespace {

class IsoProject : public ::testing::Test {
protected:
    void SetUp() override
    {
        folder = std::filesystem::temp_directory_path() / ("qaros-iso-project-" + std::to_string(::getpid()));
        std::filesystem::create_directories(folder / "data");
        // The two names differ only in case, so the scratch folder must be on a file system that
        // tells them apart. Their sizes, 4 and 2 bytes, show later which one a lookup found.
        write("data/README.TXT", "1234");
        write("data/readme.txt", "56");
        write("data/.hidden", "x");
    }
    void TearDown() override { std::filesystem::remove_all(folder); }
    void write(const std::string& name, const std::string& bytes) { std::ofstream(folder / name, std::ios::binary) << bytes; }
    std::string local(const std::string& name) const { return (folder / name).string(); }

    std::filesystem::path folder;
};

}

TEST_F(IsoProject, NewProjectHoldsTheRootOnlyAndSavesAs25Bytes)
{
    FL_ISO9660Writer project;
    EXPECT_TRUE(project.ISODirExists("\\"));
    EXPECT_EQ(project.DirCount("\\"), 0);
    EXPECT_EQ(project.FileCount("\\"), 0);
    EXPECT_TRUE(project.GetDirs("\\").empty());
    ASSERT_TRUE(project.SaveProject(local("p.iso9660")));
    // The length of 25 is needed because the text contains zero bytes, and a plain literal would
    // end at the first.
    const std::string expected("ISO9660\x01\0\0\0\x02\0\0\0\0\x5C\0\0\0\0\0\0\0\0", 25);
    EXPECT_EQ(disc::testing::readFile(folder / "p.iso9660"), expected);
    // With no files the list still has its one leading empty string.
    EXPECT_EQ(project.GetLocalFiles(), std::vector<std::string>(1));
}

TEST_F(IsoProject, DirectoriesCompareWithoutCaseFilesWithCase)
{
    FL_ISO9660Writer project;
    EXPECT_TRUE(project.NewDir("\\", "DOCS"));
    EXPECT_FALSE(project.NewDir("\\", "docs"));
    EXPECT_FALSE(project.NewDir("\\NONE\\", "X"));
    // A closing backslash on the new name is accepted and dropped, as GetDirs shows below; one
    // inside the name is refused.
    EXPECT_TRUE(project.NewDir("\\", "PICS\\"));
    EXPECT_FALSE(project.NewDir("\\", ""));
    EXPECT_FALSE(project.NewDir("\\", "A\\B"));
    EXPECT_TRUE(project.ISODirExists("\\DOCS\\"));
    EXPECT_TRUE(project.ISODirExists("\\docs\\"));
    // This query needs the closing backslash, while NewDir, AddFile and GetFiles also take a
    // folder without it.
    EXPECT_FALSE(project.ISODirExists("\\DOCS"));
    EXPECT_EQ(project.GetDirs("\\"), (std::vector<std::string> { "DOCS", "PICS" }));
    EXPECT_TRUE(project.NewDir("\\DOCS", "2010"));
    EXPECT_EQ(project.GetDirs("\\docs\\"), std::vector<std::string> { "2010" });

    EXPECT_TRUE(project.AddFile(local("data/README.TXT"), "\\DOCS"));
    EXPECT_FALSE(project.AddFile(local("data/README.TXT"), "\\DOCS\\"));
    EXPECT_TRUE(project.AddFile(local("data/readme.txt"), "\\DOCS\\"));
    EXPECT_FALSE(project.AddFile(local("data/missing.txt"), "\\DOCS\\"));
    EXPECT_FALSE(project.AddFile(local("data/.hidden"), "\\DOCS\\"));
    // Only a regular file, and a named pipe is refused without waiting for a writer.
    ASSERT_EQ(::mkfifo(local("data/Tube \u00c9t\u00e9").c_str(), 0600), 0);
    EXPECT_FALSE(project.AddFile(local("data/Tube \u00c9t\u00e9"), "\\DOCS\\"));
    std::filesystem::create_directory(folder / "data" / "Dossier");
    EXPECT_FALSE(project.AddFile(local("data/Dossier"), "\\DOCS\\"));
    EXPECT_FALSE(project.AddFile(local("data/README.TXT"), "\\NONE\\"));
    EXPECT_EQ(project.GetFiles("\\DOCS"), (std::vector<std::string> { "README.TXT", "readme.txt" }));
    // Listing files compares the folder with case, unlike ISODirExists and GetDirs, which find the
    // same folder under either spelling.
    EXPECT_TRUE(project.GetFiles("\\docs\\").empty());
    EXPECT_TRUE(project.ISOFileExists("\\DOCS\\README.TXT"));
    EXPECT_FALSE(project.ISOFileExists("\\docs\\README.TXT"));
    // This lookup ignores case and takes the first match: the answer 4 is the size of README.TXT,
    // not the 2 of readme.txt.
    EXPECT_EQ(project.GetFileDetailByPath("\\docs\\readme.TXT", 4), "4");
    EXPECT_EQ(project.GetFileDetailByPath("\\DOCS\\README.TXT", 3), local("data/"));
    EXPECT_EQ(project.GetFileDetailByPath("\\DOCS\\README.TXT", 5), "");
    // Sources come in the order they were added, after the leading empty string.
    EXPECT_EQ(project.GetLocalFiles(), (std::vector<std::string> { "", local("data/README.TXT"), local("data/readme.txt") }));

    EXPECT_TRUE(project.RemFile("\\DOCS\\readme.txt"));
    EXPECT_FALSE(project.RemFile("\\DOCS\\readme.txt"));
    EXPECT_EQ(project.FileCount("\\DOCS\\"), 1);
}

TEST_F(IsoProject, RemovingADirectoryRemovesWhatLiesBelowItOnly)
{
    FL_ISO9660Writer project;
    project.NewDir("\\", "DOCS");
    project.NewDir("\\DOCS\\", "2010");
    // Shares its first letters with DOCS but does not lie below it. Removing by prefix has to
    // include the closing backslash, or this folder would go as well.
    project.NewDir("\\", "DOCSX");
    project.AddFile(local("data/README.TXT"), "\\DOCS\\2010\\");
    project.AddFile(local("data/README.TXT"), "\\DOCSX\\");
    EXPECT_FALSE(project.RemDir("\\"));
    EXPECT_FALSE(project.RemDir("\\NONE\\"));
    EXPECT_TRUE(project.RemDir("\\docs"));
    EXPECT_FALSE(project.ISODirExists("\\DOCS\\2010\\"));
    EXPECT_TRUE(project.ISODirExists("\\DOCSX\\"));
    EXPECT_EQ(project.files().size(), 1u);
    EXPECT_EQ(project.files().front().IsoDir, "\\DOCSX\\");
}

TEST_F(IsoProject, IdentificationStringsKeepTheirCharactersAndWidths)
{
    FL_ISO9660Writer project;
    project.setSystemID("my disc 1.0");
    EXPECT_EQ(project.SystemID(), "MYDISC1.0");
    // These strings hold one byte per accented letter, not UTF-8. The literals are split where the
    // next letter would be read as another hex digit.
    project.setPublisherID("\xC9" "ditions fran\xE7" "aises");
    EXPECT_EQ(project.PublisherID(), "EDITIONS FRANCAISES");
    // The volume name loses its spaces, as the system name does, while publisher and application
    // names keep theirs.
    project.setVolumeID("\xC9T\xC9 \x9C" "uvre");
    EXPECT_EQ(project.VolumeID(), "ETEOEUVRE");
    project.setVolumeID(std::string(40, 'A'));
    // Longer input is cut to the 32 characters of the field, not refused.
    EXPECT_EQ(project.VolumeID(), std::string(32, 'A'));
    project.setAppID("Qaros, l'archiveur (v2)");
    EXPECT_EQ(project.AppID(), "QAROS, L'ARCHIVEUR (V2)");
}

TEST_F(IsoProject, SaveAndLoadGiveBackTheSameLists)
{
    FL_ISO9660Writer project;
    project.NewDir("\\", "DOCS");
    project.NewDir("\\DOCS\\", "2010");
    project.AddFile(local("data/README.TXT"), "\\DOCS\\2010\\");
    project.AddFile(local("data/readme.txt"), "\\");
    ASSERT_TRUE(project.SaveProject(local("p.iso9660")));

    FL_ISO9660Writer loaded;
    ASSERT_TRUE(loaded.LoadProject(local("p.iso9660")));
    // The root counts as a folder, so two added folders make three and the deepest has index 2.
    ASSERT_EQ(loaded.dirs().size(), 3u);
    EXPECT_EQ(loaded.dirs()[2].path(), "\\DOCS\\2010\\");
    ASSERT_EQ(loaded.files().size(), 2u);
    EXPECT_EQ(loaded.files()[0].isoPath(), "\\DOCS\\2010\\README.TXT");
    EXPECT_EQ(loaded.files()[1].Size, "2");

    // Differs from the real signature in its last digit only.
    write("bad.iso9660", "ISO9661xxxx");
    EXPECT_FALSE(loaded.LoadProject(local("bad.iso9660")));
    std::string damaged = disc::testing::readFile(folder / "p.iso9660");
    damaged[7] = 9; // a directory count the block does not hold
    write("damaged.iso9660", damaged);
    EXPECT_FALSE(loaded.LoadProject(local("damaged.iso9660")));
    write("short.iso9660", damaged.substr(0, 20));
    EXPECT_FALSE(loaded.LoadProject(local("short.iso9660")));
    // After three failed loads the lists from the good one are still there, so a load has to read
    // and check the whole file before it replaces anything.
    EXPECT_EQ(loaded.files().size(), 2u);
}

TEST_F(IsoProject, AddingAFolderAddsItsWholeTree)
{
    const auto tree = disc::testing::makeIsoTree(folder / "tree", false);
    FL_ISO9660Writer project;
    ASSERT_TRUE(project.AddDir((folder / "tree" / "mes documents").string(), "\\"));
    // The project keeps the long lower-case names; they are shortened to level 1 names only in the
    // image.
    EXPECT_EQ(project.GetFiles("\\mes documents\\"), std::vector<std::string> { "lettre.rtf" });
    EXPECT_EQ(project.GetDirs("\\mes documents\\"), std::vector<std::string> { "2010" });
    EXPECT_EQ(project.GetFiles("\\mes documents\\2010\\"), std::vector<std::string> { "bilan annuel.doc" });
    EXPECT_FALSE(project.AddDir((folder / "none").string(), "\\"));
}
