#include "base/keyword_table.h"

#include "base/data_file.h"
#include "base/replacing_file.h"
#include "base/start_writes.h"
#include "support/test_output.h"

#include <gtest/gtest.h>

namespace {

// Each line, the last included, ends with CR LF, which is what lets the tests compare the result
// byte for byte with a written file.
std::string fileOf(const std::vector<std::string>& lines)
{
    std::string bytes;
    for (const auto& line : lines)
        bytes += line + "\r\n";
    return bytes;
}

// Both bounds are included. The result is in file order, so index 0 holds the name of the first
// statement keyword.
std::vector<std::string> builtInStatementLines()
{
    std::vector<std::string> lines;
    for (int k = base::FirstStatementKeyword; k <= base::LastStatementKeyword; ++k)
        lines.emplace_back(base::defaultKeywordNames()[k]);
    return lines;
}

TEST(KeywordTable, HoldsTheBuiltInNames)
{
    const base::KeywordTable table;
    EXPECT_EQ(table.name(0), "ENT");
    EXPECT_EQ(table.name(30), "SQRN");
    EXPECT_EQ(table.name(31), "BLOC");
    EXPECT_EQ(table.name(111), "RESSOURCE");
    EXPECT_EQ(table.name(220), "SLIDER");
    EXPECT_EQ(table.name(235), "CALCULATRICE");
    // Numbers on either side of the range give an empty name instead of reading outside the table.
    EXPECT_EQ(table.name(-1), "");
    EXPECT_EQ(table.name(base::KeywordCount), "");
}

TEST(KeywordTable, NumberOfComparesExactlyAndTakesTheLowest)
{
    base::KeywordTable table;
    EXPECT_EQ(table.numberOf("PAGE"), 43);
    EXPECT_EQ(table.numberOf("page"), -1);
    // "COS" is keyword 17, below the statements, so the search without a range misses it and the
    // one over 0 to 30 finds it.
    EXPECT_EQ(table.numberOf("COS"), -1);
    EXPECT_EQ(table.numberOf("COS", 0, 30), 17);
    // While 43 and 200 share the name, the lower number answers. Once 43 is renamed, the same
    // search reaches 200.
    table.setName(200, "PAGE");
    EXPECT_EQ(table.numberOf("PAGE"), 43);
    table.setName(43, "FEUILLET");
    EXPECT_EQ(table.numberOf("PAGE"), 200);
}

TEST(KeywordTable, ReadsTheStatementNamesOfAKeywordFile)
{
    struct Case {
        const char* what;
        std::vector<std::pair<int, std::string>> lines; // line changes of the built-in file
        size_t keepLines;                               // lines kept from the top
        std::vector<std::pair<int, std::string>> expected;
    };
    const size_t allLines = builtInStatementLines().size();
    const Case cases[] = {
        { "unchanged", {}, allLines, { { 31, "BLOC" }, { 235, "CALCULATRICE" } } },
        { "line 2 renamed", { { 2, "ENCORE" } }, allLines, { { 32, "ENCORE" }, { 31, "BLOC" }, { 33, "GROUPE" } } },
        { "100 lines", { { 100, "DERNIER" } }, 100, { { 130, "DERNIER" }, { 131, "GESBASE" }, { 235, "CALCULATRICE" } } },
        { "two equal neighbours", { { 5, "NOUVEAU" }, { 6, "NOUVEAU" } }, allLines, { { 35, "NOUVEAU" }, { 36, "SI" } } },
        { "first line equal to keyword 30", { { 1, "SQRN" } }, allLines, { { 31, "BLOC" } } },
        { "empty file", {}, 0, { { 31, "BLOC" }, { 32, "REPETE" }, { 235, "CALCULATRICE" } } },
        { "blanks dropped", { { 3, "  ENSEMBLE \t" } }, allLines, { { 33, "ENSEMBLE" } } },
        { "case counts", { { 1, "sqrn" } }, allLines, { { 31, "sqrn" } } },
        { "empty line", { { 4, "" } }, allLines, { { 34, "TERMINE" }, { 35, "FIN" } } },
        { "distant duplicates stay", { { 1, "SI" } }, allLines, { { 31, "SI" }, { 36, "SI" } } },
    };
    for (const auto& c : cases) {
        auto lines = builtInStatementLines();
        // Lines are counted from 1 in the cases and from 0 in the vector.
        for (const auto& [line, text] : c.lines)
            lines[line - 1] = text;
        // The cut comes after the changes, so a case may change the last line it keeps, as the one
        // with 100 lines does.
        lines.resize(c.keepLines);
        base::DataFileReader reader(fileOf(lines));
        base::KeywordTable table;
        table.readStatementNames(reader);
        for (const auto& [number, name] : c.expected)
            EXPECT_EQ(table.name(number), name) << c.what << " keyword " << number;
        // Keyword 30 lies just before the first line of the file, so a reading shifted by one
        // would show here.
        EXPECT_EQ(table.name(30), "SQRN") << c.what;
    }
}

TEST(KeywordTable, WritesAMissingFileAndReadsItBack)
{
    base::StartWrites writes;
    const auto file = qaros::test::scratchFolder("kiv-create") / "kiv.dat";
    base::KeywordTable table;
    EXPECT_EQ(table.loadOrCreate(file, writes), base::KeywordFileResult::Created);
    std::string bytes;
    ASSERT_TRUE(base::readWholeFile(file, bytes));
    EXPECT_EQ(bytes, fileOf(builtInStatementLines()));

    // The rename is saved over the created file, so the next load must take the name from disk and
    // not from the built-in list. Keyword 96 shows that the line after it has not moved.
    base::KeywordTable renamed;
    renamed.setName(95, "CHIFFRER");
    ASSERT_TRUE(renamed.save(file));
    base::KeywordTable again;
    EXPECT_EQ(again.loadOrCreate(file, writes), base::KeywordFileResult::Read);
    EXPECT_EQ(again.name(95), "CHIFFRER");
    EXPECT_EQ(again.name(96), "TRANSIMG");
}

// The names written for the statements the list held when the keyword file was fixed stay as they
// were; a statement added at the end adds its line after them.
TEST(KeywordTable, TheWrittenFileKeepsTheFixedNamesAndAddsALineAStatement)
{
    std::string fixed;
    ASSERT_TRUE(base::readWholeFile(std::filesystem::path(QAROS_SOURCE_DIR) / "tests/base/keyword_file/kiv.dat", fixed));
    base::StartWrites writes;
    const auto file = qaros::test::scratchFolder("Mots cl\u00e9s \u00c9t\u00e9") / "kiv.dat";
    ASSERT_EQ(base::KeywordTable().loadOrCreate(file, writes), base::KeywordFileResult::Created);
    std::string written;
    ASSERT_TRUE(base::readWholeFile(file, written));
    // Only the beginning is compared, which leaves room for statements added at the end. A name
    // inserted or changed among the earlier ones would fail here.
    EXPECT_EQ(written.substr(0, fixed.size()), fixed);
    std::size_t lines = 0;
    // The search resumes two bytes on, past the CR LF just counted.
    for (std::size_t end = written.find("\r\n"); end != std::string::npos; end = written.find("\r\n", end + 2))
        ++lines;
    EXPECT_EQ(lines, static_cast<std::size_t>(base::LastStatementKeyword - base::FirstStatementKeyword + 1));
}

TEST(KeywordTable, AFileThatCannotBeWrittenLeavesTheBuiltInNames)
{
    base::StartWrites writes;
    const auto folder = qaros::test::scratchFolder("kiv-blocked");
    // A plain file stands where the path needs a folder, so creation fails even for a user who may
    // write everywhere.
    ASSERT_TRUE(base::writeWholeFile(folder / "plain", "x"));
    base::KeywordTable table;
    EXPECT_EQ(table.loadOrCreate(folder / "plain" / "kiv.dat", writes), base::KeywordFileResult::NotCreated);
    EXPECT_EQ(table.name(31), "BLOC");
}

}
