/*
 * Runs one IMAGEDX statement on pixel buffers that are fetched from the host and persist between
 * statements. Selectors 0, 1 and 2 name buffer 1, its copy and buffer 2, whereas buffer numbers 0
 * and 1 name the two buffers themselves. A script captures a picture into a buffer, changes the
 * arrays and writes them back, so edits stay in the arrays until a write-back option runs. The
 * whole-buffer passes do not check their input, so the methods here test that buffers are held and
 * bring operands into range first.
 */
#include "runwindow/statements/images/imagedx_statement.h"

#include "base/number_text.h"
#include "runwindow/statements/images/buffer_passes.h"
#include "runwindow/statements/surfaces/pixel_buffers.h"
#include "runwindow/statements/surfaces/picture_frames.h"
#include "runwindow/statements/sheet_protocol.h"
#include "runwindow/statements/statement_io.h"

#include "forms/picture_box.h"

#include <algorithm>
#include <cmath>

namespace runwindow {

namespace {

// Aggregate filled in declaration order by execImageDx; it holds references only, so nothing of
// the statement itself lasts beyond the call.
struct ImageDx {
    StatementIo& io;
    StatementHost& host;
    PixelBuffers& buffers;

    std::optional<std::vector<double>> operands(int count) { return io.numbers(count, true); }

    // Reads one operand and drops its fraction before the range is applied, so 1.9 counts as 1.
    // Empty means that no number could be read, and callers then do nothing.
    std::optional<int> single(int high)
    {
        const auto n = io.number();
        if (!n)
            return std::nullopt;
        return kiv::wholeInRange(std::trunc(*n), 0, high);
    }

    // The pixel of selector s at (x, y), held to the buffer's edges; null when the buffer is not held.
    std::uint8_t* pixel(int s, double x, double y)
    {
        PixelBuffer& b = buffers.bySelector(s);
        // An empty array must be refused here, since the range from 1 to its width would contain
        // no valid column.
        if (!b.held || b.pixels.width == 0 || b.pixels.height == 0)
            return nullptr;
        gfx::PixelArray& a = buffers.array(s);
        const int px = kiv::wholeInRange(x, 1, a.width), py = kiv::wholeInRange(y, 1, a.height);
        // The pointer is to the pixel's blue byte, so callers find green at p[1] and red at p[2].
        return &a.at(1, px, py);
    }

    static void setRgb(std::uint8_t* p, int r, int g, int b)
    {
        p[2] = static_cast<std::uint8_t>(r);
        p[1] = static_cast<std::uint8_t>(g);
        p[0] = static_cast<std::uint8_t>(b);
    }

    static void setColour(std::uint8_t* p, double colour)
    {
        // Colour 197121 is 1 + 256 × 2 + 65536 × 3, giving red 1, green 2 and blue 3.
        const std::int32_t c = toInt32(colour);
        setRgb(p, c & 255, (c / 256) & 255, (c / 65536) & 255);
    }

    // Option A. Takes a buffer number and a picture number, and stores 1 once the capture call has
    // returned.
    void capture()
    {
        const auto v = operands(2);
        if (!v)
            return;
        const int n = kiv::wholeInRange((*v)[0], 0, 1);
        PixelBuffer& b = buffers.byNumber(n);
        // A buffer that is already held gives up its earlier contents before it takes the new
        // picture.
        if (b.held)
            b.release();
        b.capture(pictureTarget(host, kiv::wholeInRange((*v)[1], 0, 25)), n == 0);
        io.storeNumber(1);
    }

    // Option M. Points a held buffer at another picture without copying pixels. It succeeds only
    // when that picture's surface has the buffer's exact size; on a mismatch the old link stays
    // and the script gets 0.
    void bind()
    {
        const auto v = operands(2);
        if (!v)
            return;
        PixelBuffer& b = buffers.byNumber(kiv::wholeInRange((*v)[0], 0, 1));
        forms::PictureBox* target = pictureTarget(host, kiv::wholeInRange((*v)[1], 0, 25));
        if (!b.held) {
            io.storeNumber(0);
            return;
        }
        // Already linked to this picture: the answer is 1 with no size comparison.
        if (b.bitmap == target) {
            io.storeNumber(1);
            return;
        }
        const bool sameSize = target->surface().width() == b.pixels.width && target->surface().height() == b.pixels.height;
        if (sameSize)
            b.bitmap = target;
        io.storeNumber(sameSize ? 1 : 0);
    }

    // The result refers to the live arrays, so whatever a pass writes through it changes the
    // buffers directly. The copy belongs to buffer 1.
    BufferArrays arrays() { return { buffers.first.pixels, buffers.first.copy, buffers.second.pixels }; }

    // Buffer 1 held and, when the pass needs it, buffer 2 held at buffer 1's size.
    bool canCombine(bool needsSecond) const
    {
        const PixelBuffer& a = buffers.first;
        const PixelBuffer& b = buffers.second;
        if (!a.held)
            return false;
        // With buffer 1 at 640 by 480, a pass using buffer 2 is refused unless that is held at 640
        // by 480 too; the passes index both arrays with the same offsets.
        return !needsSecond || (b.held && b.width() == a.width() && b.height() == a.height());
    }

    void combine()
    {
        const auto kind = single(14);
        if (kind && canCombine(combineNeedsSecond(*kind)))
            combineBuffers(arrays(), *kind);
    }

    void levels()
    {
        const auto v = operands(4);
        if (!v)
            return;
        const int s = kiv::wholeInRange((*v)[0], 0, 2), kind = kiv::wholeInRange((*v)[1], 0, 2);
        // The upper limit depends on kind: stepping accepts up to 10, ceiling and floor up to 255.
        // The lower limit of 2 also keeps the stepping division away from zero.
        const int level = kiv::wholeInRange((*v)[3], 2, kind == 0 ? 10 : 255);
        if (buffers.bySelector(s).held)
            applyChannelLevels(buffers.array(s), kind, kiv::wholeInRange((*v)[2], 0, 3), level);
    }

    // P with two keys, U with one on the next odd row.
    void keyed(bool oneKey)
    {
        const auto v = operands(oneKey ? 2 : 3);
        if (!v)
            return;
        const int kind = kiv::wholeInRange((*v)[0], 0, 13);
        const std::int32_t keyA = toInt32((*v)[1]), keyB = oneKey ? keyA : toInt32((*v)[2]);
        // Setting the lowest bit turns row 4 into 5 and leaves 5 as it is; the highest, 13, is
        // already odd, so the result stays within 0 to 13. With one key, keyB repeats keyA.
        if (canCombine(keyedNeedsSecond(kind)))
            keyedTransfer(arrays(), oneKey ? kind | 1 : kind, keyA, keyB);
    }

    void means()
    {
        const auto s = single(2);
        if (!s)
            return;
        // Starts at zero so that a buffer that is not held still answers with three numbers.
        std::array<double, 3> result {};
        if (buffers.bySelector(*s).held)
            result = channelMeans(buffers.array(*s));
        // Results go out as red, green, blue, and a failed store stops the ones after it.
        if (io.storeNumber(result[0]) && io.storeNumber(result[1]))
            io.storeNumber(result[2]);
    }

    // Each option reads its own operands. When they cannot be read, the case ends without touching
    // a buffer or storing an answer.
    void run(char option)
    {
        switch (option) {
        case 'A': capture(); return;
        case 'B':
            if (const auto n = single(1)) {
                const PixelBuffer& b = buffers.byNumber(*n);
                if (io.storeNumber(b.width()))
                    io.storeNumber(b.height());
            }
            return;
        case 'C':
            if (const auto n = single(1))
                io.storeNumber(buffers.byNumber(*n).held ? 1 : 0);
            return;
        case 'D':
            if (const auto n = single(1); n && buffers.byNumber(*n).held)
                buffers.byNumber(*n).release();
            return;
        case 'E':
            // Writes back buffer 1's working pixels, not its copy; option N can choose the copy or
            // buffer 2.
            if (buffers.first.held)
                buffers.first.writeBack(buffers.first.pixels);
            return;
        case 'F':
            if (const auto v = operands(3)) {
                // Positions outside the picture are moved to the nearest edge, so a zero answer
                // for all three channels means either a black pixel or a buffer that is not held.
                const std::uint8_t* p = pixel(kiv::wholeInRange((*v)[0], 0, 2), (*v)[1], (*v)[2]);
                if (io.storeNumber(p ? p[2] : 0) && io.storeNumber(p ? p[1] : 0))
                    io.storeNumber(p ? p[0] : 0);
            }
            return;
        case 'G':
            if (const auto v = operands(6))
                if (std::uint8_t* p = pixel(kiv::wholeInRange((*v)[0], 0, 2), (*v)[1], (*v)[2]))
                    setRgb(p, kiv::wholeInRange((*v)[3], 0, 255), kiv::wholeInRange((*v)[4], 0, 255), kiv::wholeInRange((*v)[5], 0, 255));
            return;
        case 'H':
            if (const auto v = operands(3)) {
                const std::uint8_t* p = pixel(kiv::wholeInRange((*v)[0], 0, 2), (*v)[1], (*v)[2]);
                io.storeNumber(p ? p[2] + 256.0 * p[1] + 65536.0 * p[0] : 0);
            }
            return;
        case 'I':
            if (const auto v = operands(4))
                if (std::uint8_t* p = pixel(kiv::wholeInRange((*v)[0], 0, 2), (*v)[1], (*v)[2]))
                    setColour(p, (*v)[3]);
            return;
        case 'J':
            if (const auto v = operands(2)) {
                const int s = kiv::wholeInRange((*v)[0], 0, 2);
                if (!buffers.bySelector(s).held)
                    return;
                gfx::PixelArray& a = buffers.array(s);
                // Visits whole pixels only and changes three of their four bytes, so the fourth
                // keeps its value.
                for (std::size_t i = 0; i + 3 < a.bytes.size(); i += 4)
                    setColour(&a.bytes[i], (*v)[1]);
            }
            return;
        case 'K': combine(); return;
        case 'L': levels(); return;
        case 'M': bind(); return;
        case 'N':
            if (const auto v = operands(2)) {
                const int s = kiv::wholeInRange((*v)[0], 0, 2);
                const PixelBuffer& b = buffers.bySelector(s);
                if (!b.held)
                    return;
                // Operand 1 sends the chosen array to the picture; 0 goes the other way and
                // refreshes that array, discarding its edits.
                if (kiv::wholeInRange((*v)[1], 0, 1) == 1)
                    b.writeBack(buffers.array(s));
                else
                    b.reload(buffers.array(s));
            }
            return;
        case 'O':
            if (const auto v = operands(2)) {
                const PixelBuffer& b = buffers.byNumber(kiv::wholeInRange((*v)[0], 0, 1));
                // The held test comes first, so a released buffer answers 0 without its picture
                // link being compared.
                io.storeNumber(b.held && b.bitmap == pictureTarget(host, kiv::wholeInRange((*v)[1], 0, 25)) ? 1 : 0);
            }
            return;
        case 'P': keyed(false); return;
        case 'Q':
            if (const auto v = operands(3)) {
                const int s = kiv::wholeInRange((*v)[0], 0, 2);
                if (buffers.bySelector(s).held)
                    replaceColour(buffers.array(s), toInt32((*v)[1]), toInt32((*v)[2]));
            }
            return;
        case 'R':
            if (const auto v = operands(6)) {
                const int s = kiv::wholeInRange((*v)[0], 0, 2);
                // Coordinates start at 1 here because fillRectangle checks only the right and
                // bottom edges itself.
                auto side = [&](std::size_t k) { return kiv::wholeInRange((*v)[k], 1, 65535); };
                if (buffers.bySelector(s).held)
                    fillRectangle(buffers.array(s), side(1), side(2), side(3), side(4), toInt32((*v)[5]));
            }
            return;
        case 'S': means(); return;
        case 'T':
            if (const auto v = io.numbers(3, false)) {
                // Selector and channel are truncated by hand, while the amount is passed on with
                // its fraction, so a shift of 0.5 percent is possible.
                const int s = kiv::wholeInRange(std::trunc((*v)[0]), 0, 2);
                if (buffers.bySelector(s).held)
                    shiftChannel(buffers.array(s), kiv::wholeInRange(std::trunc((*v)[1]), 0, 2), (*v)[2]);
            }
            return;
        case 'U': keyed(true); return;
        default: return;
        }
    }
};

}

void execImageDx(StatementIo& io, StatementHost& host)
{
    // The temporary lives until run returns; changes last because the buffers belong to the host's
    // side and are only referenced here.
    ImageDx { io, host, pixelBuffers(host) }.run(io.option());
}

}
