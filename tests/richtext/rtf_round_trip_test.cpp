/*
 * Writes documents as RTF, reads them back and expects the same document. The input is a model
 * built by hand with many formats, the edge cases of emptiness, and files already read once. A
 * failure can come from the writer or the reader, as both are run in each test.
 */
#include "richtext/rtf_reader.h"
#include "richtext/rtf_writer.h"

#include "fixture.h"

#include <gtest/gtest.h>

namespace richtext {
namespace {

using test::fixture;
using test::sized;

Document everyFormat()
{
    CharFormat plain = sized("Arial", 24);
    CharFormat bold = plain;
    bold.bold = true;
    // 31 half points is 15.5 points; an odd number shows that the size is not rounded to whole
    // points.
    CharFormat mixed = sized("Courier New", 31);
    mixed.bold = mixed.italic = mixed.underline = mixed.strike = true;
    mixed.colour = 0x00123456;
    CharFormat noFont{};
    noFont.colour = 0;

    Document d;
    Paragraph first;
    first.addText(plain, "Plain ");
    // Braces and backslash are RTF syntax and come back only if the writer escapes them.
    first.addText(bold, "bold {braces} \\ back");
    first.addText(mixed, "all at once");
    first.addText(noFont, "no font, black");
    d.paragraphs.push_back(first);

    Paragraph centred{Alignment::Centre, false, {}};
    centred.addText(plain, "Accents é € Ω 日本 😀, tab\tline\u2028end");
    d.paragraphs.push_back(centred);
    // An empty paragraph has no run to carry its alignment and bullet, so they must survive on
    // their own.
    d.paragraphs.push_back(Paragraph{Alignment::Right, true, {}});
    Paragraph bullet{Alignment::Justify, true, {}};
    bullet.addText(plain, "bullet");
    d.paragraphs.push_back(bullet);

    Paragraph pictures;
    pictures.addText(plain, "pictures:");
    pictures.addPicture(plain, Picture{fixture("red.png"), 120, 90});
    // A size of 0 by 0 has to come back as 0, not as a size worked out from the picture.
    pictures.addPicture(bold, Picture{fixture("blue.jpg"), 0, 0});
    pictures.addPicture(plain, Picture{fixture("green.bmp"), 60, 60});
    pictures.addText(plain, "after");
    d.paragraphs.push_back(pictures);
    // The reader adds no paragraph after a final \par, so this empty one survives only if it is
    // written with a \par of its own.
    d.paragraphs.push_back(Paragraph{});
    return d;
}

TEST(RtfRoundTrip, EveryFormatReadsBackEqual)
{
    const Document d = everyFormat();
    const std::string rtf = writeRtf(d);
    EXPECT_EQ(readRtf(rtf), d);
    EXPECT_EQ(rtf.find_first_of(std::string("\x80\xff", 2)), std::string::npos);
    // The output must be pure ASCII. The cast matters: where char is signed, a byte such as 0xE9
    // is negative and would pass the comparison.
    for (const char c : rtf)
        EXPECT_LT(static_cast<unsigned char>(c), 0x80);
}

TEST(RtfRoundTrip, EmptyDocument)
{
    EXPECT_EQ(readRtf(writeRtf(Document{})), Document{});
    // No paragraph and one empty paragraph are different documents and must stay so.
    const Document oneEmpty{{Paragraph{}}};
    EXPECT_EQ(readRtf(writeRtf(oneEmpty)), oneEmpty);
}

TEST(RtfRoundTrip, LibreOfficeFilesReadBackEqual)
{
    for (const char* name : {"formats.rtf", "pictures.rtf"}) {
        const Document d = readRtf(fixture(name));
        EXPECT_EQ(readRtf(writeRtf(d)), d) << name;
    }
}

TEST(RtfRoundTrip, ControlCharactersAreLeftOut)
{
    Paragraph p;
    // The literal is split because "\x7fb" would be read as one hex escape.
    p.addText(CharFormat{}, std::string("a\x01\x7f" "b\r", 5));
    Document expected;
    Paragraph clean;
    clean.addText(CharFormat{}, "ab");
    expected.paragraphs.push_back(clean);
    EXPECT_EQ(readRtf(writeRtf(Document{{p}})), expected);
}

}
}
