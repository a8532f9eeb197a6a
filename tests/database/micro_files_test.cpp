#include "database/micro_files.h"

#include <gtest/gtest.h>

namespace database {

TEST(MicroFiles, ArraysKeepTheirLinesInPrintForm)
{
    EXPECT_EQ(textArrayBytes({ "", "ab", "", "c" }), " 2 \r\n 3 \r\n 4 \r\nab\r\n 0 \r\n 3 \r\nc\r\n");
    EXPECT_EQ(numberArrayBytes({ 0, 0.1234567890123456789, -2.5 }), " 3 \r\n 2 \r\n .123456789012346 \r\n-2.5 \r\n");
    EXPECT_EQ(textArrayBytes({}), " 2 \r\n 0 \r\n");

    const auto texts = readMicroArray(" 2 \r\n 3 \r\n 4 \r\nab\r\n 0 \r\n 8 \r\nl1\r\nl2\r\n");
    EXPECT_EQ(texts.kind, 2);
    EXPECT_EQ(texts.texts, (std::vector<std::string> { "", "ab", "", "l1\r\nl2" })); // a text keeps its line break
    const auto numbers = readMicroArray("3\r\n2\r\n2,5\r\nabc\r\n");
    EXPECT_EQ(numbers.numbers, (std::vector<double> { 0, 2.5, 0 }));
}

TEST(MicroFiles, WholeBasesRoundTripAndRefuseOtherKinds)
{
    MicroBase base;
    base.texts[0] = { "", "a, \"b\"", "" };
    base.numbers[2] = { 0, 3.25 };
    const std::vector<MicroBase> bases { {}, base, {} };
    const std::string bytes = microBasesBytes(0, 0, 2, bases);
    EXPECT_EQ(bytes.substr(0, 15), " 0 \r\n 0 \r\n 2 \r\n");
    const auto file = readMicroBases(bytes);
    ASSERT_TRUE(file);
    ASSERT_EQ(file->bases.size(), 2u);
    EXPECT_EQ(file->bases[0].texts[0], base.texts[0]);
    EXPECT_EQ(file->bases[0].numbers[2], base.numbers[2]);
    EXPECT_TRUE(file->bases[1].texts[0].empty());
    EXPECT_EQ(microBasesBytes(0, 0, 0, {}), " 0 \r\n 0 \r\n 0 \r\n");
    EXPECT_FALSE(readMicroBases(" 2 \r\n 1 \r\nx\r\n"));
    // Counts beyond what the file holds stop at its end.
    const auto cut = readMicroBases(" 1 \r\n 0 \r\n 1 \r\n 30000 \r\n 5 \r\nab\r\n");
    ASSERT_TRUE(cut);
    EXPECT_EQ(cut->bases.at(0).texts[0], (std::vector<std::string> { "", "ab" }));
}

TEST(MicroFiles, AKindOrFlagPastTheWholeNumbersIsAnotherKind)
{
    EXPECT_FALSE(readMicroBases(" 1111111111111 \r\n 0 \r\n 1 \r\n"));
    for (const char* kind : { " 2222222222222 ", "-3333333333333 " }) {
        const MicroArrayFile file = readMicroArray(std::string(kind) + "\r\n 1 \r\n 3 \r\nab\r\n");
        EXPECT_TRUE(file.texts.empty() && file.numbers.empty()) << kind;
    }
}

TEST(MicroFiles, VariableTablesAreOneElementALine)
{
    EXPECT_EQ(varTableBytes({ "un", "", "trois" }), "un\r\n\r\ntrois\r\n");
    EXPECT_EQ(readVarTable("un\r\n\r\ntrois\r\n"), (std::vector<std::string> { "un", "", "trois" }));
    EXPECT_TRUE(readVarTable("").empty());
}

}
