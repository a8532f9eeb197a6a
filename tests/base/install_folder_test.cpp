/*
 * Checks how names written with either slash become paths below an install folder, how existing
 * entries are found whatever their letter case, and which names are refused. The path and
 * containment checks use a folder under /opt that is not created here, so they depend on the text
 * alone. The search checks build a scratch folder first, because their results depend on the
 * spelling found on disk. The bare-name checks cover single entry names, both the test for one and
 * the making of one from typed text.
 */
#include "base/bare_name.h"
#include "base/install_folder.h"

#include "base/replacing_file.h"
#include "support/test_output.h"

#include <gtest/gtest.h>

namespace {

namespace fs = std::filesystem;

TEST(InstallFolder, TurnsNamesIntoPathsUnderTheFolder)
{
    const base::InstallFolder folder("/opt/q");
    struct Case {
        const char* name;
        std::optional<fs::path> path;
    };
    // Both slashes separate parts, and empty or dot parts vanish: "a/./b//c" gives a/b/c. Names
    // are Windows-1252, so the byte E9 comes out as the accented letter in the path. An absolute
    // name, a drive, or a climb above the folder gives no path, while the empty name gives the
    // folder itself.
    const Case cases[] = {
        { "lang.dat", fs::path("/opt/q/lang.dat") },
        { "web\\htdocs\\", fs::path("/opt/q/web/htdocs") },
        { "local\\French.dat", fs::path("/opt/q/local/French.dat") },
        { "a/./b//c", fs::path("/opt/q/a/b/c") },
        { "", fs::path("/opt/q") },
        { "caf\xE9.txt", fs::path("/opt/q/caf\u00e9.txt") },
        { "..\\etc\\passwd", std::nullopt },
        { "web\\..\\..\\x", std::nullopt },
        { "\\etc", std::nullopt },
        { "/etc", std::nullopt },
        { "C:\\Windows", std::nullopt },
        { "..", std::nullopt },
    };
    for (const auto& c : cases)
        EXPECT_EQ(folder.path(c.name), c.path) << c.name;
}

TEST(InstallFolder, ANameHoldingANulCharacterNamesNoFile)
{
    const base::InstallFolder folder("/opt/q");
    // The explicit length keeps the NUL inside the string; built from the pointer alone it would
    // end at "lang.dat" and name a valid file.
    EXPECT_EQ(folder.path(base::TextView(std::string("lang.dat\0.bin", 12))), std::nullopt);
    EXPECT_EQ(folder.find(base::TextView(std::string("web\\\0", 5))), std::nullopt);
}

TEST(BareName, OnlyANameOfOneFolderEntryIsBare)
{
    using namespace std::string_literals;
    const std::pair<std::string, bool> cases[] = {
        { "table", true }, { "", true }, { "a.b c", true }, { ".", false }, { "..", false }, { "a\\b", false },
        { "a/b", false }, { "c:", false }, { "table\0.dat"s, false }, { "\0"s, false },
    };
    for (const auto& [name, bare] : cases)
        EXPECT_EQ(base::isBareName(base::TextView(name)), bare) << name;
}

TEST(BareName, ATypedNameBecomesTheNameOfAFileTheUserSees)
{
    using namespace std::string_literals;
    // Leading dots and blanks are dropped first, then each forbidden character becomes an
    // underscore. In "../.. evil" the first two dots go, the slash turns into "_" and the later
    // dots stay. A name with nothing left becomes "_".
    const std::pair<std::string, std::string> cases[] = {
        { "Orion - Soleil.mp3", "Orion - Soleil.mp3" },
        { ".38 special - Hold on.mp3", "38 special - Hold on.mp3" },
        { "../.. evil - x y.mp3", "_.. evil - x y.mp3" },
        { " . .Groupe - Titre.mp3", "Groupe - Titre.mp3" },
        { "a:b*c?d\"e<f>g|h/i\\j\tk", "a_b_c_d_e_f_g_h_i_j_k" },
        { "caf\xe9 - cr\xe8me.mp3", "caf\xe9 - cr\xe8me.mp3" },
        { "..", "_" },
        { "  ", "_" },
        { "", "_" },
    };
    for (const auto& [typed, plain] : cases)
        EXPECT_EQ(base::plainFileName(base::TextView(typed)), base::TextView(plain)) << typed;
}

TEST(InstallFolder, FindsExistingFilesWithoutRegardToCase)
{
    const auto root = qaros::test::scratchFolder("install-find");
    fs::create_directories(root / "Local");
    ASSERT_TRUE(base::writeWholeFile(root / "Local" / "French.dat", "x"));
    ASSERT_TRUE(base::writeWholeFile(root / "\u00c9T\u00c9.txt", "x"));
    const base::InstallFolder folder(root);
    EXPECT_EQ(folder.find("local\\french.DAT"), root / "Local" / "French.dat");
    EXPECT_EQ(folder.find("\xE9t\xE9.TXT"), root / "\u00c9T\u00c9.txt");
    // The folder is found as "Local" and the missing file keeps the spelling asked for, so a new
    // file lands in the existing folder.
    EXPECT_EQ(folder.find("local\\german.dat"), root / "Local" / "german.dat");
    EXPECT_EQ(folder.find("none\\french.dat"), root / "none" / "french.dat");
    EXPECT_EQ(folder.find("..\\x"), std::nullopt);
}

TEST(LetterCase, OneRuleForEntriesAndWholePaths)
{
    const auto root = qaros::test::scratchFolder("letter-case");
    fs::create_directories(root / "Ressources" / "Commun");
    ASSERT_TRUE(base::writeWholeFile(root / "Ressources" / "doc.rtf", "x"));
    // Two entries that differ only in case show that an exact match wins; this needs a file system
    // that tells case apart.
    ASSERT_TRUE(base::writeWholeFile(root / "Ressources" / "Doc.RTF", "y"));
    // The exact entry comes first; else the one whose name differs only by case.
    EXPECT_EQ(base::entryIgnoringCase(root / "Ressources", "Doc.RTF"), root / "Ressources" / "Doc.RTF");
    EXPECT_EQ(base::entryIgnoringCase(root, "ressources"), root / "Ressources");
    EXPECT_EQ(base::entryIgnoringCase(root, "absent"), std::nullopt);
    EXPECT_EQ(base::entryPath(root, "absent"), root / "absent");
    // A whole path, absolute: every part found, the missing rest kept as written.
    EXPECT_EQ(base::findIgnoringCase(root / "ressources" / "COMMUN" / "basekiv"), root / "Ressources" / "Commun" / "basekiv");
    EXPECT_EQ(base::findIgnoringCase(root / "Ressources" / "doc.rtf"), root / "Ressources" / "doc.rtf");
}

TEST(InstallFolder, TellsWhetherAPathIsInside)
{
    EXPECT_TRUE(base::isInsideFolder("/opt/q", "/opt/q/a/b"));
    EXPECT_TRUE(base::isInsideFolder("/opt/q/", "/opt/q/a"));
    EXPECT_TRUE(base::isInsideFolder("/opt/q", "/opt/q"));
    // A shared beginning of the text is not enough: whole parts are compared, so "qq" is not below
    // "q".
    EXPECT_FALSE(base::isInsideFolder("/opt/q", "/opt/qq"));
    EXPECT_FALSE(base::isInsideFolder("/opt/q", "/opt/q/../r"));
    EXPECT_FALSE(base::isInsideFolder("/opt/q", "/"));
}

}
