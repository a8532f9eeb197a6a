/*
 * Draws each start bar icon in a square of 100 by 100 units that the painter scales to the
 * requested pixel size. startBarIcon clears the image, then lays down a coloured tile and a white
 * glyph on top, both chosen by the same index. Glyph coordinates, pen widths and the font size are
 * therefore all in these units, not in pixels.
 */
#include "desktop/start_bar_icons.h"

#include <QPainter>
#include <QPainterPath>

#include <cmath>

namespace desktop {

namespace {

// Also the tile colour of the indexes that tileColour does not list.
const QColor Ink(0x24, 0x3B, 0x63);
const QColor Light(0xFF, 0xFF, 0xFF);

void tile(QPainter& p, const QColor& colour)
{
    // The gradient runs over the whole square while the tile covers 6 to 94, so neither end colour
    // is quite reached. The 2-unit border is centred on the tile's edge and extends to 5 and 95.
    QLinearGradient face(0, 0, 0, 100);
    face.setColorAt(0, colour.lighter(135));
    face.setColorAt(1, colour);
    p.setPen(QPen(colour.darker(140), 2));
    p.setBrush(face);
    p.drawRoundedRect(QRectF(6, 6, 88, 88), 18, 18);
}

void glyph(QPainter& p, int index)
{
    // The round caps matter beyond looks: drawPoint with this pen leaves a dot 7 units wide, which
    // makes the list bullets and the dot of the question mark.
    QPen pen(Light, 7, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    p.setPen(pen);
    p.setBrush(Qt::NoBrush);
    switch (index) {
    case 0: // quit: a power sign
        // Qt counts angles in sixteenths of a degree, anticlockwise from three o'clock. The arc
        // runs from 120 to 420 degrees, which is 60, leaving a 60-degree gap centred at the top
        // for the vertical stroke.
        p.drawArc(QRectF(28, 30, 44, 44), 120 * 16, 300 * 16);
        p.drawLine(QPointF(50, 22), QPointF(50, 50));
        break;
    case 1: // hide: an eye
        p.drawEllipse(QRectF(22, 36, 56, 28));
        // Set after the outline is drawn, so that the eye stays hollow and only the pupil is
        // filled.
        p.setBrush(Light);
        p.drawEllipse(QPointF(50, 50), 7, 7);
        break;
    case 2: // recycle bin
        p.drawLine(QPointF(28, 32), QPointF(72, 32));
        p.drawLine(QPointF(42, 24), QPointF(58, 24));
        p.drawRect(QRectF(33, 38, 34, 38));
        break;
    case 3: // programs: a list
        for (int row = 0; row < 3; ++row) {
            p.drawPoint(QPointF(30, 34 + row * 16));
            p.drawLine(QPointF(42, 34 + row * 16), QPointF(72, 34 + row * 16));
        }
        break;
    case 4: { // image editor: a picture with a hill
        p.drawRoundedRect(QRectF(24, 28, 52, 44), 4, 4);
        QPainterPath hill;
        hill.moveTo(28, 68);
        hill.lineTo(44, 48);
        hill.lineTo(56, 60);
        hill.lineTo(62, 54);
        hill.lineTo(72, 68);
        p.drawPath(hill);
        break;
    }
    case 5: // documents: a page with lines
        p.drawRoundedRect(QRectF(30, 22, 40, 56), 4, 4);
        for (int row = 0; row < 3; ++row)
            p.drawLine(QPointF(38, 38 + row * 12), QPointF(62, 38 + row * 12));
        break;
    case 6: // program editor: brackets
        p.drawPolyline(QPolygonF({ QPointF(38, 30), QPointF(24, 50), QPointF(38, 70) }));
        p.drawPolyline(QPolygonF({ QPointF(62, 30), QPointF(76, 50), QPointF(62, 70) }));
        p.drawLine(QPointF(54, 28), QPointF(46, 72));
        break;
    case 7: // web browser: a globe
        p.drawEllipse(QRectF(24, 24, 52, 52));
        p.drawEllipse(QRectF(38, 24, 24, 52));
        p.drawLine(QPointF(24, 50), QPointF(76, 50));
        break;
    case 8: // media centre: a note
        p.drawLine(QPointF(60, 24), QPointF(60, 66));
        p.drawLine(QPointF(60, 24), QPointF(74, 32));
        p.setBrush(Light);
        p.drawEllipse(QPointF(50, 68), 10, 8);
        break;
    case 9: { // organiser: a gear
        p.drawEllipse(QPointF(50, 50), 14, 14);
        for (int tooth = 0; tooth < 8; ++tooth) {
            // Teeth stand 45 degrees apart. For tooth 2 the angle is a quarter turn, giving a line
            // from (50, 70) to (50, 78), below the hub because y grows downwards.
            const double a = tooth * M_PI / 4;
            p.drawLine(QPointF(50 + 20 * std::cos(a), 50 + 20 * std::sin(a)), QPointF(50 + 28 * std::cos(a), 50 + 28 * std::sin(a)));
        }
        break;
    }
    case 10: { // file manager: a folder
        QPainterPath folder;
        folder.moveTo(24, 70);
        folder.lineTo(24, 30);
        folder.lineTo(42, 30);
        folder.lineTo(48, 38);
        folder.lineTo(76, 38);
        folder.lineTo(76, 70);
        folder.closeSubpath();
        p.drawPath(folder);
        break;
    }
    case 11: // web server: a plug
        p.drawLine(QPointF(42, 24), QPointF(42, 38));
        p.drawLine(QPointF(58, 24), QPointF(58, 38));
        p.drawRoundedRect(QRectF(32, 38, 36, 20), 6, 6);
        p.drawLine(QPointF(50, 58), QPointF(50, 76));
        break;
    case 12: // documentation: a question mark
        // From -60 to 180 degrees: the hook opens at the lower left and its right end lies near
        // (58, 50), where the slanting stroke takes over.
        p.drawArc(QRectF(34, 22, 32, 30), -60 * 16, 240 * 16);
        p.drawLine(QPointF(58, 48), QPointF(50, 58));
        p.drawPoint(QPointF(50, 74));
        break;
    case 13: { // language: letters
        QFont font("DejaVu Sans");
        // A pixel size is scaled with the painter too: in a 50-pixel icon these letters are 19
        // pixels high.
        font.setPixelSize(38);
        font.setBold(true);
        p.setFont(font);
        p.drawText(QRectF(0, 0, 100, 100), Qt::AlignCenter, "Aa");
        break;
    }
    // Index 14 lands here, as would an index outside the range, so a picture is drawn in either
    // case.
    default: // window height: arrows up and down
        p.drawLine(QPointF(50, 24), QPointF(50, 76));
        p.drawPolyline(QPolygonF({ QPointF(38, 36), QPointF(50, 24), QPointF(62, 36) }));
        p.drawPolyline(QPolygonF({ QPointF(38, 64), QPointF(50, 76), QPointF(62, 64) }));
        break;
    }
}

QColor tileColour(int index)
{
    switch (index) {
    case 0: return QColor(0xB8, 0x3A, 0x3A);
    case 4: return QColor(0xC0, 0x6A, 0x2B);
    case 5: return QColor(0x2F, 0x7D, 0x5A);
    case 6: return QColor(0x3A, 0x5C, 0xA8);
    case 7: return QColor(0x2B, 0x8A, 0xA8);
    case 8: return QColor(0x8A, 0x4C, 0xA8);
    case 9: return QColor(0x5C, 0x6B, 0x7A);
    case 10: return QColor(0xB0, 0x8A, 0x2B);
    default: return Ink;
    }
}

}

QImage startBarIcon(int index, int size)
{
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    // A new QImage of a given size has undefined contents; without this fill the corners around
    // the tile could show stray pixels.
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    // The divisor is 100.0 because whole-number division would give 0 for sizes below 100. At 48
    // pixels the scale is 0.48 and the tile starts at 2.88.
    painter.scale(size / 100.0, size / 100.0);
    tile(painter, tileColour(index));
    glyph(painter, index);
    return image;
}

}
