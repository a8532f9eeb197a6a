/*
 * Builds the bytes of an animated GIF in one string. encodeGif writes the header and colour table,
 * then turns each frame into palette indices with nearestIndex, packs them with compressIndices
 * and cuts the result into length-prefixed blocks. The compressor passes codes of growing width to
 * BitWriter, which joins them into bytes. Table size, code size and the meaning of entry 0 must
 * agree across these steps.
 */
#include "gif_writer.h"

#include <array>
#include <cstdint>

namespace pictures {

namespace {

void putWord(std::string& out, int value)
{
    out += static_cast<char>(value & 0xFF);
    out += static_cast<char>((value >> 8) & 0xFF);
}

class BitWriter {
public:
    void write(int code, int size)
    {
        // Codes fill each byte from its lowest bit, and at most 7 bits wait between calls. Codes
        // 4, 1 and 6 of 3 bits each make 0x18C: byte 0x8C goes out and one bit stays.
        m_bits |= static_cast<std::uint32_t>(code) << m_count;
        m_count += size;
        while (m_count >= 8) {
            m_bytes += static_cast<char>(m_bits & 0xFF);
            m_bits >>= 8;
            m_count -= 8;
        }
    }
    std::string finish()
    {
        if (m_count > 0)
            m_bytes += static_cast<char>(m_bits & 0xFF);
        return m_bytes;
    }

private:
    std::uint32_t m_bits = 0;
    int m_count = 0;
    std::string m_bytes;
};

std::string compressIndices(const std::vector<std::uint8_t>& pixels, int minCodeSize)
{
    const int clearCode = 1 << minCodeSize;
    // next[code][value] is the code of that string with one more pixel. 0 means none yet, which no
    // entry can be, as new codes start at clearCode + 2.
    std::vector<std::array<std::uint16_t, 256>> next(4096);
    BitWriter bits;
    int codeSize = minCodeSize + 1;
    int maxCode = clearCode + 1;
    auto restart = [&] {
        for (auto& node : next)
            node.fill(0);
        codeSize = minCodeSize + 1;
        maxCode = clearCode + 1;
    };
    bits.write(clearCode, codeSize);
    int current = -1;
    for (const auto value : pixels) {
        if (current < 0) {
            current = value;
        } else if (next[current][value]) {
            current = next[current][value];
        } else {
            bits.write(current, codeSize);
            next[current][value] = static_cast<std::uint16_t>(++maxCode);
            // The width grows when the newest code no longer fits: with minCodeSize 2, codes 6 and
            // 7 keep 3 bits and code 8 brings 4.
            if (maxCode >= (1 << codeSize))
                ++codeSize;
            // GIF codes stop at 12 bits, so the table starts afresh; the clear code must go out
            // before restart() narrows the width.
            if (maxCode == 4095) {
                bits.write(clearCode, codeSize);
                restart();
            }
            current = value;
        }
    }
    if (current >= 0)
        bits.write(current, codeSize);
    bits.write(clearCode, codeSize);
    bits.write(clearCode + 1, minCodeSize + 1);
    return bits.finish();
}

std::uint8_t nearestIndex(QRgb pixel, const GifPalette& palette)
{
    if (palette.transparent && qAlpha(pixel) < 128)
        return 0;
    // Opaque pixels skip entry 0 of a transparent palette, or they would vanish.
    int best = palette.transparent ? 1 : 0;
    int bestDistance = 1 << 30;
    for (int i = best; i < static_cast<int>(palette.colours.size()); ++i) {
        const auto& c = palette.colours[i];
        const int dr = c.red() - qRed(pixel), dg = c.green() - qGreen(pixel), db = c.blue() - qBlue(pixel);
        const int distance = dr * dr + dg * dg + db * db;
        if (distance < bestDistance) {
            bestDistance = distance;
            best = i;
        }
    }
    return static_cast<std::uint8_t>(best);
}

}

std::string encodeGif(const std::vector<QImage>& frames, const GifPalette& palette, int delay)
{
    if (frames.empty())
        return {};
    const int width = frames.front().width(), height = frames.front().height();
    int tableBits = 1;
    while ((1 << tableBits) < static_cast<int>(palette.colours.size()))
        ++tableBits;
    // GIF wants at least 2 here, even for a two-colour table.
    const int minCodeSize = tableBits < 2 ? 2 : tableBits;

    std::string out = "GIF89a";
    putWord(out, width);
    putWord(out, height);
    out += static_cast<char>(0xF0 | (tableBits - 1));
    out += '\0';
    out += '\0';
    for (int i = 0; i < (1 << tableBits); ++i) {
        const QColor c = i < static_cast<int>(palette.colours.size()) ? palette.colours[i] : QColor(Qt::black);
        out += static_cast<char>(c.red());
        out += static_cast<char>(c.green());
        out += static_cast<char>(c.blue());
    }
    // The length is given because the literal holds zero bytes, where the plain constructor would
    // stop.
    out += std::string("\x21\xFF\x0BNETSCAPE2.0\x03\x01\x00\x00\x00", 19);

    for (const auto& frame : frames) {
        const QImage image = frame.convertToFormat(QImage::Format_ARGB32);
        out += std::string("\x21\xF9\x04", 3);
        // Disposal 2 clears each frame before the next, so moving parts leave no trail on a
        // transparent ground.
        out += static_cast<char>((2 << 2) | (palette.transparent ? 1 : 0));
        putWord(out, delay);
        out += '\0';
        out += '\0';
        out += '\x2C';
        putWord(out, 0);
        putWord(out, 0);
        putWord(out, width);
        putWord(out, height);
        out += '\0';
        std::vector<std::uint8_t> pixels;
        pixels.reserve(static_cast<std::size_t>(width) * height);
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
                pixels.push_back(nearestIndex(image.pixel(x, y), palette));
        out += static_cast<char>(minCodeSize);
        const auto data = compressIndices(pixels, minCodeSize);
        // 600 bytes become blocks of 255, 255 and 90; the zero after the loop ends the data.
        for (std::size_t at = 0; at < data.size(); at += 255) {
            const auto size = std::min<std::size_t>(255, data.size() - at);
            out += static_cast<char>(size);
            out.append(data, at, size);
        }
        out += '\0';
    }
    out += '\x3B';
    return out;
}

}
