/*
 * Checks the two stored forms of a layout page, the CR LF page file and the one-line page text
 * joined by bars, against the same five frames. Each form is written, split back into lines and
 * appended to a list under another page number and name. Both forms begin with the number of
 * frames, and a page text whose number disagrees with its frames is refused.
 */
#include "layout/frame_file.h"
#include "layout/frame_line.h"
#include "layout/frame_list.h"
#include "layout/page_files.h"

#include "support/test_output.h"

#include <gtest/gtest.h>

#include <fstream>

#include <fcntl.h>

namespace {

layout::FrameList pagesOneToFour()
{
    layout::FrameList frames;
    for (int page = 1; page <= 4; ++page)
        frames.push_back(layout::createdFrame(base::TextView("p" + std::to_string(page)), "c", page, 1, 0, 0, 10, 10));
    // Lands at index 4, behind the four single frames, so page 2 owns indexes 1 and 4 and its
    // frames are not neighbours in the list.
    frames.push_back(layout::createdFrame("p2", "trois", 2, 3, 5, 6, 7, 8));
    return frames;
}

TEST(PageFiles, APageFileHoldsThePageAsStoredAndLoadsRekeyed)
{
    const auto folder = qaros::test::scratchFolder("layout_page_file");
    const layout::FrameList frames = pagesOneToFour();
    const layout::FrameList page = layout::pageFrames(frames, 2);
    ASSERT_EQ(page.size(), 2u);
    std::ofstream(folder / "page.pao", std::ios::binary) << layout::frameFileBytes(page);
    std::ifstream in(folder / "page.pao", std::ios::binary);
    const std::string bytes { std::istreambuf_iterator<char>(in), {} };
    EXPECT_EQ(base::Text(bytes), "2\r\n" + layout::formatFrameLine(frames[1]) + "\r\n" + layout::formatFrameLine(frames[4]) + "\r\n");
    EXPECT_TRUE(bytes.starts_with("2\r\n2:1|p2|"));

    const auto file = layout::readFrameFileLines(base::FileDescriptor(::open((folder / "page.pao").c_str(), O_RDONLY | O_CLOEXEC)));
    ASSERT_TRUE(file);
    // The page text of the file is the page text of the page.
    EXPECT_EQ(layout::pageTextOfFile(*file), layout::pageText(frames, 2));

    // The page goes in behind the five frames already there: page 2 becomes 5, the frame numbers 1
    // and 3 stay, the name is replaced, caption and height are kept.
    layout::FrameList target = pagesOneToFour();
    layout::appendFileFrames(target, *file, 5, "--------");
    ASSERT_EQ(target.size(), 7u);
    EXPECT_EQ(target[5].key, "5:1");
    EXPECT_EQ(target[6].key, "5:3");
    EXPECT_EQ(target[6].name, "--------");
    EXPECT_EQ(target[6].caption, "trois");
    EXPECT_EQ(target[6].height, 8);
}

TEST(PageFiles, PageTextsAreCheckedBeforeTheyAreAdded)
{
    const layout::FrameList frames = pagesOneToFour();
    const base::Text text = layout::pageText(frames, 2);
    EXPECT_EQ(text, "2|" + layout::formatFrameLine(frames[1]) + "|" + layout::formatFrameLine(frames[4]));
    // A page without frames still gives a text, the bare count 0, which splitPageText refuses
    // below.
    EXPECT_EQ(layout::pageText(frames, 9), "0");
    const auto split = layout::splitPageText(text);
    ASSERT_TRUE(split);
    layout::FrameList target;
    layout::appendTextFrames(target, *split, 1, "B");
    ASSERT_EQ(target.size(), 2u);
    EXPECT_EQ(target[1].key, "1:3");
    EXPECT_EQ(target[1].name, "B");

    EXPECT_FALSE(layout::splitPageText("0"));
    EXPECT_FALSE(layout::splitPageText("3|" + layout::formatFrameLine(frames[0]) + "|" + layout::formatFrameLine(frames[1])));
    layout::Frame barred = frames[0];
    // The bar is also the separator, so one inside a text breaks the line into more fields than a
    // frame has.
    barred.text = base::Text("a|b");
    EXPECT_FALSE(layout::splitPageText("1|" + layout::formatFrameLine(barred)));
}

}
