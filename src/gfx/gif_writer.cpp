#include "gfx/gif_writer.h"

#include <array>
#include <cstdint>
#include <vector>

namespace gfx {

namespace {

// Variable-width LZW codes packed from the low bit, cut into sub-blocks of 255 bytes.
class CodeWriter {
public:
    void put(int code, int width)
    {
        m_bits |= static_cast<unsigned long long>(code) << m_count;
        m_count += width;
        while (m_count >= 8) {
            m_bytes.push_back(static_cast<char>(m_bits & 0xFF));
            m_bits >>= 8;
            m_count -= 8;
        }
    }
    QByteArray blocks()
    {
        if (m_count > 0)
            m_bytes.push_back(static_cast<char>(m_bits & 0xFF));
        QByteArray out;
        for (std::size_t i = 0; i < m_bytes.size(); i += 255) {
            const std::size_t n = std::min<std::size_t>(255, m_bytes.size() - i);
            out.append(static_cast<char>(n));
            out.append(m_bytes.data() + i, static_cast<qsizetype>(n));
        }
        out.append('\0');
        return out;
    }

private:
    std::vector<char> m_bytes;
    unsigned long long m_bits = 0;
    int m_count = 0;
};

// The LZW string table: the code of a prefix code followed by a byte, in an open-addressed
// table of 8192 slots (at most half full with the 4096 codes), small enough to stay in the cache.
class StringTable {
public:
    StringTable() { clear(); }
    void clear() { m_keys.fill(-1); }
    // The slot of the string: the one that holds it, or the free one where it goes.
    std::size_t slotOf(int prefix, int byte) const
    {
        const int key = byte << 12 | prefix;
        std::size_t slot = static_cast<std::uint32_t>(key) * 2654435761u >> 19;
        while (m_keys[slot] >= 0 && m_keys[slot] != key)
            slot = (slot + 1) & (size - 1);
        return slot;
    }
    // The code in a slot, or -1 when it is free.
    int codeAt(std::size_t slot) const { return m_keys[slot] < 0 ? -1 : m_codes[slot]; }
    void add(std::size_t slot, int prefix, int byte, int code)
    {
        m_keys[slot] = byte << 12 | prefix;
        m_codes[slot] = static_cast<std::uint16_t>(code);
    }

private:
    static constexpr std::size_t size = 8192;
    std::array<int, size> m_keys {};
    std::array<std::uint16_t, size> m_codes {};
};

QByteArray lzw(const std::vector<std::uint8_t>& indices)
{
    constexpr int minimumSize = 8;
    constexpr int clear = 1 << minimumSize;
    constexpr int end = clear + 1;
    CodeWriter out;
    StringTable table;
    int next = end + 1;
    int width = minimumSize + 1;
    out.put(clear, width);
    if (indices.empty()) {
        out.put(end, width);
        return out.blocks();
    }
    int prefix = indices[0];
    for (std::size_t i = 1; i < indices.size(); ++i) {
        const int byte = indices[i];
        const std::size_t slot = table.slotOf(prefix, byte);
        if (const int found = table.codeAt(slot); found >= 0) {
            prefix = found;
            continue;
        }
        out.put(prefix, width);
        if (next == 4096) {
            out.put(clear, width);
            table.clear();
            next = end + 1;
            width = minimumSize + 1;
        } else {
            table.add(slot, prefix, byte, next);
            if (next == 1 << width)
                ++width;
            ++next;
        }
        prefix = byte;
    }
    out.put(prefix, width);
    out.put(end, width);
    return out.blocks();
}

// The palette of a picture of at most 256 colours, in the order they first appear, with an
// index for each colour: an open-addressed table of 1024 slots.
class ExactPalette {
public:
    // False once a 257th colour shows.
    bool add(QRgb colour)
    {
        std::size_t at = slotOf(colour);
        for (; m_keys[at] != 0; at = (at + 1) % m_keys.size())
            if (m_keys[at] == key(colour))
                return true;
        if (colours.size() == 256)
            return false;
        m_keys[at] = key(colour);
        m_indices[at] = static_cast<std::uint8_t>(colours.size());
        colours.push_back(colour);
        return true;
    }
    // The index of a colour added before.
    std::uint8_t indexOf(QRgb colour) const
    {
        std::size_t at = slotOf(colour);
        while (m_keys[at] != key(colour))
            at = (at + 1) % m_keys.size();
        return m_indices[at];
    }

    std::vector<QRgb> colours;

private:
    // A colour's 24 bits with a bit above them, so that no key is 0, the mark of a free slot.
    static std::uint32_t key(QRgb colour) { return (colour & 0xFFFFFF) | 0x1000000; }
    std::size_t slotOf(QRgb colour) const { return (key(colour) * 0x9E3779B1u) >> 22; }

    std::array<std::uint32_t, 1024> m_keys {};
    std::array<std::uint8_t, 1024> m_indices {};
};

void putWord(QByteArray& out, int v)
{
    out.append(static_cast<char>(v & 0xFF));
    out.append(static_cast<char>(v >> 8 & 0xFF));
}

}

bool writeGif(const QImage& source, QIODevice& device)
{
    const QImage image = source.convertToFormat(QImage::Format_RGB32);
    if (image.isNull() || image.width() > 65535 || image.height() > 65535)
        return false;
    ExactPalette exact;
    bool fits = true;
    for (int y = 0; y < image.height() && fits; ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width() && fits; ++x)
            fits = exact.add(row[x]);
    }
    std::vector<QRgb> palette;
    if (fits) {
        for (const QRgb c : exact.colours)
            palette.push_back(c & 0xFFFFFF);
    } else {
        for (int i = 0; i < 256; ++i)
            palette.push_back(qRgb((i >> 5) * 255 / 7, (i >> 2 & 7) * 255 / 7, (i & 3) * 255 / 3) & 0xFFFFFF);
    }
    palette.resize(256, 0);
    std::vector<std::uint8_t> indices(static_cast<std::size_t>(image.width()) * static_cast<std::size_t>(image.height()));
    std::uint8_t* index = indices.data();
    for (int y = 0; y < image.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        if (fits) {
            // Neighbours often share a colour: its index is looked up once for the run.
            QRgb last = ~row[0];
            std::uint8_t lastIndex = 0;
            for (int x = 0; x < image.width(); ++x) {
                if (row[x] != last) {
                    last = row[x];
                    lastIndex = exact.indexOf(last);
                }
                *index++ = lastIndex;
            }
        } else {
            for (int x = 0; x < image.width(); ++x) {
                const QRgb c = row[x];
                *index++ = static_cast<std::uint8_t>((qRed(c) >> 5) << 5 | (qGreen(c) >> 5) << 2 | qBlue(c) >> 6);
            }
        }
    }
    QByteArray out("GIF89a");
    putWord(out, image.width());
    putWord(out, image.height());
    out.append(static_cast<char>(0xF7)); // global table of 256 colours
    out.append('\0');
    out.append('\0');
    for (const QRgb c : palette) {
        out.append(static_cast<char>(qRed(c)));
        out.append(static_cast<char>(qGreen(c)));
        out.append(static_cast<char>(qBlue(c)));
    }
    out.append(',');
    putWord(out, 0);
    putWord(out, 0);
    putWord(out, image.width());
    putWord(out, image.height());
    out.append('\0');
    out.append(static_cast<char>(8));
    out.append(lzw(indices));
    out.append(';');
    return device.write(out) == out.size();
}

}
