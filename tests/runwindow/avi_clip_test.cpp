// AVI clips made by ffmpeg, and run-length coded ones written here, decoded by the reader and by
// ffmpeg: both give the same pixels, frame by frame.

#include "runwindow/clips/avi_clip.h"
#include "support/file_bytes.h"

#include "support/test_output.h"

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <gtest/gtest.h>

namespace {

using runwindow::AviClip;

bool haveFfmpeg() { return std::system("ffmpeg -version > /dev/null 2>&1") == 0; }

// ffmpeg's own decoding of a clip: the frames as B, G, R, A bytes.
std::string ffmpegFrames(const std::filesystem::path& clip, const std::filesystem::path& out)
{
    const std::string command = "ffmpeg -loglevel error -y -i '" + clip.string() + "' -f rawvideo -pix_fmt bgra '" + out.string() + "'";
    return std::system(command.c_str()) == 0 ? fileBytes(out) : std::string();
}

std::string framesOf(const AviClip& clip)
{
    std::string out;
    for (const auto& frame : clip.frames)
        out.append(reinterpret_cast<const char*>(frame.data()), frame.size() * 4);
    return out;
}

void put32(std::string& s, std::uint32_t v)
{
    for (int i = 0; i < 4; ++i)
        s += char(v >> (8 * i) & 0xFF);
}
void put16(std::string& s, std::uint16_t v) { s += char(v & 0xFF), s += char(v >> 8); }
std::string chunk(std::string_view id, const std::string& body)
{
    std::string s(id);
    put32(s, std::uint32_t(body.size()));
    s += body;
    if (body.size() % 2)
        s += '\0';
    return s;
}
std::string list(std::string_view type, const std::string& body) { return chunk("LIST", std::string(type) + body); }

// A 6 by 4 clip of RLE8 frames over a palette of four colours.
std::string rleClip(const std::vector<std::string>& frames)
{
    const int width = 6, height = 4;
    std::string avih;
    for (std::uint32_t v : { 100000u, 0u, 0u, 0x10u, std::uint32_t(frames.size()), 0u, 1u, 0u, std::uint32_t(width), std::uint32_t(height), 0u, 0u, 0u, 0u })
        put32(avih, v);
    std::string strh = "vidsmrle";
    for (std::uint32_t v : { 0u, 0u, 0u, 1u, 10u, 0u, std::uint32_t(frames.size()), 0u, 0xFFFFFFFFu, 0u })
        put32(strh, v);
    put16(strh, 0), put16(strh, 0), put16(strh, width), put16(strh, height);
    std::string strf;
    put32(strf, 40), put32(strf, width), put32(strf, height), put16(strf, 1), put16(strf, 8), put32(strf, 1), put32(strf, 0);
    put32(strf, 0), put32(strf, 0), put32(strf, 4), put32(strf, 0);
    for (std::uint32_t colour : { 0x000000u, 0xFF0000u, 0x00FF00u, 0x0000FFu })
        put32(strf, colour);
    std::string movi;
    for (const std::string& f : frames)
        movi += chunk("00dc", f);
    const std::string body = "AVI " + list("hdrl", chunk("avih", avih) + list("strl", chunk("strh", strh) + chunk("strf", strf))) + list("movi", movi);
    return chunk("RIFF", body);
}

std::string bytes(std::initializer_list<int> values)
{
    std::string s;
    for (int v : values)
        s += char(v);
    return s;
}

TEST(AviClip, UncompressedClipsMadeByFfmpegDecodeAsFfmpegDecodesThem)
{
    if (!haveFfmpeg())
        GTEST_SKIP() << "ffmpeg is not installed";
    const auto folder = qaros::test::scratchFolder("avi_clip_raw");
    for (const char* format : { "bgr24", "pal8", "rgb555le", "bgra" }) {
        SCOPED_TRACE(format);
        const auto clip = folder / (std::string(format) + ".avi");
        const std::string command = "ffmpeg -loglevel error -y -f lavfi -i testsrc=size=30x22:rate=10 -frames:v 3 -c:v rawvideo -pix_fmt "
            + std::string(format) + " '" + clip.string() + "'";
        ASSERT_EQ(std::system(command.c_str()), 0);
        const auto read = runwindow::readAviClipFile(clip);
        ASSERT_TRUE(read);
        EXPECT_EQ(read->width, 30);
        EXPECT_EQ(read->height, 22);
        EXPECT_EQ(read->microsecondsPerFrame, 100000);
        ASSERT_EQ(read->frames.size(), 3u);
        const std::string expected = ffmpegFrames(clip, folder / "frames.raw");
        ASSERT_EQ(expected.size(), 3u * 30 * 22 * 4);
        std::string ours = framesOf(*read);
        // ffmpeg leaves the alpha of formats without one at 255 as well, except pal8's palette.
        for (std::size_t i = 3; i < expected.size(); i += 4)
            ours[i] = expected[i];
        EXPECT_EQ(ours, expected);
        EXPECT_NE(framesOf(*read).substr(0, 30 * 22 * 4), framesOf(*read).substr(30 * 22 * 4, 30 * 22 * 4));
    }
}

TEST(AviClip, RunLengthFramesDrawOverThePreviousOneAsFfmpegDrawsThem)
{
    if (!haveFfmpeg())
        GTEST_SKIP() << "ffmpeg is not installed";
    // A key frame of runs and an absolute run, then a frame that moves and paints two pixels.
    const std::string key = bytes({ 6, 1, 0, 0, 3, 2, 3, 3, 0, 0, 0, 3, 1, 2, 3, 0, 3, 0, 0, 0, 6, 0, 0, 1 });
    const std::string delta = bytes({ 0, 2, 2, 1, 2, 3, 0, 1 });
    const auto folder = qaros::test::scratchFolder("avi_clip_rle");
    const auto file = folder / "rle.avi";
    std::ofstream(file, std::ios::binary) << rleClip({ key, delta });
    const auto read = runwindow::readAviClipFile(file);
    ASSERT_TRUE(read);
    ASSERT_EQ(read->frames.size(), 2u);
    EXPECT_EQ(read->frames[0][3 * 6 + 0], 0xFFFF0000u); // the bottom row is drawn first
    EXPECT_EQ(read->frames[1][2 * 6 + 2], 0xFF0000FFu);
    const std::string expected = ffmpegFrames(file, folder / "frames.raw");
    std::string ours = framesOf(*read);
    ASSERT_EQ(ours.size(), expected.size());
    for (std::size_t i = 3; i < expected.size(); i += 4)
        ours[i] = expected[i];
    EXPECT_EQ(ours, expected);
}

TEST(AviClip, CutAndWrongFilesAreRefusedOrKeepTheirWholeFrames)
{
    const std::string key = bytes({ 6, 1, 0, 0, 6, 2, 0, 0, 6, 3, 0, 0, 6, 1, 0, 1 });
    const std::string whole = rleClip({ key, bytes({ 0, 2, 200, 200, 4, 2, 0, 1 }) });
    EXPECT_TRUE(runwindow::readAviClip(whole));
    // Any cut of the file reads without fault; a cut inside the headers is refused, one inside
    // the second frame keeps the first.
    for (std::size_t n = 0; n < whole.size(); ++n)
        runwindow::readAviClip(std::string_view(whole).substr(0, n));
    const auto cut = runwindow::readAviClip(whole.substr(0, whole.size() - 4));
    ASSERT_TRUE(cut);
    EXPECT_EQ(cut->frames.size(), 1u);
    EXPECT_FALSE(runwindow::readAviClip(whole.substr(0, 100)));
    EXPECT_FALSE(runwindow::readAviClip("RIFF\4\0\0\0WAVE"));
    EXPECT_FALSE(runwindow::readAviClip(""));
}

}
