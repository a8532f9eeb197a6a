/*
 * Resolves text names against an install folder and compares the answer with the expected path,
 * where an empty path means refused. Names arrive as Windows-1252 text while the folders on disk
 * have UTF-8 names, so accents and letter case are both exercised. Each test builds its own
 * PathFolders, whose links lead inside the root, outside it or to nothing.
 */
#include "base/confined_path.h"
#include "base/install_folder.h"

#include "support/test_output.h"

#include <gtest/gtest.h>

#include <fstream>

namespace {

namespace fs = std::filesystem;

// An install folder under a path with capitals and accents, beside a folder outside it that
// links inside the install folder lead to.
struct PathFolders {
    // The order of these three members matters: they are initialised as declared, and the other
    // two are built from top.
    fs::path top = qaros::test::scratchFolder("confined_path");
    fs::path root = top / "Marie \u00c9lo\u00efse" / "Qaros";
    fs::path outside = top / "dehors";

    PathFolders()
    {
        // The folders come first because ofstream does not create missing ones and would fail
        // without a word. The link calls throw if their name already exists, so the scratch folder
        // has to start out empty.
        fs::create_directories(root / "Images");
        fs::create_directories(outside);
        std::ofstream(root / "Images" / "Photo.PNG") << "x";
        std::ofstream(root / "caf\u00e9.txt") << "x";
        std::ofstream(outside / "sentinelle.txt") << "x";
        fs::create_directory_symlink(outside, root / "lien");
        fs::create_symlink(outside / "sentinelle.txt", root / "fichier-lien.txt");
        // The target is never created: a link that dangles outside must be refused as well.
        fs::create_symlink(outside / "absent.txt", root / "pendant.txt");
        fs::create_directory_symlink(root / "Images", root / "vers-images");
    }
};

TEST(ConfinedPath, FindsNamesInsideTheRootWhateverTheirCaseAndRefusesEveryWayOut)
{
    const PathFolders f;
    struct Case {
        std::string text;
        fs::path expected; // empty: refused
    };
    // Existing names come back as spelled on disk, missing ones as written, and ".." steps that
    // stay inside are kept in the result. The text with \0 is given a length, as it would
    // otherwise end at Photo.PNG and name a valid file. Literals are split after \x01 and \x7F
    // because the following b would be read as another hexadecimal digit.
    const Case cases[] = {
        { "images/photo.png", f.root / "Images" / "Photo.PNG" },
        { "IMAGES\\PHOTO.png", f.root / "Images" / "Photo.PNG" },
        { "Images/Nouveau.png", f.root / "Images" / "Nouveau.png" },
        { "Images/../Images/Photo.PNG", f.root / "Images" / ".." / "Images" / "Photo.PNG" },
        { "vers-images/photo.png", f.root / "vers-images" / "Photo.PNG" },
        { "CAF\xE9.TXT", f.root / "caf\u00e9.txt" },
        { ".", f.root / "." },
        { "..", {} },
        { "../dehors/sentinelle.txt", {} },
        { "Images/../../dehors/sentinelle.txt", {} },
        { (f.outside / "sentinelle.txt").string(), {} },
        { "/etc/hostname", {} },
        { "lien/sentinelle.txt", {} },
        { "lien", {} },
        { "fichier-lien.txt", {} },
        { "pendant.txt", {} },
        { std::string("Images/Photo.PNG\0/../../../dehors/x.txt", 40), {} },
        { "Images/a\nb.png", {} },
        { "Images/a\rb.png", {} },
        { "Images/a\x01" "b.png", {} },
        { "Images/a\x7F" "b.png", {} },
        { "", {} },
    };
    for (const auto& c : cases)
        EXPECT_EQ(base::confinedPath(f.root, {}, base::TextView(c.text)), c.expected) << c.text;
}

TEST(ConfinedPath, AbsolutePathsInsideAreKeptAndRelativeOnesStartAtTheStartFolder)
{
    const PathFolders f;
    // The root is a path on disk; an absolute name inside it is Windows-1252 text.
    EXPECT_EQ(base::confinedPath(f.root, {}, base::fileNameText(f.root / "Images" / "Photo.PNG")),
        f.root / "Images" / "Photo.PNG");
    EXPECT_EQ(base::confinedPath(f.root, f.root / "Images", "photo.png"), f.root / "Images" / "Photo.PNG");
    // Climbing from the start folder is allowed while it stays in the root: one step up from
    // Images is the root itself, two steps leave it.
    EXPECT_EQ(base::confinedPath(f.root, f.root / "Images", "../caf\xE9.txt"), f.root / "Images" / ".." / "caf\u00e9.txt");
    EXPECT_EQ(base::confinedPath(f.root, f.root / "Images", "../../x"), fs::path());
    // With no root there is nothing to be inside of, so every name here is refused.
    EXPECT_EQ(base::confinedPath({}, {}, "Images"), fs::path());
}

TEST(ConfinedPath, ARootReachedThroughALinkConfinesToWhereTheLinkLeads)
{
    const PathFolders f;
    fs::create_directory_symlink(f.root, f.top / "raccourci");
    EXPECT_EQ(base::confinedPath(f.top / "raccourci", {}, "Images/Photo.PNG"), f.top / "raccourci" / "Images" / "Photo.PNG");
    // Seen from where the link leads, two steps up is the top folder, so this names a file that
    // does exist, but outside.
    EXPECT_EQ(base::confinedPath(f.top / "raccourci", {}, "../../dehors/sentinelle.txt"), fs::path());
    // A path on disk is inside when it lies under the root as written or under its real location.
    const base::ConfinedFolder folder(f.top / "raccourci");
    // The answer is spelled through the root as it was given, even when the question used the real
    // location.
    EXPECT_EQ(folder.pathOnDisk(f.root / "Images"), f.top / "raccourci" / "Images");
    EXPECT_EQ(folder.pathOnDisk(f.top / "raccourci" / "Images"), f.top / "raccourci" / "Images");
    // The path starts with the root, yet "lien" leads outside; the last name need not exist for
    // that to count.
    EXPECT_EQ(folder.pathOnDisk(f.root / "lien" / "neuf.txt"), fs::path());
    EXPECT_EQ(folder.pathOnDisk(f.outside / "sentinelle.txt"), fs::path());
}

}
