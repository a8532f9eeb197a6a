/*
 * Builds small folder trees in the temporary directory and checks which groups and entries the
 * tree reader lists from them, and which document path it gives for a group and an entry. The
 * tests that need a disk fill a Folder with one-character files, then compare a flattened listing
 * or a resolved path. Names on disk are UTF-8 while keys and captions are single-byte text, so the
 * accented cases also cover the conversion between them. One test works on strings alone and fixes
 * the rules for captions, keys and name comparison.
 */
#include "documents/document_tree.h"

#include "base/text.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <random>

namespace documents {
namespace {

namespace fs = std::filesystem;

// The directory lives exactly as long as the object. The random number in its name keeps runs at
// the same time apart.
struct Folder {
    fs::path root;
    Folder()
    {
        std::random_device random;
        root = fs::temp_directory_path() / ("qaros-tree-" + std::to_string(random()));
        fs::create_directories(root);
    }
    ~Folder()
    {
        // The overload with an error code does not report a failed removal by throwing; an
        // exception leaving a destructor would end the program.
        std::error_code ignored;
        fs::remove_all(root, ignored);
    }
    // Parents are made first because an ofstream creates a file but no directories.
    void file(const fs::path& relative) const
    {
        fs::create_directories((root / relative).parent_path());
        std::ofstream(root / relative) << "x";
    }
};

// Sorting makes the result independent of listing order. Bytes decide: ':' sorts before '=', so
// "KIV:PREMIERS PAS=..." comes ahead of "KIV=Kiv" in the expected lists.
std::vector<std::string> flattened(const std::vector<TreeGroup>& groups)
{
    std::vector<std::string> keys;
    for (const TreeGroup& g : groups) {
        keys.push_back((g.key + "=" + g.caption).bytes());
        for (const TreeEntry& e : g.entries)
            keys.push_back((e.key + "=" + e.caption).bytes());
    }
    std::sort(keys.begin(), keys.end());
    return keys;
}

TEST(DocumentTree, TheLibraryListsThemesAndTheirDocuments)
{
    Folder f;
    f.file("kiv/premiers pas.rtf");
    f.file("kiv/notes.txt");
    // A folder without any document is still a theme. The document lying in the root and the one
    // in the hidden folder must appear nowhere.
    f.file("sans texte/.gitkeep");
    f.file("perdu.rtf");
    f.file(".cache/cache.rtf");
    EXPECT_EQ(flattened(readDocumentTree(f.root, FolderMode::Library, "Divers")),
        (std::vector<std::string> { "KIV:PREMIERS PAS=Premiers pas", "KIV=Kiv", "SANS TEXTE=Sans texte" }));
    EXPECT_EQ(entryDocument(f.root, FolderMode::Library, "KIV", "PREMIERS PAS", "Divers"), f.root / "kiv" / "premiers pas.rtf")
        << "names are found whatever their letter case";
    EXPECT_TRUE(readDocumentTree(f.root / "nowhere", FolderMode::Library, "Divers").empty());
}

TEST(DocumentTree, AFavouritesFolderListsProgramsAndTheMiscellanyStandsForItself)
{
    Folder f;
    f.file("jeux/morpion.bin");
    f.file("jeux/morpion-rla/Doc.rtf");
    f.file("jeux/outil-rla.bin");
    f.file("calcul.bin");
    f.file("Divers/ailleurs.bin");
    f.file("paquet-rla/dedans.bin");
    // Names ending in -rla give neither an entry nor a group. The miscellany group takes the
    // root's programs, here calcul, and not ailleurs from its own folder.
    EXPECT_EQ(flattened(readDocumentTree(f.root, FolderMode::Favourites, "divers")),
        (std::vector<std::string> { "DIVERS:CALCUL=Calcul", "DIVERS=Divers", "JEUX:MORPION=Morpion", "JEUX=Jeux" }));
    EXPECT_EQ(entryDocument(f.root, FolderMode::Favourites, "jeux", "morpion", "Divers"), f.root / "jeux" / "morpion-rla" / "Doc.rtf");
    // No calcul-rla folder exists here, so the path is worked out without looking for the file.
    // The group being the miscellany, the root replaces the group's folder.
    EXPECT_EQ(entryDocument(f.root, FolderMode::Favourites, "Divers", "calcul", "Divers"), f.root / "calcul-rla" / "Doc.rtf");
    // No miscellany name is passed here, and the Divers folder stays in the path.
    EXPECT_EQ(companionDocument(f.root, "Divers", "calcul"), f.root / "Divers" / "calcul.rtf");
}

TEST(DocumentTree, ReadOnlyAndHiddenFoldersAreNoGroups)
{
    Folder f;
    f.file("ouvert/a.rtf");
    f.file("ferme/b.rtf");
    f.file(".cache/c.rtf");
    fs::permissions(f.root / "ferme", fs::perms::owner_write, fs::perm_options::remove);
    fs::create_directory_symlink(f.root / "ouvert", f.root / "lien");
    EXPECT_EQ(listedFolders(f.root), std::vector<base::Text> { base::Text("ouvert") });
    // Removing a file needs write permission on its directory, so Folder could not clean up
    // without this.
    fs::permissions(f.root / "ferme", fs::perms::owner_write, fs::perm_options::add);
}

TEST(DocumentTree, NamesAndKeys)
{
    EXPECT_EQ(capitalizeFirst("  mes jeux "), "Mes jeux");
    // Only the first letter changes: the closing \xE9 stays small.
    EXPECT_EQ(capitalizeFirst("\xE9t\xE9"), "\xC9t\xE9") << "accented letters too";
    EXPECT_EQ(capitalizeFirst("\x9Cuvre"), "\x8Cuvre");
    EXPECT_EQ(keyOf("Mes jeux"), "MES JEUX");
    EXPECT_TRUE(sameName("Divers", "DIVERS"));
    EXPECT_FALSE(sameName("Divers", "Diver"));
    // Keys hold every letter in capitals, so that names differing only in case share one.
    const struct {
        const char* name;
        const char* key;
    } keys[] = { { "\xC9t\xE9", "\xC9T\xC9" }, { "Mon Caf\xE9", "MON CAF\xC9" }, { "\x9Cuvre", "\x8CUVRE" },
        { "Th\xE9\xE2tre \xC9t\xE9", "TH\xC9\xC2TRE \xC9T\xC9" }, { "prix \x80", "PRIX \x80" } };
    // Keying must also be repeatable: a key put in small letters and keyed again gives the same
    // key. The byte \x80 passes through unchanged.
    for (const auto& k : keys) {
        EXPECT_EQ(keyOf(k.name), k.key) << k.name;
        EXPECT_TRUE(sameName(k.name, k.key)) << k.name;
        EXPECT_EQ(keyOf(k.key), keyOf(base::TextView(base::lowerCase(k.key)))) << k.name;
    }
}

// A miscellany named with accents stands for the favourites folder in whatever case its
// folder is written.
TEST(DocumentTree, AnAccentedMiscellanyStandsForItselfInAnyCase)
{
    Folder f;
    f.file("\xC3\x89T\xC3\x89/ailleurs.bin");
    f.file("\xC5\x93uvre.bin");
    // The miscellany is passed in mixed case and the folder is in capitals, yet they match. The
    // caption keeps the spelling on disk.
    EXPECT_EQ(flattened(readDocumentTree(f.root, FolderMode::Favourites, "\xC9t\xE9")),
        (std::vector<std::string> { "\xC9T\xC9:\x8CUVRE=\x8Cuvre", "\xC9T\xC9=\xC9T\xC9" }));
    EXPECT_EQ(entryDocument(f.root, FolderMode::Favourites, "\xC9T\xC9", "\x9Cuvre", "\xC9t\xE9"), f.root / "\xC5\x93uvre-rla" / "Doc.rtf");
}

}
}
