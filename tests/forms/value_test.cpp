/*
 * Pins down how a Value converts between numbers, texts, booleans and colours, and how a
 * PropertyBag stores such values under names. Conversions don't fail: unreadable text gives 0 and
 * a number too large for an integer stops at its limit. The bag leaves out a value equal to the
 * default given with it, so a reader gets its own default back instead.
 */
#include "forms/property_bag.h"
#include "forms/value.h"

#include <gtest/gtest.h>

namespace {

using forms::Value;

TEST(Value, ConvertsAsTheFormsDo)
{
    EXPECT_EQ(Value(true).toNumber(), -1);
    EXPECT_EQ(Value(false).toInt(), 0);
    EXPECT_EQ(Value("12.5abc").toNumber(), 12.5);
    EXPECT_EQ(Value(" 7").toInt(), 7);
    EXPECT_EQ(Value("&HFF").toInt(), 255);
    EXPECT_EQ(Value("abc").toNumber(), 0);
    // A half goes to the even neighbour: 2.5 gives 2 and 3.5 gives 4.
    EXPECT_EQ(Value(2.5).toInt(), 2);
    EXPECT_EQ(Value(3.5).toInt(), 4);
    EXPECT_EQ(Value(1e12).toInt(), 2147483647);
    EXPECT_EQ(Value(40000).toInt16(), 32767);
    EXPECT_EQ(Value(-1).toColor(), 0xFFFFFFFFu);
    // 2147483663 is 2^31 + 15. A colour keeps all 32 bits, where toInt would stop at 2147483647.
    EXPECT_EQ(Value(2147483663.0).toColor(), 0x8000000Fu);
    EXPECT_EQ(Value(12).toText(), "12");
    EXPECT_EQ(Value(1.25).toText(), "1.25");
    EXPECT_EQ(Value(true).toText(), "True");
    EXPECT_TRUE(Value("True").toBool());
    EXPECT_FALSE(Value("False").toBool());
    EXPECT_TRUE(Value(3).toBool());
    EXPECT_FALSE(Value(0).toBool());
}

TEST(Value, ReadsTheNumberAPropertyTextStartsWith)
{
    struct Case {
        const char* text;
        double number;
    };
    // Reading stops at the first character that doesn't fit, so "1D3" gives 1. A comma counts as a
    // decimal point, "True" is matched with its case, and hexadecimal wraps at 32 bits: &HFFFF is
    // 65535 but &HFFFFFFFF is -1. A number too large for a double gives 0.
    const Case cases[] = {
        { "12abc", 12 }, { " 1 2", 1 }, { " \n7", 7 }, { "\t+3", 3 }, { "1,5", 1.5 }, { "1E3", 1000 }, { "1D3", 1 },
        { "-.5", -0.5 }, { "", 0 }, { " \t", 0 }, { "True", -1 }, { " trueish", -1 }, { "TRUE", 0 }, { "&H1F", 31 },
        { "\t&h10", 16 }, { "&HFFFF", 65535 }, { "&HFFFFFFFF", -1 }, { "&H-1", -1 }, { "&H", 0 }, { "&O17", 0 },
        { "inf", 0 }, { "-infinity", 0 }, { "nan", 0 }, { "1e400", 0 }, { "0x10", 16 }, { "0x1p3", 8 },
    };
    for (const Case& c : cases)
        EXPECT_EQ(Value(c.text).toNumber(), c.number) << c.text;
}

TEST(PropertyBag, MatchesNamesWithoutCaseAndSkipsDefaults)
{
    forms::PropertyBag bag;
    bag.write("MDCad", 1, 0);
    bag.write("Titre", 0, 0);
    EXPECT_EQ(bag.read("mdcad", 0).toInt(), 1);
    EXPECT_FALSE(bag.contains("Titre"));
    // The 5 comes from this call; the 0 given when writing wasn't kept.
    EXPECT_EQ(bag.read("Titre", 5).toInt(), 5);
    bag.write("MDCAD", 0, 0); // back to the default: forgotten
    EXPECT_FALSE(bag.contains("MDCad"));
    bag.write("Caption", "x");
    // Written without a default, so even 0 is stored.
    bag.write("Style", 0);
    // Entries keep the order of writing. The size is asserted first because the next lines index
    // into them.
    ASSERT_EQ(bag.entries().size(), 2u);
    EXPECT_EQ(bag.entries()[0].name, "Caption");
    EXPECT_EQ(bag.entries()[1].name, "Style");
}

TEST(PropertyBag, KeepsFontsAndPictures)
{
    forms::PropertyBag bag;
    QFont font(QStringLiteral("Arial"));
    font.setPointSizeF(12);
    font.setBold(true);
    font.setStrikeOut(true);
    bag.writeFont("Font", font);
    const QFont back = bag.readFont("font", QFont());
    EXPECT_EQ(back.family(), QStringLiteral("Arial"));
    EXPECT_DOUBLE_EQ(back.pointSizeF(), 12);
    EXPECT_TRUE(back.bold());
    EXPECT_FALSE(back.italic());
    EXPECT_TRUE(back.strikeOut());
    const QFont fallback(QStringLiteral("Verdana"));
    EXPECT_EQ(bag.readFont("Other", fallback).family(), QStringLiteral("Verdana"));
    // A text that doesn't read as a font gives the whole fallback, just as a missing name does.
    bag.write("Broken", "x|y");
    EXPECT_EQ(bag.readFont("Broken", fallback).family(), QStringLiteral("Verdana"));

    QImage icon(4, 4, QImage::Format_RGB32);
    icon.fill(Qt::red);
    bag.writePicture("Icon", icon);
    EXPECT_EQ(bag.readPicture("ICON"), icon);
    EXPECT_TRUE(bag.readPicture("none").isNull());
}

}
