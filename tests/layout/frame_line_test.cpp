#include "layout/frame_line.h"
#include "layout/frame_list.h"

#include <gtest/gtest.h>

namespace {

using layout::Frame;

// Field values of the line form, in line order, joined by "|".
base::Text joined(const std::vector<std::string>& fields)
{
    base::Text line;
    for (size_t i = 0; i < fields.size(); ++i) {
        if (i > 0)
            line += '|';
        line += base::TextView(fields[i]);
    }
    return line;
}

TEST(FrameLine, ACreatedFrameFormatsInLineOrder)
{
    const Frame frame = layout::createdFrame("a", "b", 1, 2, 10, 20, 100, 50);
    std::vector<std::string> fields = { "1:2", "a", "b", "0", "0", "0", "16777215", "10", "20", "100", "50", "1", "1" };
    fields.resize(32, "0"); // nineteen zeros up to and including the layer
    fields.resize(36, "");
    EXPECT_EQ(layout::formatFrameLine(frame), joined(fields));
    EXPECT_TRUE(layout::formatFrameLine(frame).ends_with("|0||||"));
    std::vector<std::string> empty(3, "");
    empty.resize(32, "0");
    empty.resize(36, "");
    EXPECT_EQ(layout::formatFrameLine(Frame {}), joined(empty));
    EXPECT_EQ(layout::splitFields(layout::formatFrameLine(Frame {})).size(), 36u);
}

TEST(FrameLine, EveryFieldGoesToItsPlaceAndBack)
{
    Frame f;
    f.key = "3:12"; f.name = base::Text("nom"); f.caption = base::Text("Légende"); f.borderSides = 15; f.borderWidth = 32;
    f.borderColor = 255; f.fillColor = -1; f.left = -5; f.top = 7; f.width = 2147483647; f.height = -2147483647 - 1;
    f.visible = 0; f.active = 1; f.fontName = base::Text(" Arial "); f.textColor = 65280; f.fontSize = 44; f.fontBold = 1;
    f.fontItalic = 1; f.fontUnderline = 1; f.picturePath = base::Text("images/a.png"); f.pictureSizing = 3; f.pictureAlignH = 2;
    f.pictureAlignV = 1; f.pictureTransparentColor = 123; f.text = base::Text("Un texte"); f.textAlign = 3; f.textBlockAlign = 2;
    f.textAlignV = 1; f.wrapWidth = 32000; f.spareByte = 9; f.editMaxLength = -32768; f.action = 4; f.actionKey = 640;
    f.actionArg = -25536; f.layer = 255; f.spareText = base::Text("réserve");
    const base::Text line = layout::formatFrameLine(f);
    EXPECT_EQ(line, joined({ "3:12", "nom", "Légende", "15", "32", "255", "-1", "-5", "7", "2147483647", "-2147483648",
                        "0", "1", "65280", "44", "1", "1", "1", "3", "2", "1", "123", "3", "2", "1", "32000", "9",
                        "-32768", "4", "640", "-25536", "255", " Arial ", "images/a.png", "Un texte", "réserve" }));
    Frame back;
    ASSERT_TRUE(layout::parseFrameLine(line, back, true));
    EXPECT_EQ(back, f);
}

TEST(FrameLine, NumberFieldsAreReadRoundedAndKeptWhenOutOfRange)
{
    struct Case {
        const char* field;
        int expected;
    } cases[] = {
        { "2.5", 2 }, { "3.5", 4 }, { "300", 7 }, { "-1", 7 }, { "", 0 }, { "abc", 0 }, { " 1 2", 12 },
        { "&H10", 16 }, { "&O17", 15 }, { "1E2", 100 }, { "12xyz", 12 },
    };
    for (const Case& c : cases) {
        Frame frame;
        frame.borderSides = 7;
        std::vector<std::string> fields(36, "");
        fields[3] = c.field;
        ASSERT_TRUE(layout::parseFrameLine(joined(fields), frame, true));
        EXPECT_EQ(frame.borderSides, c.expected) << c.field;
    }
    Frame frame;
    frame.wrapWidth = 5;
    frame.left = 9;
    std::vector<std::string> fields(36, "");
    fields[25] = "40000";
    fields[7] = "3000000000";
    layout::parseFrameLine(joined(fields), frame, false);
    EXPECT_EQ(frame.wrapWidth, 5);
    EXPECT_EQ(frame.left, 9);
}

TEST(FrameLine, TheWholeLineCheckRefusesOtherFieldCounts)
{
    Frame frame = layout::createdFrame("a", "b", 1, 1, 0, 0, 5, 5);
    const Frame before = frame;
    EXPECT_FALSE(layout::parseFrameLine(base::Text(34, '|'), frame, true));
    EXPECT_FALSE(layout::parseFrameLine(base::Text(36, '|'), frame, true));
    EXPECT_EQ(frame, before);
    // Without the check, a short line sets what it has.
    EXPECT_TRUE(layout::parseFrameLine("9:9|x", frame, false));
    EXPECT_EQ(frame.key, "9:9");
    EXPECT_EQ(frame.name, "x");
    EXPECT_EQ(frame.caption, "b");
}

TEST(FrameList, KeysLookupsAndDeletion)
{
    EXPECT_EQ(layout::makeFrameKey(3, 12), "3:12");
    layout::FrameList frames = { layout::createdFrame("a", "", 1, 1, 0, 0, 1, 1), layout::createdFrame("b", "", 1, 2, 0, 0, 1, 1),
        layout::createdFrame("c", "", 1, 1, 0, 0, 1, 1) };
    EXPECT_EQ(layout::findFrame(frames, "1:1"), 1);
    EXPECT_EQ(layout::findFrame(frames, "1:3"), 0);
    EXPECT_EQ(layout::findFrame({}, "1:1"), 0);
    layout::deleteFrame(frames, 2);
    ASSERT_EQ(frames.size(), 2u);
    EXPECT_EQ(frames[1].name, "c");
    EXPECT_EQ(frames[1].key, "1:1");
    layout::deleteFrame(frames, 1);
    EXPECT_EQ(layout::findFrame(frames, "1:1"), 1);
    layout::deleteFrame(frames, 1);
    EXPECT_TRUE(frames.empty());
    EXPECT_EQ(layout::pageOfKey("7:30"), 7);
    EXPECT_EQ(layout::numberOfKey("7:30"), 30);
    EXPECT_EQ(layout::pageOfKey("730"), 0);
    // Page 1's prefix is no prefix of page 10's keys.
    EXPECT_FALSE(layout::isOnPage(layout::createdFrame("", "", 10, 1, 0, 0, 1, 1), 1));
}

}
