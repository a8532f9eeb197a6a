// Draws the icon sheets of the shared image lists: small.png (120 icons of
// 16 px, 12 a row) and large.png (150 icons of 32 px, 15 a row), and tray.png.
// Icon n (1-based) is picture (n - 1) % 30 in colour (n - 1) / 30; windows take
// the icons by number, so an icon never moves once shipped.
//
// The sheets are read at every start: their rows are stored unfiltered, which
// makes them smaller and quicker to read than adaptive filtering does.
//
// Build and run from this folder:
//   g++ -std=c++20 -fPIC draw_icons.cpp $(pkg-config --cflags --libs Qt6Gui zlib) -o /tmp/draw_icons
//   QT_QPA_PLATFORM=offscreen /tmp/draw_icons .

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QString>

#include <zlib.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <functional>
#include <string>

namespace {

// Splits a 0-based icon index two ways: the remainder picks the picture, the quotient the palette.
// It is also the length of the pictures array, so changing it renumbers the icons from the second
// colour set on.
constexpr int pictureCount = 30;

// Colour sets: body, dark outline, light accent.
struct Palette {
    QColor body, line, accent;
};

// Indexed by icon index / pictureCount, so five sets allow at most 150 icons a sheet. The 120
// small icons reach only the first four; the violet set appears in the large sheet alone.
// Reordering the sets recolours icons that windows already take by number.
const std::array<Palette, 5> palettes {{
    { QColor(0x4A, 0x8F, 0xD8), QColor(0x1F, 0x4E, 0x86), QColor(0xD9, 0xE9, 0xFA) },
    { QColor(0xF0, 0xB4, 0x3C), QColor(0x8C, 0x5E, 0x0A), QColor(0xFD, 0xEF, 0xC8) },
    { QColor(0x5C, 0xB8, 0x5C), QColor(0x2A, 0x6B, 0x2A), QColor(0xDC, 0xF2, 0xDC) },
    { QColor(0xD9, 0x53, 0x4F), QColor(0x80, 0x1E, 0x1B), QColor(0xF9, 0xDC, 0xDB) },
    { QColor(0x8E, 0x6C, 0xC4), QColor(0x4B, 0x30, 0x78), QColor(0xEC, 0xE4, 0xF8) },
}};

using Picture = std::function<void(QPainter&, const Palette&)>;

// Every picture is drawn on a 32 x 32 grid.
QPen outline(const Palette& p, qreal width = 1.6) { return QPen(p.line, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin); }

// Draws one arrow pointing right around the origin and lets the painter turn it, so the four arrow
// pictures share one shape. The y axis points down, so positive angles turn clockwise: 90 points
// down and -90 up.
void arrow(QPainter& g, const Palette& p, qreal angle)
{
    g.save();
    g.translate(16, 16);
    g.rotate(angle);
    QPainterPath path;
    path.moveTo(-11, -4); path.lineTo(2, -4); path.lineTo(2, -10); path.lineTo(12, 0);
    path.lineTo(2, 10); path.lineTo(2, 4); path.lineTo(-11, 4); path.closeSubpath();
    g.setPen(outline(p)); g.setBrush(p.body); g.drawPath(path);
    g.restore();
}

// The position in this array is part of the icon's number, so inserting or swapping entries
// changes what windows show. An entry left out would be an empty function, which throws when
// drawSheet calls it. Pictures may leave any pen or brush behind, because drawSheet restores the
// painter after each one.
const std::array<Picture, pictureCount> pictures {{
    [](QPainter& g, const Palette& p) { // folder
        g.setPen(outline(p)); g.setBrush(p.body);
        QPainterPath path; path.moveTo(3, 8); path.lineTo(12, 8); path.lineTo(15, 11); path.lineTo(29, 11);
        path.lineTo(29, 26); path.lineTo(3, 26); path.closeSubpath(); g.drawPath(path);
        // The front panel covers the folder's lower part, so only the tab and a strip above y = 14
        // keep the body colour.
        g.setBrush(p.accent); g.drawRect(QRectF(3, 14, 26, 12));
    },
    [](QPainter& g, const Palette& p) { // document
        g.setPen(outline(p)); g.setBrush(Qt::white);
        QPainterPath path; path.moveTo(7, 3); path.lineTo(20, 3); path.lineTo(26, 9); path.lineTo(26, 29);
        path.lineTo(7, 29); path.closeSubpath(); g.drawPath(path);
        g.setPen(QPen(p.body, 2)); for (int y = 12; y <= 24; y += 4) g.drawLine(11, y, 22, y);
    },
    [](QPainter& g, const Palette& p) { // disk
        g.setPen(outline(p)); g.setBrush(p.body); g.drawRoundedRect(QRectF(4, 4, 24, 24), 2, 2);
        g.setBrush(p.accent); g.drawRect(QRectF(9, 4, 14, 9)); g.setBrush(Qt::white); g.drawRect(QRectF(8, 18, 16, 10));
    },
    [](QPainter& g, const Palette& p) { // gear
        g.setPen(outline(p)); g.setBrush(p.body);
        QPainterPath path;
        for (int i = 0; i < 16; ++i) {
            // Sixteen points 22.5 degrees apart alternate between radius 13 and 9.5, which gives
            // eight pointed teeth.
            const qreal a = i * M_PI / 8, r = (i % 2 == 0) ? 13 : 9.5;
            const QPointF pt(16 + r * std::cos(a), 16 + r * std::sin(a));
            i == 0 ? path.moveTo(pt) : path.lineTo(pt);
        }
        path.closeSubpath(); g.drawPath(path); g.setBrush(p.accent); g.drawEllipse(QPointF(16, 16), 4, 4);
    },
    [](QPainter& g, const Palette& p) { // star
        QPainterPath path;
        for (int i = 0; i < 10; ++i) {
            // Starting at -90 degrees puts the first tip straight up, at (16, 3). The centre is at
            // y = 17 because the lower tips only reach about y = 28.3, so the star would look too
            // high around 16.
            const qreal a = -M_PI / 2 + i * M_PI / 5, r = (i % 2 == 0) ? 14 : 6;
            const QPointF pt(16 + r * std::cos(a), 17 + r * std::sin(a));
            i == 0 ? path.moveTo(pt) : path.lineTo(pt);
        }
        path.closeSubpath(); g.setPen(outline(p)); g.setBrush(p.body); g.drawPath(path);
    },
    [](QPainter& g, const Palette& p) { // heart
        // The curves after the notch at (16, 10) mirror the first two about x = 16, and the last
        // one ends at the starting point, so the path needs no closing line.
        QPainterPath path; path.moveTo(16, 28); path.cubicTo(2, 18, 3, 5, 11, 5); path.cubicTo(14, 5, 16, 8, 16, 10);
        path.cubicTo(16, 8, 18, 5, 21, 5); path.cubicTo(29, 5, 30, 18, 16, 28);
        g.setPen(outline(p)); g.setBrush(p.body); g.drawPath(path);
    },
    [](QPainter& g, const Palette& p) { // music note
        g.setPen(outline(p, 2.2)); g.drawLine(QPointF(12, 24), QPointF(12, 6)); g.drawLine(QPointF(24, 21), QPointF(24, 4));
        // The note heads come after the stems so that they cover the stems' lower ends.
        g.drawLine(QPointF(12, 6), QPointF(24, 4)); g.setBrush(p.body); g.setPen(outline(p));
        g.drawEllipse(QPointF(9, 24), 4, 3.2); g.drawEllipse(QPointF(21, 21), 4, 3.2);
    },
    [](QPainter& g, const Palette& p) { // picture
        g.setPen(outline(p)); g.setBrush(p.accent); g.drawRect(QRectF(3, 6, 26, 20));
        g.setBrush(p.body); QPainterPath hill; hill.moveTo(4, 25); hill.lineTo(12, 14); hill.lineTo(18, 21);
        hill.lineTo(22, 17); hill.lineTo(28, 25); hill.closeSubpath(); g.drawPath(hill);
        g.setBrush(Qt::white); g.drawEllipse(QPointF(22, 11), 2.5, 2.5);
    },
    [](QPainter& g, const Palette& p) { // globe
        // The brush is cleared after the disc; otherwise the narrow ellipse that serves as a
        // meridian would be filled too.
        g.setPen(outline(p)); g.setBrush(p.body); g.drawEllipse(QPointF(16, 16), 13, 13); g.setBrush(Qt::NoBrush);
        g.setPen(QPen(p.accent, 1.4)); g.drawEllipse(QPointF(16, 16), 5.5, 13); g.drawLine(3, 16, 29, 16);
        // At 6 units from the centre the disc is about 11.5 wide to each side, so these lines, 11
        // to each side, stay inside its edge.
        g.drawLine(QPointF(5, 10), QPointF(27, 10)); g.drawLine(QPointF(5, 22), QPointF(27, 22));
    },
    [](QPainter& g, const Palette& p) { // house
        g.setPen(outline(p)); g.setBrush(p.body);
        QPainterPath path; path.moveTo(4, 16); path.lineTo(16, 4); path.lineTo(28, 16); path.lineTo(25, 16);
        path.lineTo(25, 28); path.lineTo(7, 28); path.lineTo(7, 16); path.closeSubpath(); g.drawPath(path);
        g.setBrush(p.accent); g.drawRect(QRectF(13, 19, 6, 9));
    },
    [](QPainter& g, const Palette& p) { arrow(g, p, 0); },
    [](QPainter& g, const Palette& p) { arrow(g, p, 180); },
    [](QPainter& g, const Palette& p) { arrow(g, p, -90); },
    [](QPainter& g, const Palette& p) { arrow(g, p, 90); },
    [](QPainter& g, const Palette& p) { // check
        // The same path is stroked twice, 7 wide in the dark colour and then 4 wide in the body
        // colour, which leaves a dark rim of 1.5 on each side.
        g.setPen(QPen(p.line, 7, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        QPainterPath path; path.moveTo(6, 17); path.lineTo(13, 24); path.lineTo(26, 8); g.drawPath(path);
        g.setPen(QPen(p.body, 4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin)); g.drawPath(path);
    },
    [](QPainter& g, const Palette& p) { // cross
        // Both diagonals are drawn in the dark colour before either gets the body colour.
        // Finishing one diagonal at a time would run the second one's dark rim across the first.
        for (const auto& [pen, w] : { std::pair { p.line, 7.0 }, std::pair { p.body, 4.0 } }) {
            g.setPen(QPen(pen, w, Qt::SolidLine, Qt::RoundCap)); g.drawLine(8, 8, 24, 24); g.drawLine(24, 8, 8, 24);
        }
    },
    [](QPainter& g, const Palette& p) { // plus
        g.setPen(outline(p)); g.setBrush(p.body); g.drawEllipse(QPointF(16, 16), 13, 13);
        g.setPen(QPen(Qt::white, 4, Qt::SolidLine, Qt::RoundCap)); g.drawLine(16, 9, 16, 23); g.drawLine(9, 16, 23, 16);
    },
    [](QPainter& g, const Palette& p) { // minus
        g.setPen(outline(p)); g.setBrush(p.body); g.drawEllipse(QPointF(16, 16), 13, 13);
        g.setPen(QPen(Qt::white, 4, Qt::SolidLine, Qt::RoundCap)); g.drawLine(9, 16, 23, 16);
    },
    [](QPainter& g, const Palette& p) { // magnifier
        // The handle goes first so that the filled lens hides its inner end.
        g.setPen(QPen(p.line, 5, Qt::SolidLine, Qt::RoundCap)); g.drawLine(20, 20, 28, 28);
        g.setPen(outline(p, 2.4)); g.setBrush(p.accent); g.drawEllipse(QPointF(13, 13), 9, 9);
    },
    [](QPainter& g, const Palette& p) { // clock
        g.setPen(outline(p)); g.setBrush(Qt::white); g.drawEllipse(QPointF(16, 16), 13, 13);
        g.setPen(QPen(p.body, 2.4, Qt::SolidLine, Qt::RoundCap)); g.drawLine(16, 16, 16, 7); g.drawLine(16, 16, 23, 19);
    },
    [](QPainter& g, const Palette& p) { // envelope
        g.setPen(outline(p)); g.setBrush(p.accent); g.drawRect(QRectF(3, 8, 26, 17)); g.setBrush(p.body);
        QPainterPath flap; flap.moveTo(3, 8); flap.lineTo(16, 18); flap.lineTo(29, 8); flap.closeSubpath(); g.drawPath(flap);
    },
    [](QPainter& g, const Palette& p) { // lock
        // drawArc takes sixteenths of a degree, counter-clockwise from three o'clock, so this is
        // the upper half of the ellipse. It ends at y = 11, where the two straight lines carry on
        // down to 15, behind the body that is painted later from y = 14.
        g.setPen(outline(p, 3)); g.setBrush(Qt::NoBrush); g.drawArc(QRectF(9, 3, 14, 16), 0, 180 * 16);
        g.drawLine(QPointF(9, 11), QPointF(9, 15)); g.drawLine(QPointF(23, 11), QPointF(23, 15));
        g.setPen(outline(p)); g.setBrush(p.body); g.drawRoundedRect(QRectF(5, 14, 22, 15), 2, 2);
        g.setBrush(p.line); g.drawEllipse(QPointF(16, 21), 2, 2);
    },
    [](QPainter& g, const Palette& p) { // speaker
        g.setPen(outline(p)); g.setBrush(p.body);
        QPainterPath path; path.moveTo(4, 12); path.lineTo(10, 12); path.lineTo(17, 5); path.lineTo(17, 27);
        path.lineTo(10, 20); path.lineTo(4, 20); path.closeSubpath(); g.drawPath(path);
        // Both arcs run from -60 to +60 degrees, opening to the right, and their rectangles are
        // centred on y = 16, the middle of the speaker.
        g.setBrush(Qt::NoBrush); g.setPen(outline(p, 2)); g.drawArc(QRectF(15, 10, 8, 12), -60 * 16, 120 * 16);
        g.drawArc(QRectF(15, 5, 14, 22), -60 * 16, 120 * 16);
    },
    [](QPainter& g, const Palette& p) { // play
        QPainterPath path; path.moveTo(8, 4); path.lineTo(27, 16); path.lineTo(8, 28); path.closeSubpath();
        g.setPen(outline(p)); g.setBrush(p.body); g.drawPath(path);
    },
    [](QPainter& g, const Palette& p) { // stop
        g.setPen(outline(p)); g.setBrush(p.body); g.drawRoundedRect(QRectF(6, 6, 20, 20), 2, 2);
    },
    [](QPainter& g, const Palette& p) { // pause
        g.setPen(outline(p)); g.setBrush(p.body); g.drawRoundedRect(QRectF(7, 5, 7, 22), 1.5, 1.5);
        g.drawRoundedRect(QRectF(18, 5, 7, 22), 1.5, 1.5);
    },
    [](QPainter& g, const Palette& p) { // pencil
        // The pencil is drawn upright around the origin and turned 45 degrees clockwise, which
        // brings its tip from (0, 14) to the lower left, near (6, 26).
        g.save(); g.translate(16, 16); g.rotate(45); g.setPen(outline(p)); g.setBrush(p.body);
        g.drawRect(QRectF(-4, -14, 8, 20)); g.setBrush(p.accent);
        QPainterPath tip; tip.moveTo(-4, 6); tip.lineTo(4, 6); tip.lineTo(0, 14); tip.closeSubpath(); g.drawPath(tip);
        g.restore();
    },
    [](QPainter& g, const Palette& p) { // bin
        g.setPen(outline(p)); g.setBrush(p.body);
        QPainterPath path; path.moveTo(7, 9); path.lineTo(25, 9); path.lineTo(23, 29); path.lineTo(9, 29); path.closeSubpath();
        g.drawPath(path); g.drawRect(QRectF(5, 6, 22, 3)); g.drawRect(QRectF(13, 3, 6, 3));
        g.setPen(QPen(p.accent, 1.6)); g.drawLine(13, 13, 13, 25); g.drawLine(19, 13, 19, 25);
    },
    [](QPainter& g, const Palette& p) { // monitor
        g.setPen(outline(p)); g.setBrush(p.line); g.drawRoundedRect(QRectF(3, 4, 26, 18), 2, 2);
        g.setBrush(p.body); g.drawRect(QRectF(6, 7, 20, 12)); g.setBrush(p.line); g.drawRect(QRectF(13, 22, 6, 4));
        g.drawRect(QRectF(8, 26, 16, 2.5));
    },
    [](QPainter& g, const Palette& p) { // bar chart
        g.setPen(outline(p)); g.drawLine(4, 28, 28, 28); g.setBrush(p.body);
        // Each bar's top and height add up to 28, the y of the base line.
        g.drawRect(QRectF(6, 16, 5, 12)); g.drawRect(QRectF(13.5, 8, 5, 20)); g.drawRect(QRectF(21, 12, 5, 16));
    },
}};

// Lays the icons out row by row, left to right, each scaled from the 32-unit grid to its cell. The
// count must not exceed pictures times palettes, since neither lookup checks its index.
QImage drawSheet(int size, int count, int perRow)
{
    // Rounds up so that a partly filled last row still gets its space; 120 icons at 12 a row give
    // 131 / 12 = 10 rows.
    const int rows = (count + perRow - 1) / perRow;
    QImage sheet(perRow * size, rows * size, QImage::Format_ARGB32);
    // A new QImage holds undefined pixels, so the background must be cleared before painting.
    sheet.fill(Qt::transparent);
    QPainter g(&sheet);
    g.setRenderHint(QPainter::Antialiasing);
    for (int index = 0; index < count; ++index) {
        // Without the save and restore, each cell's shift and scale would add to those of the
        // cells before it.
        g.save();
        // The shift comes before the scale, so it counts in sheet pixels. Index 37 on the small
        // sheet lands in column 1, row 3, at (16, 48), and shows picture 7 in palette 1.
        g.translate((index % perRow) * size, (index / perRow) * size);
        g.scale(size / 32.0, size / 32.0);
        pictures[index % pictureCount](g, palettes[index / pictureCount]);
        g.restore();
    }
    return sheet;
}

QImage drawTrayIcon()
{
    QImage icon(32, 32, QImage::Format_ARGB32);
    icon.fill(Qt::transparent);
    QPainter g(&icon);
    g.setRenderHint(QPainter::Antialiasing);
    g.setPen(QPen(QColor(0x1F, 0x4E, 0x86), 1.6));
    g.setBrush(QColor(0x4A, 0x8F, 0xD8));
    g.drawRoundedRect(QRectF(2, 2, 28, 28), 7, 7);
    QFont font("DejaVu Sans", 15, QFont::Bold);
    // The pixel size replaces the 15 points given above, so the letter's size does not depend on
    // the screen's resolution.
    font.setPixelSize(20);
    g.setFont(font);
    g.setPen(Qt::white);
    g.drawText(QRectF(0, 0, 32, 32), Qt::AlignCenter, "Q");
    return icon;
}

// PNG stores its integers with the highest byte first, whatever the machine's own order; 192
// becomes 00 00 00 C0.
void appendBigEndian(std::string& bytes, std::uint32_t value)
{
    for (int shift = 24; shift >= 0; shift -= 8)
        bytes += static_cast<char>(value >> shift & 0xFF);
}

// Appends length, type, data and checksum. The length counts the data alone, while the checksum
// covers type and data, hence the joined copy. The type must be exactly four letters.
void appendChunk(std::string& png, const char* type, const std::string& data)
{
    appendBigEndian(png, static_cast<std::uint32_t>(data.size()));
    const std::string typed = type + data;
    png += typed;
    appendBigEndian(png, static_cast<std::uint32_t>(crc32(0, reinterpret_cast<const Bytef*>(typed.data()), static_cast<uInt>(typed.size()))));
}

// An 8-bit RGBA PNG of the image with its resolution, every row unfiltered, at zlib's best compression.
bool writePng(const QImage& image, const QString& path)
{
    // This format fixes the byte order as red, green, blue, alpha with alpha not multiplied in, as
    // PNG wants it, so the scan lines can be copied as they are.
    const QImage rgba = image.convertToFormat(QImage::Format_RGBA8888);
    std::string rows;
    for (int y = 0; y < rgba.height(); ++y) {
        // Each row starts with its filter type; 0 means unfiltered. Only width * 4 bytes follow,
        // so a small sheet's row takes 1 + 768 bytes.
        rows += '\0';
        rows.append(reinterpret_cast<const char*>(rgba.constScanLine(y)), static_cast<std::size_t>(rgba.width()) * 4);
    }
    // compressBound gives the worst-case size, so the output always has room.
    std::string packed(compressBound(static_cast<uLong>(rows.size())), '\0');
    // Goes in as the buffer's capacity and comes back as the bytes used. The resize below drops
    // the unused tail, which would otherwise end up in the image data.
    uLongf packedSize = static_cast<uLongf>(packed.size());
    if (compress2(reinterpret_cast<Bytef*>(packed.data()), &packedSize, reinterpret_cast<const Bytef*>(rows.data()), static_cast<uLong>(rows.size()), Z_BEST_COMPRESSION) != Z_OK)
        return false;
    packed.resize(packedSize);

    std::string header, resolution;
    appendBigEndian(header, static_cast<std::uint32_t>(rgba.width()));
    appendBigEndian(header, static_cast<std::uint32_t>(rgba.height()));
    // Eight bits a channel, colour type 6 (RGBA), then the standard compression and filter methods
    // and no interlacing. The braces keep the zero bytes, where a string literal would end at the
    // first.
    header += std::string { 8, 6, 0, 0, 0 };
    appendBigEndian(resolution, static_cast<std::uint32_t>(rgba.dotsPerMeterX()));
    appendBigEndian(resolution, static_cast<std::uint32_t>(rgba.dotsPerMeterY()));
    // Unit 1 means the metre, matching the dots per metre above.
    resolution += '\1';
    std::string png = "\x89PNG\r\n\x1a\n";
    // The header must be the first chunk, the resolution must precede the image data, and the
    // empty end chunk closes the file.
    appendChunk(png, "IHDR", header);
    appendChunk(png, "pHYs", resolution);
    appendChunk(png, "IDAT", packed);
    appendChunk(png, "IEND", {});
    std::ofstream file(path.toStdString(), std::ios::binary);
    // If the file could not be opened, the stream is already in a failed state and the write
    // reports false.
    return bool(file.write(png.data(), static_cast<std::streamsize>(png.size())));
}

}

// Writes the three files in turn into the folder given, or the current one, which must already
// exist. The first failure skips the files after it and makes the exit code 1.
int main(int argc, char** argv)
{
    // The application object has to exist before the tray icon's text is drawn, since Qt's fonts
    // depend on it.
    QGuiApplication app(argc, argv);
    const QString folder = argc > 1 ? QString::fromLocal8Bit(argv[1]) : ".";
    const bool written = writePng(drawSheet(16, 120, 12), folder + "/small.png")
        && writePng(drawSheet(32, 150, 15), folder + "/large.png")
        && writePng(drawTrayIcon(), folder + "/tray.png");
    return written ? 0 : 1;
}
