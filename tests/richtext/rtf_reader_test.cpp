/*
 * Reads RTF, written inline or taken from fixture files, and checks the document that comes out.
 * Cases about characters and skipping compare flattened text, which is enough to show what was
 * kept. Cases about formatting and pictures look at paragraphs and runs, where a run is a stretch
 * of text with one format, or one picture. Sizes are in half points and picture sizes in twips.
 */
#include "richtext/rtf_reader.h"
#include "richtext/rtf_writer.h"

#include "fixture.h"

#include <gtest/gtest.h>

#include <string>

namespace richtext {
namespace {

using test::fixture;
using test::sized;

// Wraps the paragraph in a document of its own, so the text is flattened by the same code as a
// whole document's.
std::string textOf(const Paragraph& paragraph)
{
    return Document{{paragraph}}.plainText();
}

// The bar between paragraphs makes an unwanted paragraph break show up in the compared text.
std::string textOf(std::string_view rtf)
{
    return readRtf(rtf).plainText("|");
}

TEST(RtfReader, CharacterFormats)
{
    // The colour table opens with an empty entry, so \cf0 means the default colour, \cf1 red and
    // \cf2 blue. Each letter switches one format on and the next switches it off, which gives nine
    // runs.
    const Document d = readRtf("{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0\\fswiss Arial;}{\\f1\\fmodern Courier New;}}"
                               "{\\colortbl;\\red255\\green0\\blue0;\\red0\\green0\\blue255;}"
                               "\\fs20 a\\b b\\b0\\i c\\i0\\ul d\\ulnone\\strike e\\strike0\\cf1 f\\cf0\\f1 g"
                               "{\\cf2\\fs40 h}i\\par}");
    ASSERT_EQ(d.paragraphs.size(), 1u);
    const std::vector<richtext::Run>& runs = d.paragraphs[0].runs;
    ASSERT_EQ(runs.size(), 9u);
    CharFormat base = sized("Arial", 20);
    EXPECT_EQ(runs[0], (richtext::Run{base, "a", {}}));
    CharFormat f = base;
    f.bold = true;
    EXPECT_EQ(runs[1], (richtext::Run{f, "b", {}}));
    f = base;
    f.italic = true;
    EXPECT_EQ(runs[2], (richtext::Run{f, "c", {}}));
    f = base;
    f.underline = true;
    EXPECT_EQ(runs[3], (richtext::Run{f, "d", {}}));
    f = base;
    f.strike = true;
    EXPECT_EQ(runs[4], (richtext::Run{f, "e", {}}));
    f = base;
    // Red sits in the low byte: \red255 reads as 0x0000FF and \blue255 as 0xFF0000.
    f.colour = 0x0000FF;
    EXPECT_EQ(runs[5], (richtext::Run{f, "f", {}}));
    f = base;
    f.font = "Courier New";
    EXPECT_EQ(runs[6], (richtext::Run{f, "g", {}}));
    // Starts from f and not from base, as the inner group inherits Courier New from the outer one.
    CharFormat h = f;
    h.colour = 0xFF0000;
    h.halfPoints = 40;
    EXPECT_EQ(runs[7], (richtext::Run{h, "h", {}})) << "a group's formats end with it";
    EXPECT_EQ(runs[8], (richtext::Run{f, "i", {}}));
}

TEST(RtfReader, PlainResetsToTheDefaultFont)
{
    const Document d = readRtf("{\\rtf1\\deff1{\\fonttbl{\\f0 Arial;}{\\f1 Times;}}\\f0\\b\\fs30 x\\plain y}");
    ASSERT_EQ(d.paragraphs.size(), 1u);
    ASSERT_EQ(d.paragraphs[0].runs.size(), 2u);
    // \plain drops the bold, the font chosen by \f0 and the size 30. The font becomes the one
    // \deff1 names, and the size 24 half points, which is 12 points.
    EXPECT_EQ(d.paragraphs[0].runs[1].format, (sized("Times", 24)));
}

TEST(RtfReader, Escapes)
{
    // Bytes, whether raw or as \'hh, are read in Windows-1252, where 0x80 is the euro sign. A \'
    // without two hex digits is dropped and the characters after it stay as text.
    const struct {
        const char* rtf;
        const char* text;
    } cases[] = {
        {"{\\rtf1 caf\\'e9 \\'80}", "café €"},
        {"{\\rtf1 \\u8364?x}", "€x"},
        {"{\\rtf1 \\uc2\\u937ab c}", "Ω c"},
        {"{\\rtf1 \\uc0\\u937 ab}", "Ωab"},
        {"{\\rtf1 \\u-10179?\\u-8704?}", "😀"},
        {"{\\rtf1 a\\~b\\{\\}\\\\c}", "a\u00A0b{}\\c"},
        {"{\\rtf1 a\\tab b\\line c}", "a\tb\u2028c"},
        {"{\\rtf1 \\ldblquote q\\rdblquote\\emdash\\bullet}", "“q”—•"},
        {"{\\rtf1 x\\'zz\\'4}", "xzz4"},
        {"{\\rtf1 caf\xe9}", "café"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(textOf(c.rtf), c.text) << c.rtf;
}

// A group opened with \* is skipped whole when its word is unknown, nested groups included.
// Without \* only the unknown word goes and the text of its group stays.
TEST(RtfReader, SkipsWhatItDoesNotKnowByTheGroupRules)
{
    // The three bytes after \bin3 and its space are raw data, here "{}}"; counted as braces they
    // would upset the group nesting. Of a field, the instruction is skipped and the result kept.
    const struct {
        const char* rtf;
        const char* text;
    } cases[] = {
        {"{\\rtf1 a{\\*\\unknown hidden {nested}}b}", "ab"},
        {"{\\rtf1{\\stylesheet{\\s0 Normal;}}{\\info{\\title t}{\\author me}}a}", "a"},
        {"{\\rtf1 a\\madeupword b}", "ab"},
        {"{\\rtf1 a{\\madeupword kept}b}", "akeptb"},
        {"{\\rtf1{\\field{\\*\\fldinst HYPERLINK \"x\"}{\\fldrslt link}}}", "link"},
        {"{\\rtf1 a{\\v hidden}b}", "ab"},
        {"{\\rtf1 a{\\header head}{\\footnote note}b}", "ab"},
        {"{\\rtf1 a\\bin3 {}}b}", "ab"},
        {"{\\rtf1 a{\\*\\bkmkstart x}b}", "ab"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(textOf(c.rtf), c.text) << c.rtf;
}

TEST(RtfReader, ParagraphsAlignmentAndBullets)
{
    const Document d = readRtf("{\\rtf1 left\\par\\qc centre\\par\\pard\\qr right\\par\\pard\\qj just\\par\\pard "
                               "{\\pntext\\'b7\\tab}{\\*\\pn\\pnlvlblt{\\pntxtb\\'b7}}one\\par two\\par\\pard "
                               "\\ls1 listed\\par\\pard plain}");
    // Must stop the test on a mismatch, as the loop below indexes the eight expected entries by
    // the document's own count.
    ASSERT_EQ(d.paragraphs.size(), 8u);
    const struct {
        const char* text;
        Alignment alignment;
        bool bullet;
    } expected[] = {
        {"left", Alignment::Left, false}, {"centre", Alignment::Centre, false},
        {"right", Alignment::Right, false}, {"just", Alignment::Justify, false},
        {"one", Alignment::Left, true}, {"two", Alignment::Left, true},
        {"listed", Alignment::Left, true}, {"plain", Alignment::Left, false},
    };
    for (std::size_t i = 0; i < d.paragraphs.size(); ++i) {
        const Paragraph& p = d.paragraphs[i];
        ASSERT_EQ(p.runs.size(), 1u) << i;
        EXPECT_EQ(p.runs[0].text, expected[i].text);
        EXPECT_EQ(p.alignment, expected[i].alignment) << i;
        EXPECT_EQ(p.bullet, expected[i].bullet) << i;
    }
}

TEST(RtfReader, EmptyParagraphsCountButNoTrailingOne)
{
    // \par ends a paragraph, so two in a row leave an empty one between a and b, while the last
    // one opens nothing new. Text without a closing \par still counts as a paragraph.
    EXPECT_EQ(readRtf("{\\rtf1 a\\par\\par b\\par}").paragraphs.size(), 3u);
    EXPECT_EQ(readRtf("{\\rtf1 a\\par b}").paragraphs.size(), 2u);
    EXPECT_TRUE(readRtf("{\\rtf1 }").paragraphs.empty());
}

TEST(RtfReader, Pictures)
{
    // The hex digits are broken by a line end, which must be ignored. The width is 300 twips at 50
    // percent, so 150; the height has no scale and stays 150.
    const std::string rtf = "{\\rtf1 a{\\pict\\pngblip\\picw1\\pich1\\picwgoal300\\pichgoal150\\picscalex50 "
                            "89504e47\r\n0d0a1a0a}"
                            "{\\pict{\\*\\picprop{\\sp{\\sn wzDescription}{\\sv abc}}}\\jpegblip ffd8ffd9}"
                            "{\\pict\\wmetafile8 0100}{\\*\\shppict{\\pict\\jpegblip ffd8}}{\\nonshppict{\\pict\\jpegblip ffd8}}b}";
    const Document d = readRtf(rtf);
    ASSERT_EQ(d.paragraphs.size(), 1u);
    const std::vector<richtext::Run>& runs = d.paragraphs[0].runs;
    // Text a, the PNG, two JPEGs and text b. \nonshppict repeats the shape picture for older
    // readers, so reading both would show it twice.
    ASSERT_EQ(runs.size(), 5u);
    EXPECT_EQ(runs[0].text, "a");
    ASSERT_TRUE(runs[1].picture);
    EXPECT_EQ(runs[1].picture->data, std::string("\x89PNG\r\n\x1a\n"));
    EXPECT_EQ(runs[1].picture->widthTwips, 150);
    EXPECT_EQ(runs[1].picture->heightTwips, 150);
    ASSERT_TRUE(runs[2].picture);
    EXPECT_EQ(runs[2].picture->data, std::string("\xff\xd8\xff\xd9")) << "the picture's properties are not data";
    ASSERT_TRUE(runs[3].picture) << "a metafile is dropped, the shape picture kept";
    EXPECT_EQ(runs[3].picture->data, std::string("\xff\xd8"));
    EXPECT_EQ(runs[4].text, "b");
}

TEST(RtfReader, AScaledPictureKeepsASizeThatReadsBack)
{
    // 700 percent of 16777216 would be 117440512 twips. The width is held at 1 << 24, and the
    // document must come back equal after being written and read again.
    const Document d = readRtf("{\\rtf1{\\pict\\pngblip\\picwgoal16777216\\pichgoal90\\picscalex700 89504e470d0a1a0a}}");
    ASSERT_EQ(d.paragraphs.size(), 1u);
    ASSERT_EQ(d.paragraphs[0].runs.size(), 1u);
    ASSERT_TRUE(d.paragraphs[0].runs[0].picture);
    EXPECT_EQ(d.paragraphs[0].runs[0].picture->widthTwips, 1 << 24);
    EXPECT_EQ(d.paragraphs[0].runs[0].picture->heightTwips, 90);
    EXPECT_EQ(readRtf(richtext::writeRtf(d)), d);
}

TEST(RtfReader, BitmapGetsItsFileHeaderBack)
{
    const std::string bmp = fixture("green.bmp");
    ASSERT_EQ(bmp.size(), 102u);
    std::string hex;
    // \dibitmap data has no 14-byte BMP file header, so it is left out here and the reader has to
    // rebuild it. The comparison with the whole file checks each byte of that header.
    for (std::size_t i = 14; i < bmp.size(); ++i) {
        char byte[3];
        // Without the cast, a byte from 0x80 up would be negative where char is signed and print
        // as ffffff80, of which the buffer keeps only "ff".
        std::snprintf(byte, sizeof byte, "%02x", static_cast<unsigned char>(bmp[i]));
        hex += byte;
    }
    const Document d = readRtf("{\\rtf1{\\pict\\dibitmap0 " + hex + "}}");
    ASSERT_EQ(d.paragraphs.size(), 1u);
    ASSERT_TRUE(d.paragraphs[0].runs[0].picture);
    EXPECT_EQ(d.paragraphs[0].runs[0].picture->data, bmp);
}

TEST(RtfReader, MalformedInputGivesWhatItCan)
{
    // A hundred thousand open groups, none closed: the text inside must still come out.
    const std::string deep(100000, '{');
    const struct {
        // A std::string and not a pointer, since the last case has a zero byte in the middle and
        // gives its length, 11, explicitly. Other cases expect a number too large for its word to
        // be harmless, a \bin longer than the input to take the rest, and pictures with an odd hex
        // digit or too few bytes to vanish.
        std::string rtf;
        const char* text;
    } cases[] = {
        {"{\\rtf1 open", "open"},
        {"}}}{\\rtf1 a}}}b", "ab"},
        {"{\\rtf1 a\\", "a"},
        {"{\\rtf1 a\\'", "a"},
        {"{\\rtf1 \\u99999999999999?x\\fs-99999999999999 y}", "xy"},
        {"{\\rtf1 \\bin999999999 lost}", ""},
        {"{\\rtf1{\\pict\\pngblip 89504e4}}", ""},
        {"{\\rtf1{\\pict\\dibitmap0 0102}}", ""},
        {deep + "x", "x"},
        {"", ""},
        {"plain text", "plain text"},
        {std::string("{\\rtf1 a\0b}", 11), "ab"},
    };
    // Only the start is printed on failure, as one case is over 100000 characters long.
    for (const auto& c : cases)
        EXPECT_EQ(textOf(c.rtf), c.text) << c.rtf.substr(0, 40);
}

TEST(RtfReader, LooksLikeRtf)
{
    EXPECT_TRUE(looksLikeRtf("{\\rtf1 x}"));
    // White space before the opening brace is accepted, and the closing brace is not needed.
    EXPECT_TRUE(looksLikeRtf(" \r\n{\\rtf"));
    EXPECT_FALSE(looksLikeRtf("{rtf"));
    EXPECT_FALSE(looksLikeRtf(""));
}

TEST(RtfReader, LibreOfficeFormats)
{
    const Document d = readRtf(fixture("formats.rtf"));
    ASSERT_EQ(d.paragraphs.size(), 7u);
    // A picture adds nothing to the plain text, which is why two spaces meet in "Picture:  end".
    EXPECT_EQ(d.plainText("|"), "Plain bold italic underline strike red big serif|Centred|Right|First item|"
                                "Second item|Accents: é à ç € — Ω 日本|Picture:  end");
    const Paragraph& first = d.paragraphs[0];
    // Finds a run by its exact text and gives null if there is none, so results are asserted
    // before use. The pointer stays valid as long as d does.
    const auto runWith = [&](const std::string& text) -> const richtext::Run* {
        for (const richtext::Run& run : first.runs) {
            if (run.text == text)
                return &run;
        }
        return nullptr;
    };
    const richtext::Run* plain = runWith("Plain ");
    ASSERT_TRUE(plain);
    EXPECT_EQ(plain->format, (sized("DejaVu Sans", 24)));
    const struct {
        const char* text;
        bool CharFormat::*flag;
    } flags[] = {{"bold", &CharFormat::bold}, {"italic", &CharFormat::italic},
        {"underline", &CharFormat::underline}, {"strike", &CharFormat::strike}};
    for (const auto& flag : flags) {
        const richtext::Run* run = runWith(flag.text);
        ASSERT_TRUE(run) << flag.text;
        EXPECT_TRUE(run->format.*flag.flag) << flag.text;
        // With its own flag cleared the run must equal the plain one, so a format that leaked in
        // from a neighbouring run is caught as well.
        CharFormat others = run->format;
        others.*flag.flag = false;
        EXPECT_EQ(others, plain->format) << flag.text;
    }
    ASSERT_TRUE(runWith("red"));
    EXPECT_EQ(runWith("red")->format.colour, 0x0000FFu);
    ASSERT_TRUE(runWith("big"));
    EXPECT_EQ(runWith("big")->format.halfPoints, 40);
    ASSERT_TRUE(runWith("serif"));
    EXPECT_EQ(runWith("serif")->format.font, "DejaVu Serif");

    EXPECT_EQ(d.paragraphs[1].alignment, Alignment::Centre);
    EXPECT_EQ(d.paragraphs[2].alignment, Alignment::Right);
    EXPECT_TRUE(d.paragraphs[3].bullet);
    EXPECT_TRUE(d.paragraphs[4].bullet);
    EXPECT_EQ(textOf(d.paragraphs[3]), "First item");
    EXPECT_FALSE(d.paragraphs[5].bullet);
    EXPECT_EQ(textOf(d.paragraphs[5]), "Accents: é à ç € — Ω 日本");

    const Paragraph& pictured = d.paragraphs[6];
    ASSERT_EQ(pictured.runs.size(), 3u);
    ASSERT_TRUE(pictured.runs[1].picture);
    EXPECT_EQ(pictureKind(pictured.runs[1].picture->data), PictureKind::Png);
    // 120 by 90 twips is 8 by 6 pixels at 96 dots per inch, 15 twips to the pixel.
    EXPECT_EQ(pictured.runs[1].picture->widthTwips, 120);
    EXPECT_EQ(pictured.runs[1].picture->heightTwips, 90);
}

TEST(RtfReader, LibreOfficePicturesAndLinks)
{
    const Document d = readRtf(fixture("pictures.rtf"));
    ASSERT_EQ(d.paragraphs.size(), 2u);
    std::vector<PictureKind> kinds;
    // Text runs are passed over, and value() throws if a picture's kind is not recognised, which
    // fails the test.
    for (const richtext::Run& run : d.paragraphs[0].runs) {
        if (run.picture)
            kinds.push_back(pictureKind(run.picture->data).value());
    }
    EXPECT_EQ(kinds, (std::vector{PictureKind::Jpeg, PictureKind::Png}));
    EXPECT_EQ(textOf(d.paragraphs[1]), "A link here.");
}

}
}
