/*
 * Checks the text format shared by DataFileReader and DataFileWriter, in which values are
 * separated by commas or line ends. The reader is tried on raw bytes, the writer on the exact
 * bytes it produces, and both together on values that must survive the round trip. File access is
 * covered by opening a missing file and by a commit that cannot succeed.
 */
#include "base/data_file.h"

#include "base/replacing_file.h"
#include "support/test_output.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

std::vector<std::string> readAll(std::string bytes)
{
    base::DataFileReader reader(std::move(bytes));
    std::vector<std::string> values;
    std::string value;
    while (reader.read(value))
        values.push_back(value);
    return values;
}

TEST(DataFileReader, SplitsValuesAsTheFormatSays)
{
    struct Case {
        std::string bytes;
        std::vector<std::string> values;
    };
    // Blanks and tabs before a value are dropped, those after it are kept. A quote only opens a
    // quoted value at its start; inside, "" stands for one quote, and text between the closing
    // quote and the next separator is lost. An unclosed quote runs to the end of the data, line
    // end included. An empty line is an empty value, but the final line end adds none.
    const Case cases[] = {
        { "", {} },
        { "abc\r\n", { "abc" } },
        { "abc", { "abc" } },
        { "one\r\ntwo\r\n", { "one", "two" } },
        { "one\ntwo\rthree", { "one", "two", "three" } },
        { "   lead\r\n", { "lead" } },
        { "\t lead and trail  \r\n", { "lead and trail  " } },
        { "a,b , c\r\n", { "a", "b ", "c" } },
        { "\"quoted, with comma\"\r\nnext\r\n", { "quoted, with comma", "next" } },
        { "  \"q\" rest dropped,after\r\n", { "q", "after" } },
        { "\"spans\r\nlines\"\r\n", { "spans\r\nlines" } },
        { "\"unclosed\r\n", { "unclosed\r\n" } },
        { "mid\"quote\"\r\n", { "mid\"quote\"" } },
        { "\r\n\r\nx\r\n", { "", "", "x" } },
        { "caf\xE9 \x80\r\n", { "caf\xE9 \x80" } },
        { "\"say \"\"hi\"\", then\"\r\n", { "say \"hi\", then" } },
        { "\"\"\"\"\r\n\"\"\r\n", { "\"", "" } },
        { "\"\"\"unclosed\r\n", { "\"unclosed\r\n" } },
    };
    for (const auto& c : cases)
        EXPECT_EQ(readAll(c.bytes), c.values) << c.bytes;
}

TEST(DataFileReader, AReadPastTheEndKeepsTheTarget)
{
    base::DataFileReader reader("only\r\n");
    std::string value = "before";
    ASSERT_TRUE(reader.read(value));
    EXPECT_EQ(value, "only");
    // A new value is set first, so that an unchanged target can be told from one filled again with
    // "only".
    value = "kept";
    EXPECT_FALSE(reader.read(value));
    EXPECT_EQ(value, "kept");
    EXPECT_TRUE(reader.atEnd());
}

TEST(DataFileReader, OpenFailsOnAMissingFile)
{
    EXPECT_FALSE(base::DataFileReader::open(qaros::test::scratchFolder("data-missing") / "none.dat"));
}

TEST(DataFileWriter, WritesEachValueWithCrLfAndReadsBack)
{
    const auto file = qaros::test::scratchFolder("data-write") / "values.dat";
    base::DataFileWriter writer;
    // None of these needs quoting: a quote in the middle and trailing blanks are both read back as
    // they stand.
    for (const char* value : { "premier", "", "d\xE9j\xE0", "mid\"quote", "trail  " })
        writer.write(value);
    ASSERT_TRUE(writer.commit(file));

    std::string bytes;
    ASSERT_TRUE(base::readWholeFile(file, bytes));
    // The bytes are compared as well because reading back alone would also accept needlessly
    // quoted values.
    EXPECT_EQ(bytes, "premier\r\n\r\nd\xE9j\xE0\r\nmid\"quote\r\ntrail  \r\n") << "plain values are written as they are";
    auto reader = base::DataFileReader::open(file);
    ASSERT_TRUE(reader);
    std::string value;
    for (const char* expected : { "premier", "", "d\xE9j\xE0", "mid\"quote", "trail  " }) {
        ASSERT_TRUE(reader->read(value));
        EXPECT_EQ(value, expected);
    }
    EXPECT_FALSE(reader->read(value));
}

TEST(DataFileWriter, QuotesAValueTheReaderWouldCutOrChange)
{
    struct Case {
        std::string value;
        std::string written;
    };
    // Each value has a comma, a leading blank or tab, a leading quote or a line break, which the
    // reader would otherwise split, trim or unquote. A lone quote becomes four: two around it and
    // two for itself.
    const Case cases[] = {
        { "a, b", "\"a, b\"\r\n" },
        { "  blanks", "\"  blanks\"\r\n" },
        { "\tTab", "\"\tTab\"\r\n" },
        { "\"quoted\"", "\"\"\"quoted\"\"\"\r\n" },
        { "say \"hi\", then", "\"say \"\"hi\"\", then\"\r\n" },
        { "two\r\nlines", "\"two\r\nlines\"\r\n" },
        { "\"", "\"\"\"\"\r\n" },
    };
    base::DataFileWriter writer;
    for (const auto& c : cases) {
        // A fresh writer shows the bytes of one value, while the shared one collects them all for
        // the reading below.
        base::DataFileWriter one;
        one.write(c.value);
        EXPECT_EQ(one.bytes(), c.written) << c.value;
        writer.write(c.value);
    }
    // A plain value at the end shows that the last quoted one was closed and the reader went on at
    // the right place.
    writer.write("after");
    base::DataFileReader reader(writer.bytes());
    std::string value;
    for (const auto& c : cases) {
        ASSERT_TRUE(reader.read(value));
        EXPECT_EQ(value, c.value);
    }
    ASSERT_TRUE(reader.read(value));
    EXPECT_EQ(value, "after");
}

TEST(DataFileWriter, WritesALineAsItStands)
{
    base::DataFileWriter writer;
    // Nothing is quoted here, so such a line is not meant to be read back as one value:
    // DataFileReader would drop the indent and split at the comma.
    writer.writeLine("  <td width=\"50%\">a, b</td>");
    EXPECT_EQ(writer.bytes(), "  <td width=\"50%\">a, b</td>\r\n");
}

TEST(DataFileWriter, AFailedCommitKeepsTheOldFile)
{
    const auto folder = qaros::test::scratchFolder("data-fail");
    // A plain file takes the place of the parent folder, so the commit fails whatever rights the
    // user running the test has.
    const auto blocker = folder / "plain";
    ASSERT_TRUE(base::writeWholeFile(blocker, "old\r\n"));
    base::DataFileWriter writer;
    writer.write("new");
    std::string error;
    EXPECT_FALSE(writer.commit(blocker / "inside.dat", &error));
    EXPECT_FALSE(error.empty());
    std::string bytes;
    ASSERT_TRUE(base::readWholeFile(blocker, bytes));
    EXPECT_EQ(bytes, "old\r\n");
}

}
