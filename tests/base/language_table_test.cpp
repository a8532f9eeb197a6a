/*
 * Checks where the numbered texts of the interface come from and what a start writes to disk. A
 * load reads lang.dat when it has lines; failing that it copies the file of the system language
 * from the local folder, and failing that it uses the built-in texts and writes them out.
 * StartWrites is handed to each load and can ask for existing files to be made again. Texts read
 * from a file lose their outer blanks, whereas the built-in ones keep them, so a first start and
 * the next one can differ in that respect.
 */
#include "base/language_table.h"
#include "support/accented_names.h"
#include "support/file_bytes.h"

#include "base/data_file.h"
#include "base/install_folder.h"
#include "base/replacing_file.h"
#include "base/start_writes.h"
#include "support/test_output.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

#include <sys/stat.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

// Text numbers start at 1, so line n of the file holds text n.
std::string builtInFile()
{
    std::string bytes;
    for (int n = 1; n <= base::LanguageTextCount; ++n)
        bytes += std::string(base::builtInLanguageText(n)) + "\r\n";
    return bytes;
}

// Every line carries its own number, so a text that was shifted, repeated or cut shows which line
// it came from.
std::string numberedFile(int lines, std::string_view prefix)
{
    std::string bytes;
    for (int n = 1; n <= lines; ++n)
        bytes += std::string(prefix) + std::to_string(n) + "\r\n";
    return bytes;
}

// The accented folder name puts each load through a path that is not plain ASCII. The local folder
// is made here, but no language file is.
fs::path freshInstallFolder(std::string_view name)
{
    const auto root = qaros::test::scratchFolder(name) / qaros::test::accentedFolder;
    fs::create_directories(root / "local");
    return root;
}

TEST(LanguageTable, HoldsTheBuiltInTextsAsWindows1252)
{
    const base::LanguageTable table;
    EXPECT_EQ(table.text(1), "Commandes");
    EXPECT_EQ(table.text(14), "Int\xE9gr\xE9s");
    EXPECT_EQ(table.text(35), "Th\xE8mes");
    EXPECT_EQ(table.text(111), "Erreur dans ");
    EXPECT_EQ(table.text(366), " .. M\xE9moire pleine ..");
    EXPECT_EQ(table.text(450), "1  Espace  ");
    EXPECT_EQ(table.text(513), "Visualiser \"");
    EXPECT_EQ(table.text(656), "Langage Kiv");
    // 0 and 665 lie just outside the numbered texts and give an empty text.
    EXPECT_EQ(table.text(0), "");
    EXPECT_EQ(table.text(665), "");
    // The file holds one text a line, so a line end inside a text would shift all those after it.
    // Commas and a leading quote are kept out of the built-in texts as well.
    for (int n = 1; n <= base::LanguageTextCount; ++n) {
        const auto text = base::builtInLanguageText(n);
        EXPECT_EQ(text.find_first_of(",\r\n"), std::string_view::npos) << n;
        EXPECT_FALSE(!text.empty() && text.front() == '"') << n;
    }
}

TEST(LanguageTable, FirstStartWritesBothFilesAndTheNextReadsThemTrimmed)
{
    base::StartWrites writes;
    const auto root = freshInstallFolder("lang-fresh");
    base::LanguageTable table;
    EXPECT_EQ(table.load(base::InstallFolder(root), "French", writes), base::LanguageSource::BuiltIn);
    // The trailing blank is still there because these texts come from the program. The second load
    // below reads the same text from the file and drops it.
    EXPECT_EQ(table.text(111), "Erreur dans ");
    EXPECT_EQ(fileBytes(root / "lang.dat"), builtInFile());
    // The language was given as "French", but the file is created with a lower-case name.
    EXPECT_EQ(fileBytes(root / "local" / "french.dat"), builtInFile());

    base::LanguageTable again;
    EXPECT_EQ(again.load(base::InstallFolder(root), "French", writes), base::LanguageSource::LanguageFile);
    EXPECT_EQ(again.text(111), "Erreur dans");
    EXPECT_EQ(again.text(366), ".. M\xE9moire pleine ..");
    EXPECT_EQ(again.text(450), "1  Espace");
    EXPECT_EQ(again.text(14), "Int\xE9gr\xE9s");
    EXPECT_EQ(again.text(664), table.text(664));
}

TEST(LanguageTable, CopiesTheSystemLanguageFileFoundWithoutRegardToCase)
{
    base::StartWrites writes;
    const auto root = freshInstallFolder("lang-german");
    // The blanks around each text tell the two results apart: the table trims them, while lang.dat
    // must be a copy byte for byte.
    const auto german = numberedFile(base::LanguageTextCount, "  Text ");
    ASSERT_TRUE(base::writeWholeFile(root / "local" / "german.dat", german));
    base::LanguageTable table;
    EXPECT_EQ(table.load(base::InstallFolder(root), "German", writes), base::LanguageSource::CopiedFile);
    EXPECT_EQ(table.text(1), "Text 1");
    EXPECT_EQ(table.text(664), "Text 664");
    EXPECT_EQ(fileBytes(root / "lang.dat"), german);
    // A start that finds its language file has no need of the built-in texts, so it leaves no
    // French file behind.
    EXPECT_FALSE(fs::exists(root / "local" / "french.dat"));
}

TEST(LanguageTable, WritingAgainRewritesTheFilesTheStartMakesItself)
{
    const auto german = numberedFile(base::LanguageTextCount, "Text ");
    for (const char* language : { "German", "French" }) {
        const auto root = freshInstallFolder("lang-again");
        ASSERT_TRUE(base::writeWholeFile(root / "local" / "german.dat", german));
        ASSERT_TRUE(base::writeWholeFile(root / "local" / "french.dat", ""));
        // With a default StartWrites this one line would be read as a language file and repeated
        // for every text. Asking for the files to be written again makes the load pass over it.
        ASSERT_TRUE(base::writeWholeFile(root / "lang.dat", "damaged"));
        base::StartWrites writes(true, base::Flush::Later);
        base::LanguageTable table;
        const auto source = table.load(base::InstallFolder(root), language, writes);
        std::vector<fs::path> written { root / "lang.dat" };
        // The conversion to std::string compares the characters; two plain literals would be
        // compared by address.
        if (language == std::string("German")) {
            EXPECT_EQ(source, base::LanguageSource::CopiedFile);
            EXPECT_EQ(fileBytes(root / "lang.dat"), german);
            EXPECT_EQ(fileBytes(root / "local" / "french.dat"), "") << "a start with a copied file leaves it";
        } else {
            EXPECT_EQ(source, base::LanguageSource::BuiltIn) << "the damaged French file is no source";
            EXPECT_EQ(fileBytes(root / "lang.dat"), builtInFile());
            EXPECT_EQ(fileBytes(root / "local" / "french.dat"), builtInFile());
            written.push_back(root / "local" / "french.dat");
        }
        // The list must match in order too: lang.dat comes first, then the French file when the
        // built-in texts were the source.
        EXPECT_EQ(writes.written(), written) << language;
        EXPECT_EQ(fileBytes(root / "local" / "german.dat"), german) << language;
    }
}

TEST(LanguageTable, KeepsAnExistingFrenchFile)
{
    base::StartWrites writes;
    const auto root = freshInstallFolder("lang-keep-french");
    ASSERT_TRUE(base::writeWholeFile(root / "local" / "french.dat", "mine\r\n"));
    base::LanguageTable table;
    // No Italian file exists, so the built-in texts are used and lang.dat is written. The French
    // file that is already there is not replaced, even though its content differs.
    EXPECT_EQ(table.load(base::InstallFolder(root), "Italian", writes), base::LanguageSource::BuiltIn);
    EXPECT_EQ(fileBytes(root / "local" / "french.dat"), "mine\r\n");
    EXPECT_EQ(fileBytes(root / "lang.dat"), builtInFile());
}

TEST(LanguageTable, ShortEmptyAndLongFiles)
{
    base::StartWrites writes;
    struct Case {
        const char* what;
        std::string bytes;
        base::LanguageSource source;
        std::vector<std::pair<int, std::string>> expected;
    };
    // Texts past the end of a short file repeat its last line: with 600 lines, texts 601 to 664
    // all read "t600". Lines beyond the last text are ignored. An empty file is no source, so the
    // built-in texts serve, yet the file itself stays empty.
    const Case cases[] = {
        { "600 lines", numberedFile(600, "t"), base::LanguageSource::LanguageFile,
            { { 1, "t1" }, { 600, "t600" }, { 601, "t600" }, { 632, "t600" }, { 664, "t600" } } },
        { "one line without its end", "  seul  ", base::LanguageSource::LanguageFile,
            { { 1, "seul" }, { 2, "seul" }, { 664, "seul" } } },
        { "700 lines", numberedFile(700, "t"), base::LanguageSource::LanguageFile, { { 664, "t664" } } },
        { "empty", "", base::LanguageSource::BuiltIn, { { 1, "Commandes" }, { 111, "Erreur dans " } } },
    };
    for (const auto& c : cases) {
        const auto root = freshInstallFolder("lang-short");
        ASSERT_TRUE(base::writeWholeFile(root / "lang.dat", c.bytes));
        base::LanguageTable table;
        EXPECT_EQ(table.load(base::InstallFolder(root), "French", writes), c.source) << c.what;
        for (const auto& [n, text] : c.expected)
            EXPECT_EQ(table.text(n), text) << c.what << " text " << n;
        EXPECT_EQ(fileBytes(root / "lang.dat"), c.bytes) << c.what << ": the file is left as it was";
    }
}

TEST(LanguageTable, ATextWithCommasAndQuotesOutlastsARestart)
{
    base::StartWrites writes;
    const auto root = freshInstallFolder("lang-commas");
    const base::InstallFolder folder(root);
    base::LanguageTable table;
    table.load(folder, "French", writes);
    // Commas and quotes would be split or removed by a reader of comma-separated fields. The last
    // text has outer blanks, which the file keeps and the reading drops.
    const std::string texts[] = { "Ouvrir, puis fermer", "\"Fermer\"", "a \"b\", c", ",", "  Bord, bord  " };
    for (int i = 0; i < 5; ++i)
        table.setText(20 + i, texts[i]);
    ASSERT_TRUE(table.save(root / "lang.dat"));
    EXPECT_NE(fileBytes(root / "lang.dat").find("\r\nOuvrir, puis fermer\r\n\"Fermer\"\r\n"), std::string::npos)
        << "a line is the text itself";

    base::LanguageTable next;
    EXPECT_EQ(next.load(folder, "French", writes), base::LanguageSource::LanguageFile);
    // The loop stops before the fifth text, since that one comes back trimmed and is compared
    // separately.
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(next.text(20 + i), texts[i]);
    EXPECT_EQ(next.text(24), "Bord, bord");
    // The text after the changed ones shows that no comma produced an extra line.
    EXPECT_EQ(next.text(25), table.text(25));
    EXPECT_EQ(next.text(513), "Visualiser \"");
}

TEST(LanguageTable, ReadsEachLineWholeWhateverItsLineEnd)
{
    base::LanguageTable table;
    // Empty input is reported as false and leaves the texts as they were, so the built-in ones
    // remain usable.
    EXPECT_FALSE(table.readLines(""));
    EXPECT_EQ(table.text(1), "Commandes");
    // The line ends are in turn CR LF, a lone CR, a lone LF and CR LF, and the last line has none.
    // The empty fourth line counts and gives an empty text; the fifth is then repeated up to text
    // 664.
    ASSERT_TRUE(table.readLines("un, deux\r\n\ttrois \rquatre\n\r\n\"cinq\" six"));
    const std::pair<int, std::string> expected[] = {
        { 1, "un, deux" }, { 2, "trois" }, { 3, "quatre" }, { 4, "" }, { 5, "\"cinq\" six" }, { 6, "\"cinq\" six" },
        { 664, "\"cinq\" six" },
    };
    for (const auto& [n, text] : expected)
        EXPECT_EQ(table.text(n), text) << n;
}

TEST(LanguageTable, AnInstallFolderThatCannotBeWrittenUsesTheBuiltInTexts)
{
    base::StartWrites writes;
    const auto scratch = qaros::test::scratchFolder("lang-blocked");
    ASSERT_TRUE(base::writeWholeFile(scratch / "plain", "x"));
    base::LanguageTable table;
    // The install folder given here is a plain file, so nothing can be read or created below it.
    EXPECT_EQ(table.load(base::InstallFolder(scratch / "plain"), "French", writes), base::LanguageSource::BuiltIn);
    EXPECT_EQ(table.text(2), "Fermer");
}

TEST(LanguageTable, AReadOnlyInstallFolderIgnoresTheSystemLanguageFile)
{
    base::StartWrites writes;
    // Permission bits do not stop root, so the folder would accept the file and the test would
    // prove nothing.
    if (geteuid() == 0)
        GTEST_SKIP() << "root writes into read-only folders";
    const auto root = freshInstallFolder("lang-read-only");
    ASSERT_TRUE(base::writeWholeFile(root / "local" / "German.dat", numberedFile(664, "g")));
    // Reading and entering stay allowed, so German.dat can still be found; only creating lang.dat
    // in the folder fails. The load then gives the built-in texts, not the German ones.
    fs::permissions(root, fs::perms::owner_read | fs::perms::owner_exec);
    base::LanguageTable table;
    const auto source = table.load(base::InstallFolder(root), "German", writes);
    // Write permission comes back before the checks, so the scratch folder can be cleared whatever
    // they find.
    fs::permissions(root, fs::perms::owner_all);
    EXPECT_EQ(source, base::LanguageSource::BuiltIn);
    EXPECT_EQ(table.text(1), "Commandes");
    EXPECT_FALSE(fs::exists(root / "lang.dat"));
}

}
