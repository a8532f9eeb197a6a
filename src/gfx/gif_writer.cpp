#include "gfx/gif_writer.h"

#include <unordered_map>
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

QByteArray lzw(const std::vector<std::uint8_t>& indices)
{
    constexpr int minimumSize = 8;
    constexpr int clear = 1 << minimumSize;
    constexpr int end = clear + 1;
    CodeWriter out;
    std::unordered_map<int, int> table; // (prefix << 8 | byte) -> code
    int next = end + 1;
    int width = minimumSize + 1;
    out.put(clear, width);
    if (indices.empty()) {
        out.put(end, width);
        return out.blocks();
    }
    int prefix = indices[0];
    for (std::size_t i = 1; i < indices.size(); ++i) {
        const int key = prefix << 8 | indices[i];
        const auto found = table.find(key);
        if (found != table.end()) {
            prefix = found->second;
            continue;
        }
        out.put(prefix, width);
        if (next == 4096) {
            out.put(clear, width);
            table.clear();
            next = end + 1;
            width = minimumSize + 1;
        } else {
            table.emplace(key, next);
            if (next == 1 << width)
                ++width;
            ++next;
        }
        prefix = indices[i];
    }
    out.put(prefix, width);
    out.put(end, width);
    return out.blocks();
}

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
    std::vector<QRgb> palette;
    std::unordered_map<QRgb, std::uint8_t> indexOf;
    bool exact = true;
    for (int y = 0; y < image.height() && exact; ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const QRgb c = row[x] & 0xFFFFFF;
            if (indexOf.contains(c))
                continue;
            if (palette.size() == 256) {
                exact = false;
                break;
            }
            indexOf.emplace(c, static_cast<std::uint8_t>(palette.size()));
            palette.push_back(c);
        }
    }
    if (!exact) {
        palette.clear();
        for (int i = 0; i < 256; ++i)
            palette.push_back(qRgb((i >> 5) * 255 / 7, (i >> 2 & 7) * 255 / 7, (i & 3) * 255 / 3) & 0xFFFFFF);
    }
    palette.resize(256, 0);
    std::vector<std::uint8_t> indices;
    indices.reserve(static_cast<std::size_t>(image.width()) * static_cast<std::size_t>(image.height()));
    for (int y = 0; y < image.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const QRgb c = row[x] & 0xFFFFFF;
            indices.push_back(exact ? indexOf.at(c)
                                    : static_cast<std::uint8_t>((qRed(c) >> 5) << 5 | (qGreen(c) >> 5) << 2 | qBlue(c) >> 6));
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
