#include "layout/frame_file.h"
#include "layout/frame_line.h"
#include "layout/frame_list.h"
#include "support/file_bytes.h"

#include "support/test_output.h"

#include <gtest/gtest.h>

#include <fstream>

#include <fcntl.h>

namespace {

base::FileDescriptor openForReading(const std::filesystem::path& path)
{
    return base::FileDescriptor(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
}

layout::FrameList twoFrames()
{
    layout::Frame first = layout::createdFrame("Plan", "Titre", 1, 2, 10, 20, 100, 50);
    first.text = base::Text("\xC9t\xE9 \xE0 la mer"); // Windows-1252
    layout::Frame second = layout::createdFrame("Plan", "Image", 2, 1, -3, 0, 40, 30);
    second.picturePath = base::Text("images/a.png");
    second.layer = 4;
    return { first, second };
}

TEST(FrameFile, IsTheCountLineAndOneFrameLinePerFrameWithCrLf)
{
    const auto folder = qaros::test::scratchFolder("layout_frame_file");
    writeFileBytes(folder / "cadres.pao", layout::frameFileBytes(twoFrames()));
    const std::string expected = std::string("2\r\n")
        + "1:2|Plan|Titre|0|0|0|16777215|10|20|100|50|1|1|0|0|0|0|0|0|0|0|0|0|0|0|0|0|0|0|0|0|0|||\xC9t\xE9 \xE0 la mer|\r\n"
        + "2:1|Plan|Image|0|0|0|16777215|-3|0|40|30|1|1|0|0|0|0|0|0|0|0|0|0|0|0|0|0|0|0|0|0|4||images/a.png||\r\n";
    EXPECT_EQ(fileBytes(folder / "cadres.pao"), expected);
    const auto back = layout::readFrameFile(openForReading(folder / "cadres.pao"));
    ASSERT_TRUE(back);
    EXPECT_EQ(*back, twoFrames());
}

TEST(FrameFile, CountsAndDamageAreChecked)
{
    const auto folder = qaros::test::scratchFolder("layout_frame_damage");
    const std::string line = layout::formatFrameLine(layout::createdFrame("a", "b", 1, 1, 0, 0, 5, 5)).bytes();
    struct Case {
        std::string bytes;
        int frames; // -1: refused
    } cases[] = {
        { "0\r\n", 0 },
        { "0\r\n" + line + "\r\n", 0 },
        { "-4\r\n", 0 },
        { "1,7\r\n" + line + "\r\n", 1 },          // the count ends at a comma
        { "2\r\n" + line + "\r\n" + line + "\r\n" + line + "\r\n", 2 }, // lines past the count are ignored
        { "1\n" + line + "\n", 1 },                // bare line feeds are line ends too
        { "", -1 },                                // no count line
        { "3\r\n" + line + "\r\n", -1 },           // fewer lines than the count
        { "99999999999\r\n" + line + "\r\n", -1 }, // a count no file of this size holds
        { "1\r\n1:1|a|b\r\n", -1 },                // a frame line of too few fields
    };
    for (const Case& c : cases) {
        writeFileBytes(folder / "f.pao", c.bytes);
        const auto frames = layout::readFrameFile(openForReading(folder / "f.pao"));
        if (c.frames < 0) {
            EXPECT_FALSE(frames) << c.bytes;
        } else {
            ASSERT_TRUE(frames) << c.bytes;
            EXPECT_EQ(frames->size(), static_cast<size_t>(c.frames)) << c.bytes;
        }
    }
    EXPECT_FALSE(layout::readFrameFile(openForReading(folder / "absent.pao")));
    EXPECT_FALSE(layout::readFrameFile(openForReading(folder)));
}

TEST(FrameFile, ByteRangeAndRoundingRulesHoldInFiles)
{
    const auto folder = qaros::test::scratchFolder("layout_frame_numbers");
    std::vector<std::string> fields(36, "");
    fields[0] = "1:1";
    fields[3] = "300";
    fields[4] = "2.5";
    fields[31] = "3.5";
    std::string line;
    for (size_t i = 0; i < fields.size(); ++i)
        line += (i ? "|" : "") + fields[i];
    writeFileBytes(folder / "f.pao", "1\r\n" + line + "\r\n");
    const auto frames = layout::readFrameFile(openForReading(folder / "f.pao"));
    ASSERT_TRUE(frames);
    EXPECT_EQ((*frames)[0].borderSides, 0);
    EXPECT_EQ((*frames)[0].borderWidth, 2);
    EXPECT_EQ((*frames)[0].layer, 4);
}

TEST(FrameFile, ATextWithLineBreaksReadsBackWhole)
{
    const auto folder = qaros::test::scratchFolder("layout_frame_breaks");
    layout::FrameList frames = twoFrames();
    frames[0].text = base::Text("ligne 1\r\nligne 2\r\n\r\nligne 4");
    frames[1].fontName = base::Text("a\r\nb");
    ASSERT_TRUE(layout::fitsFrameFile(frames));
    writeFileBytes(folder / "f.pao", layout::frameFileBytes(frames));
    const auto back = layout::readFrameFile(openForReading(folder / "f.pao"));
    ASSERT_TRUE(back);
    EXPECT_EQ(*back, frames);
}

TEST(FrameFile, ATextHoldingABarDoesNotFit)
{
    EXPECT_TRUE(layout::fitsFrameFile(twoFrames()));
    for (auto text : { &layout::Frame::text, &layout::Frame::name, &layout::Frame::spareText }) {
        layout::FrameList frames = twoFrames();
        frames[1].*text = base::Text("oui|non");
        EXPECT_FALSE(layout::fitsFrameFile(frames));
    }
}

}

namespace {

// A frame file made with iconv from UTF-8 text: Windows-1252 bytes and CR LF line ends.
TEST(FrameFile, AFileMadeByIconvReadsAndWritesBackByteForByte)
{
    const std::filesystem::path fixture = std::filesystem::path(QAROS_SOURCE_DIR) / "tests/layout/fixtures/accents.pao";
    const auto frames = layout::readFrameFile(openForReading(fixture));
    ASSERT_TRUE(frames);
    ASSERT_EQ(frames->size(), 2u);
    EXPECT_EQ((*frames)[0].name, "Plan \xE9t\xE9");
    EXPECT_EQ((*frames)[0].text, "\xC9t\xE9 \xE0 la mer, \x9C" "uvre co\xFBteuse");
    EXPECT_EQ((*frames)[0].wrapWidth, 180);
    EXPECT_EQ((*frames)[1].caption, "C\x9C" "ur");
    EXPECT_EQ((*frames)[1].picturePath, "images/\xE9.png");
    EXPECT_EQ((*frames)[1].spareText, "\x80");
    EXPECT_EQ((*frames)[1].editMaxLength, 5);
    EXPECT_EQ((*frames)[1].action, 3);
    EXPECT_EQ((*frames)[1].layer, 2);
    EXPECT_EQ(layout::frameFileBytes(*frames), fileBytes(fixture));
}

}
