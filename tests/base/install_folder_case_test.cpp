// An absolute path that writes the install folder in another letter case, as a path lower- or
// upper-cased whole does: it names the held folder, what lies below follows the letter-case rule,
// and nothing it names lies outside.

#include "base/confined_path.h"
#include "base/replacing_file.h"
#include "base/text.h"
#include "support/file_bytes.h"
#include "support/test_output.h"

#include <gtest/gtest.h>

#include <fstream>

namespace {

namespace fs = std::filesystem;

// What the open file holds; "(none)" when nothing was opened.
std::string contents(const base::FileDescriptor& file)
{
    std::string bytes;
    return file && base::readOpenFile(file, bytes) ? bytes : std::string("(none)");
}

// An install folder whose path holds capitals, accents and a blank; beside it a folder outside,
// and a folder that differs from the install folder's place only in letter case.
struct CaseFolders {
    fs::path top = qaros::test::scratchFolder("install_folder_case");
    fs::path root = top / "Donn\u00e9es \u00c9l\u00e8ve" / "qaros";
    fs::path outside = top / "dehors";
    fs::path lookalike = top / "donn\u00e9es \u00e9l\u00e8ve" / "qaros";

    CaseFolders()
    {
        fs::create_directories(root / "Images");
        fs::create_directories(outside);
        fs::create_directories(lookalike / "Images");
        std::ofstream(root / "Images" / "Photo.PNG") << "dedans";
        std::ofstream(root / "Images" / "Deux.png") << "majuscule";
        std::ofstream(root / "Images" / "deux.png") << "minuscule";
        std::ofstream(outside / "sentinelle.txt") << "dehors";
        std::ofstream(lookalike / "Images" / "Photo.PNG") << "sosie";
        fs::create_directory_symlink(outside, root / "lien");
    }

    std::string text(const fs::path& path) const { return base::fileNameText(path).bytes(); }
};

TEST(InstallFolderCase, APathWritingTheInstallFolderInAnyCaseNamesWhatLiesBelowIt)
{
    const CaseFolders f;
    const std::string root = f.text(f.root);
    struct Case {
        std::string text;
        fs::path expected; // empty: refused
    };
    const Case cases[] = {
        { base::lowerCase(root + "/Images/Photo.PNG"), f.root / "Images" / "Photo.PNG" },
        { base::upperCase(root + "/Images/Photo.PNG"), f.root / "Images" / "Photo.PNG" },
        { base::upperCase(root) + "\\Images\\Photo.PNG", f.root / "Images" / "Photo.PNG" },
        // Below the folder, the name as given where it exists, else the one in another case.
        { base::lowerCase(root + "/Images/deux.png"), f.root / "Images" / "deux.png" },
        { base::lowerCase(root) + "/Images/Deux.png", f.root / "Images" / "Deux.png" },
        // A file to be made keeps the name as written.
        { base::lowerCase(root + "/Images/Nouveau.png"), f.root / "Images" / "nouveau.png" },
        { base::lowerCase(root), f.root / "" },
        // Every way out stays shut.
        { base::lowerCase(root + "/../../dehors/sentinelle.txt"), {} },
        { base::upperCase(root + "/Images/../../../dehors/sentinelle.txt"), {} },
        { base::lowerCase(root + "/lien/sentinelle.txt"), {} },
        { base::upperCase(f.text(f.outside / "sentinelle.txt")), {} },
        { base::upperCase(f.text(f.top / "Donn\u00e9es \u00c9l\u00e8ve" / "qaros2" / "x.txt")), {} },
        { base::lowerCase(f.text(f.top / "Donn\u00e9es \u00c9l\u00e8ve" / "x.txt")), {} },
    };
    for (const auto& c : cases)
        EXPECT_EQ(base::confinedPath(f.root, {}, base::TextView(c.text)), c.expected) << c.text;
}

TEST(InstallFolderCase, TheHeldFolderIsOpenedNeverTheFolderThatDiffersOnlyInCase)
{
    const CaseFolders f;
    const base::ConfinedFolder folder(f.root);
    // The lower-cased path also names the lookalike as written: the held folder's file is opened.
    const std::string lowered = base::lowerCase(f.text(f.root / "Images" / "Photo.PNG"));
    EXPECT_EQ(contents(folder.open({}, base::TextView(lowered), base::OpenFor::Reading)), "dedans");
    EXPECT_EQ(folder.path({}, base::TextView(lowered)), f.root / "Images" / "Photo.PNG");
    EXPECT_EQ(folder.pathOnDisk(f.lookalike / "Images" / "Photo.PNG"), f.root / "Images" / "Photo.PNG");
    // A file written through the other case lands in the held folder.
    const std::string made = base::upperCase(f.text(f.root)) + "/Images/Neuf.txt";
    ASSERT_TRUE(base::writeWholeFile(folder.openEntry({}, base::TextView(made)), "neuf"));
    EXPECT_EQ(fileBytes(f.root / "Images" / "Neuf.txt"), "neuf");
    EXPECT_FALSE(fs::exists(f.lookalike / "Images" / "Neuf.txt"));
    // A start folder written in another case is the same folder.
    EXPECT_EQ(folder.path(base::fileNamePath(base::TextView(base::upperCase(f.text(f.root / "Images")))), "photo.png"),
        f.root / "Images" / "Photo.PNG");
}

TEST(InstallFolderCase, ALinkLeadsWhereItIsWrittenNotToTheFolderInAnotherCase)
{
    const CaseFolders f;
    // A link into the lookalike leads outside the install folder, though its path names the install folder in another case.
    fs::create_symlink(f.lookalike / "Images" / "Photo.PNG", f.root / "sosie.png");
    fs::create_symlink(f.root / "Images" / "Photo.PNG", f.root / "vraie.png");
    const base::ConfinedFolder folder(f.root);
    EXPECT_EQ(contents(folder.open({}, "sosie.png", base::OpenFor::Reading)), "(none)");
    EXPECT_EQ(contents(folder.open({}, "vraie.png", base::OpenFor::Reading)), "dedans");
}

TEST(InstallFolderCase, ARootReachedThroughALinkIsFoundInAnyCaseOfEitherPath)
{
    const CaseFolders f;
    fs::create_directory_symlink(f.root, f.top / "Raccourci \u00c9t\u00e9");
    const base::ConfinedFolder folder(f.top / "Raccourci \u00c9t\u00e9");
    const fs::path expected = f.top / "Raccourci \u00c9t\u00e9" / "Images" / "Photo.PNG";
    EXPECT_EQ(folder.path({}, base::TextView(base::lowerCase(f.text(f.top / "Raccourci \u00c9t\u00e9" / "Images" / "Photo.PNG")))), expected);
    EXPECT_EQ(folder.path({}, base::TextView(base::upperCase(f.text(f.root / "Images" / "Photo.PNG")))), expected);
}

}
