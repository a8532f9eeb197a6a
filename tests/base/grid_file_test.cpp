/*
 * Checks the two forms of a grid, the binary file and the text split by bars, against fixed bytes
 * and texts. Encoding and decoding are first tested apart on the same 29 bytes, then together, and
 * damaged files must be refused.
 */
#include "base/grid_file.h"

#include <gtest/gtest.h>

namespace {

using base::GridCells;

// Two counts of four bytes, low byte first, then one record per cell, row by row: 08 00, a
// two-byte length and the text. That makes 8 + 6 + 3 * 5 = 29 bytes. The size is passed because
// the zero bytes would end a C string, and the literals are split so that \x00 does not take "ab"
// as further hex digits.
const std::string twoByTwoFile("\x02\x00\x00\x00\x02\x00\x00\x00"
                               "\x08\x00\x02\x00" "ab"
                               "\x08\x00\x01\x00" "_"
                               "\x08\x00\x01\x00" "c"
                               "\x08\x00\x01\x00" "_",
    29);

TEST(GridFile, WritesTrimmedCellsWithBlanksAsUnderscore)
{
    const GridCells grid { 2, 2, { "ab", "", " c", "   " } };
    EXPECT_EQ(base::encodeGridFile(grid), twoByTwoFile);
    // Unlike the file, the text form keeps the leading space of " c".
    EXPECT_EQ(base::gridText(grid), "2|2|ab|_| c|_|");
}

TEST(GridFile, ReadsBackCellForCell)
{
    const auto read = base::decodeGridFile(twoByTwoFile);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->rows, 2);
    EXPECT_EQ(read->columns, 2);
    EXPECT_EQ(read->cells, (std::vector<std::string> { "ab", "", "c", "" }));

    // A round trip changes some cells: "_" comes back empty and " x " comes back trimmed.
    const GridCells headers { 3, 2, { "Nom", "Age", "Anne", "31", "_", " x " } };
    const auto again = base::decodeGridFile(base::encodeGridFile(headers));
    ASSERT_TRUE(again);
    EXPECT_EQ(again->cells, (std::vector<std::string> { "Nom", "Age", "Anne", "31", "", "x" }));
    const auto empty = base::decodeGridFile(base::encodeGridFile(GridCells { 0, 5, {} }));
    ASSERT_TRUE(empty);
    EXPECT_EQ(empty->columns, 5);
    EXPECT_TRUE(empty->cells.empty());
}

TEST(GridFile, RefusesFilesThatDoNotFitTheirCounts)
{
    auto withCounts = [](std::int32_t rows, std::int32_t columns, std::string rest) {
        std::string bytes(8, '\0');
        for (int i = 0; i < 4; ++i) {
            // Shifting the value as unsigned makes -1 the four bytes FF.
            bytes[i] = static_cast<char>((static_cast<std::uint32_t>(rows) >> (8 * i)) & 0xFF);
            bytes[4 + i] = static_cast<char>((static_cast<std::uint32_t>(columns) >> (8 * i)) & 0xFF);
        }
        return bytes + rest;
    };
    const std::string cell("\x08\x00\x01\x00x", 5);
    const struct {
        const char* what;
        std::string bytes;
    } refused[] = {
        { "shorter than its counts", std::string("\x02\x00\x00", 3) },
        { "cut inside a record", twoByTwoFile.substr(0, twoByTwoFile.size() - 1) },
        { "cut between records", twoByTwoFile.substr(0, twoByTwoFile.size() - 5) },
        { "counts beyond the file", withCounts(100000, 100000, cell) },
        { "counts whose product overflows", withCounts(0x7FFFFFFF, 0x7FFFFFFF, cell) },
        { "a negative count", withCounts(-1, 2, cell + cell) },
        { "a length beyond the file", withCounts(1, 1, std::string("\x08\x00\xFF\xFFx", 5)) },
        { "a record that is not a text", withCounts(1, 1, std::string("\x03\x00\x01\x00x", 5)) },
        { "bytes after the last record", twoByTwoFile + "z" },
    };
    // Dropping one byte cuts the last record short; dropping five removes it whole, leaving three
    // records for four cells.
    for (const auto& [what, bytes] : refused)
        EXPECT_FALSE(base::decodeGridFile(bytes)) << what;
}

TEST(GridText, PiecesForTheCellsOfAGrid)
{
    const auto full = base::parseGridText("2|2|ab|_| c|  _ |");
    ASSERT_TRUE(full);
    EXPECT_EQ(full->cells, (std::vector<std::string> { "ab", "", " c", "" }));
    // Fewer pieces than rows times columns are accepted, and the missing cells are not filled in.
    const auto part = base::parseGridText("2|2|a|b|");
    ASSERT_TRUE(part);
    EXPECT_EQ(part->cells, (std::vector<std::string> { "a", "b" }));
    const auto noFinalBar = base::parseGridText("2|2|a");
    ASSERT_TRUE(noFinalBar);
    EXPECT_EQ(noFinalBar->cells, (std::vector<std::string> { "a" }));
    // "x" counts as 0 and "2.5" as 2; with no rows the piece "a" has no cell.
    const auto notNumbers = base::parseGridText("x|2.5|a|");
    ASSERT_TRUE(notNumbers);
    EXPECT_EQ(notNumbers->rows, 0);
    EXPECT_EQ(notNumbers->columns, 2);
    EXPECT_TRUE(notNumbers->cells.empty());
    for (const char* refused : { "", "2|2|", "2|2", "|" })
        EXPECT_FALSE(base::parseGridText(refused)) << refused;
}

}
