/*
 * Checks how a tag of the form key:argument is read, written and turned into a procedure number.
 * Reading has two levels: readTagNumbers gives the plain numbers, and parseHandlerTag gives whole
 * numbers that fit 16 bits.
 */
#include "runwindow/handler_tag.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

using runwindow::parseHandlerTag;

TEST(HandlerTag, ReadsKeyAndArgument)
{
    struct Case {
        const char* tag;
        int key;
        int argument;
    };
    // Rounding comes before the range check: 32767.4 becomes 32767 and fits, 32767.5 becomes 32768
    // and gives 0. Each part fails alone, so 30:70000 keeps its key.
    const Case cases[] = {
        { "20:3", 20, 3 },
        { "  20 :  3  ", 20, 3 },
        { "25:-3", 25, -3 },
        { "30", 0, 30 }, // no ":": nothing is called
        { ":5", 0, 5 },
        { "30:", 30, 0 },
        { "30:70000", 30, 0 }, // out of 16-bit range
        { "12.5:2.5", 12, 2 }, // halves to even
        { "13.5:3.5", 14, 4 },
        { "-2.5:-3.5", -2, -4 },
        { "32767.4:-32768", 32767, -32768 },
        { "32767.5:-32768.6", 0, 0 },
        { "abc", 0, 0 },
        { "", 0, 0 },
        { "0:0", 0, 0 },
        { "2E1:1.55E+1", 20, 16 },
        { "1E:7x", 1, 7 }, // the number stops where it cannot go on
        { ".5:-.5", 0, 0 },
        { "inf:nan", 0, 0 },
        { "0x10:1E400", 0, 0 },
        { "20:3:4", 20, 3 },
    };
    for (const auto& c : cases) {
        const auto tag = parseHandlerTag(c.tag);
        EXPECT_EQ(tag.key, c.key) << c.tag;
        EXPECT_EQ(tag.argument, c.argument) << c.tag;
    }
}

TEST(HandlerTag, KeysRoundDownToProcedures)
{
    // Keys go down to the next ten even below zero: -5 gives -10, where plain integer division
    // would give 0.
    const std::pair<int, int> cases[] = { { 25, 20 }, { 20, 20 }, { 9, 0 }, { 5, 0 }, { -5, -10 }, { -10, -10 }, { 0, 0 }, { 649, 640 } };
    for (const auto& [key, procedure] : cases)
        EXPECT_EQ(runwindow::procedureKey(key), procedure) << key;
}

TEST(HandlerTag, WritesWholeDecimalTexts)
{
    EXPECT_EQ(runwindow::formatHandlerTag(20, 3), "20:3");
    // Writing cuts toward zero, unlike reading, which rounds: -3.5 is written as -3 but read as
    // -4. No minus is left on a zero.
    EXPECT_EQ(runwindow::formatHandlerTag(25.9, -3.5), "25:-3");
    EXPECT_EQ(runwindow::formatHandlerTag(0, -0.5), "0:0");
    EXPECT_EQ(runwindow::formatHandlerTag(40000, 1), "40000:1");
    // Past the 64-bit range a key is still its own digits, and still reads as no procedure.
    const base::Text huge = runwindow::formatHandlerTag(1e20, 2);
    EXPECT_EQ(huge, "100000000000000000000:2");
    EXPECT_EQ(runwindow::parseHandlerTag(huge).key, 0);
}

TEST(HandlerTag, RawNumbersKeepTheirRange)
{
    const auto numbers = runwindow::readTagNumbers(" 25:40000 ");
    EXPECT_EQ(numbers.key, 25);
    // parseHandlerTag would turn this 40000 into 0.
    EXPECT_EQ(numbers.argument, 40000);
}

TEST(HandlerTag, ARawNumberIsTheDecimalNumberItsPartStartsWith)
{
    struct Case {
        const char* part;
        double number;
    };
    const Case cases[] = {
        { "12abc", 12 }, { " 1 2", 1 }, { "\t7", 7 }, { "+3", 3 }, { "-.5", -0.5 }, { "1E3", 1000 }, { "1e-1", 0.1 },
        { "1D3", 1 }, { "1E", 1 }, { "&H1F", 0 }, { "&O17", 0 }, { "True", 0 }, { "", 0 }, { "inf", 0 }, { "0x10", 0 },
        { "1,5", 1 }, { "1e400", HUGE_VAL }, { "-1e400", -HUGE_VAL },
    };
    for (const Case& c : cases) {
        // Without a colon the text is the argument, with one it is the key, so each row tests both
        // places.
        EXPECT_EQ(runwindow::readTagNumbers(c.part).argument, c.number) << c.part;
        EXPECT_EQ(runwindow::readTagNumbers(base::TextView(std::string(c.part) + ":1")).key, c.number) << c.part;
    }
}

TEST(HandlerTag, ANumberTooSmallToHoldReadsAsZero)
{
    // Both numbers are closer to zero than a double can hold, which must count as 0.
    const auto numbers = runwindow::readTagNumbers("1E-400:-2.5e-999");
    EXPECT_EQ(numbers.key, 0);
    EXPECT_EQ(numbers.argument, 0);
}

}
