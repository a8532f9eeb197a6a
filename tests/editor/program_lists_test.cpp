/*
 * Checks how the names of files and folders become the names shown in the editor's lists, and how
 * a name that is chosen or typed leads back to a path. The list tests build a small tree in a
 * scratch folder, ask for a list and compare it whole, so the order counts as well as the content.
 * The name tests touch no disk: they pass plain strings and compare the text, path or empty
 * optional that comes back.
 */
#include "editor/display_names.h"
#include "editor/program_lists.h"

#include "base/replacing_file.h"
#include "support/test_output.h"

#include <gtest/gtest.h>

#include <string_view>

#include <unistd.h>

namespace {

namespace fs = std::filesystem;
// Expected names, as the lists give them.
struct Names : std::vector<base::Text> {
    // The iterator range builds one base::Text from each C string.
    Names(std::initializer_list<const char*> names) : std::vector<base::Text>(names.begin(), names.end()) { }
};

// A failed ASSERT leaves only this helper, so the calling test records the failure and runs on.
void touch(const fs::path& file)
{
    fs::create_directories(file.parent_path());
    ASSERT_TRUE(base::writeWholeFile(file, "x"));
}

TEST(DisplayNames, FollowTheListingRules)
{
    // The extension goes whatever its case. The next lines show that leading blanks go too and
    // that the first letter is raised.
    EXPECT_EQ(editor::bankProgramDisplayName("Jeu de dames.BIN"), "Jeu de dames");
    EXPECT_EQ(editor::bankProgramDisplayName("  calcul.bin"), "Calcul");
    // ".bin" is cut out wherever it stands, not only at the end: "a.binaire.bin" leaves "a" and
    // "aire", hence "Aaire".
    EXPECT_EQ(editor::bankProgramDisplayName("a.binaire.bin"), "Aaire");
    EXPECT_EQ(editor::themeProgramDisplayName("jeu.bin"), "Jeu");
    EXPECT_EQ(editor::themeProgramDisplayName("MonJeu.BIN"), "MonJeu");
    EXPECT_EQ(editor::webDisplayName("mon_site-qar", "-qar"), "Mon site");
    EXPECT_TRUE(editor::isPackedPackageName("Outils-RLA.BIN"));
    EXPECT_FALSE(editor::isPackedPackageName("outils.bin"));
}

TEST(ProgramLists, ThemesComeAfterDiversWithoutPackagesOrHiddenFolders)
{
    const auto desktop = qaros::test::scratchFolder("themes");
    for (const char* folder : { "Jeux", "Bank-A", "outils-rla", ".cache", "Ecole" })
        fs::create_directories(desktop / folder);
    // A loose file beside the folders must not turn up as a theme.
    touch(desktop / "lone.bin");
    // Folder names come in lower case and sorted after the default theme. The parentheses round
    // Names keep the commas in its braces from splitting the macro's arguments.
    EXPECT_EQ(editor::listThemeFolders(desktop, "Divers"), (Names { "Divers", "bank-a", "ecole", "jeux" }));
    EXPECT_EQ(editor::listThemeFolders(desktop / "missing", "Divers"), (Names { "Divers" }));
}

TEST(ProgramLists, ReadOnlyThemeFolderIsNotListed)
{
    // Permission bits do not stop root, so the folder would count as writable.
    if (geteuid() == 0)
        GTEST_SKIP() << "root may write every folder";
    const auto desktop = qaros::test::scratchFolder("themes-ro");
    fs::create_directories(desktop / "fixe");
    // Only the write bit goes; the folder can still be read, so it is the missing write access
    // that keeps it off the list.
    fs::permissions(desktop / "fixe", fs::perms::owner_write, fs::perm_options::remove);
    EXPECT_EQ(editor::listThemeFolders(desktop, "Divers"), (Names { "Divers" }));
    fs::permissions(desktop / "fixe", fs::perms::owner_write, fs::perm_options::add);
}

TEST(ProgramLists, ProgramsOfAThemeLeavePackagesOut)
{
    const auto theme = qaros::test::scratchFolder("programs");
    for (const char* file : { "Jeu.bin", "jeu-rla.bin", "notes.rtf", "calcul.BIN" })
        touch(theme / file);
    // A folder with a program's extension is no program.
    fs::create_directories(theme / "dossier.bin");
    EXPECT_EQ(editor::listThemePrograms(theme), (Names { "Calcul", "Jeu" }));
}

TEST(ProgramLists, WebSitesProjectsAndProgramsShowBlanksForUnderscores)
{
    const auto root = qaros::test::scratchFolder("webroot");
    fs::create_directories(root / "mon_site-qar" / "premier_projet-qar");
    fs::create_directories(root / "sans suffixe");
    // It carries the "-qar" ending, so only its leading dot can leave it out.
    fs::create_directories(root / ".cache-qar");
    touch(root / "accueil.bin");
    touch(root / "mon_site-qar" / "premier_projet-qar" / "mon_jeu.bin");
    touch(root / "mon_site-qar" / "premier_projet-qar" / "mon_jeu-rla.bin");
    EXPECT_EQ(editor::listWebFolders(root), (Names { "Mon site" }));
    EXPECT_EQ(editor::listWebFolders(root / "mon_site-qar"), (Names { "Premier projet" }));
    EXPECT_EQ(editor::listWebPrograms(root), (Names { "Accueil" }));
    // The way back: displayed names lead to the folders on disk, "Mon site" to "mon_site-qar".
    const auto folder = editor::webProgramFolder(root, "Mon site", "Premier projet", "Site accueil");
    ASSERT_TRUE(folder);
    EXPECT_EQ(*folder, root / "mon_site-qar" / "premier_projet-qar");
    EXPECT_EQ(editor::listWebPrograms(*folder), (Names { "Mon jeu" }));
    // The name of the home site matches in any case and stands for the root itself.
    EXPECT_EQ(editor::webProgramFolder(root, "site ACCUEIL", "", "Site accueil"), root);
    // An empty setting falls back to a folder below the first path; a setting that is given is
    // taken as it stands.
    EXPECT_EQ(editor::webRoot("/q", ""), fs::path("/q/web/htdocs"));
    EXPECT_EQ(editor::webRoot("/q", "/srv/www"), fs::path("/srv/www"));
}

TEST(ProgramLists, FoldersAndFileNamesOfTheEditor)
{
    const fs::path desktop = "/q/projets";
    EXPECT_EQ(editor::themeProgramFolder(desktop, "", "Divers"), desktop);
    EXPECT_EQ(editor::themeProgramFolder(desktop, " DIVERS ", "Divers"), desktop);
    EXPECT_EQ(editor::themeProgramFolder(desktop, "Jeux", "Divers"), desktop / "jeux");
    // A theme name that would lead out of the desktop or below a theme gives no folder.
    EXPECT_EQ(editor::themeProgramFolder(desktop, "..", "Divers"), std::nullopt);
    EXPECT_EQ(editor::themeProgramFolder(desktop, "a/b", "Divers"), std::nullopt);

    struct Case {
        const char* text;
        bool web;
        std::optional<base::Text> name;
    };
    // An extension already typed is not doubled, and blanks become underscores only for the web.
    // ".." passes because the added extension makes it the ordinary file name "...bin".
    const Case cases[] = {
        { " Test.BIN ", false, base::Text("test.bin") },
        { "mon jeu", false, base::Text("mon jeu.bin") },
        { "mon jeu", true, base::Text("mon_jeu.bin") },
        { "..", false, base::Text("...bin") },
        { "../x", false, std::nullopt },
        { "a\\b", false, std::nullopt },
        { "", false, std::nullopt },
    };
    for (const auto& c : cases)
        EXPECT_EQ(editor::programFileName(c.text, c.web), c.name) << c.text;
}

TEST(ProgramLists, APlainNameIsOnePartOfAPath)
{
    using namespace std::string_view_literals;
    // The names hold single-byte accented letters, not UTF-8. The sv suffix keeps the zero byte:
    // "a\0b"sv has three characters, while a plain literal would end at "a" and count as a plain
    // name.
    const struct {
        std::string_view name;
        bool plain;
    } cases[] = {
        { "Th\xE9\xE2tre \xC9t\xE9", true },
        { "...", true },
        { ".cach\xE9", true },
        { "a.", true },
        { "", false },
        { ".", false },
        { "..", false },
        { "a/b", false },
        { "a\\b", false },
        { "a\0b"sv, false },
    };
    for (const auto& c : cases)
        EXPECT_EQ(editor::isPlainName(c.name), c.plain) << c.name;
}

}
