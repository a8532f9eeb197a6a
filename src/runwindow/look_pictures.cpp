/*
 * Paints the look's pictures in code with QPainter, so no image files are read. Each one starts as
 * an opaque canvas that band shades from top to bottom or roundButton covers with a lit disc; the
 * other helpers then paint sockets, marks or symbols over that base. lookPicture picks the recipe
 * for a number and paints it anew on each call, with nothing cached or shared between calls.
 * Picture 143 draws text, so Qt's GUI application object must exist before it is asked for.
 */
#include "runwindow/look_pictures.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

namespace runwindow {

namespace {

// These colours have no alpha byte. QColor::fromRgb ignores alpha and gives an opaque colour, so
// they must go through it; read as ARGB they would be fully transparent.
constexpr QRgb lookBlack = 0x111111;
constexpr QRgb bandTop = 0x3A4250;
constexpr QRgb bandBottom = 0x161A20;
constexpr QRgb accent = 0x4F8FD8;

QImage canvas(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(QColor::fromRgb(lookBlack));
    return image;
}

// A band shaded from top to bottom, with a thin light line along its top edge.
QImage band(int width, int height, QRgb top, QRgb bottom)
{
    QImage image = canvas(width, height);
    QPainter p(&image);
    // The gradient spans the full height, so the same two colours give a taller band a slower
    // change. Equal top and bottom colours give a flat fill, as pictures 133 and 137 use.
    QLinearGradient shade(0, 0, 0, height);
    shade.setColorAt(0, QColor::fromRgb(top));
    shade.setColorAt(1, QColor::fromRgb(bottom));
    p.fillRect(image.rect(), shade);
    p.setPen(QColor::fromRgb(0x6A7486));
    p.drawLine(0, 0, width - 1, 0);
    return image;
}

// Paints a sunken disc of radius 25 around centre. The gradient radius is 26, so the dark middle
// runs to 0.75 * 26 = 19.5 pixels and the rim then lightens towards the edge. The caller turns
// antialiasing on, and gets the painter back with no pen and with the ring as its brush.
void socket(QPainter& p, QPointF centre)
{
    QRadialGradient ring(centre, 26);
    ring.setColorAt(0, QColor::fromRgb(0x05070A));
    ring.setColorAt(0.75, QColor::fromRgb(0x202632));
    ring.setColorAt(1, QColor::fromRgb(0x5A6474));
    p.setPen(Qt::NoPen);
    p.setBrush(ring);
    p.drawEllipse(centre, 25, 25);
}

// A round button face with a light spot, the background of the 32 x 32 buttons.
QImage roundButton(QRgb face)
{
    QImage image = canvas(32, 32);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // The light sits up and left of the disc's centre (16, 16), so the lower right edge comes out
    // darkest. The corners outside the disc keep the canvas colour, as the image has no
    // transparency.
    QRadialGradient shade(QPointF(11, 10), 22);
    shade.setColorAt(0, QColor::fromRgb(face).lighter(170));
    shade.setColorAt(1, QColor::fromRgb(face).darker(160));
    p.setPen(QPen(QColor::fromRgb(0x0A0C10), 1));
    p.setBrush(shade);
    p.drawEllipse(QRectF(1, 1, 30, 30));
    return image;
}

QImage house()
{
    QImage image = roundButton(0x3C7A3C);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawPolygon(QPolygonF({ QPointF(16, 7), QPointF(25, 15), QPointF(7, 15) }));
    p.drawRect(QRectF(10, 15, 12, 9));
    // The door is painted in the button's base colour over the white wall, so it looks cut out; it
    // must come after the wall.
    p.setBrush(QColor::fromRgb(0x3C7A3C));
    p.drawRect(QRectF(14, 18, 4, 6));
    return image;
}

QImage globe()
{
    QImage image = roundButton(0x2E5E9E);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(Qt::white, 1.4));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QRectF(7, 7, 18, 18));
    p.drawEllipse(QRectF(12, 7, 8, 18));
    p.drawLine(QPointF(7, 16), QPointF(25, 16));
    return image;
}

QImage palette()
{
    QImage image = roundButton(0x8A6A2A);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor::fromRgb(0xF2E6CC));
    p.drawEllipse(QRectF(6, 8, 20, 16));
    // Colours and places pair up by index, so both arrays and the loop's limit of 4 must change
    // together.
    const QRgb dots[] = { 0xD03030, 0x30A040, 0x3060D0, 0xE0C020 };
    const QPointF places[] = { { 11, 13 }, { 16, 11 }, { 21, 13 }, { 20, 19 } };
    for (int i = 0; i < 4; ++i) {
        p.setBrush(QColor::fromRgb(dots[i]));
        p.drawEllipse(places[i], 2.2, 2.2);
    }
    return image;
}

// The left piece of the title band: five round sockets near x 267, 356, 446, 536 and 626.
QImage titleLeft()
{
    QImage image = band(664, 116, bandTop, bandBottom);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    for (const int x : { 267, 356, 446, 536, 626 })
        socket(p, QPointF(x, 50));
    return image;
}

// The right end of the title band: a close mark at its top right, a help mark below it.
QImage titleRight()
{
    QImage image = band(237, 139, bandTop, bandBottom);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // Rows 116 to 138 become a flat strip below the 116 rows that match the height of the left
    // piece.
    p.fillRect(QRect(0, 116, 237, 23), QColor::fromRgb(0x20252E));
    p.setPen(QPen(QColor::fromRgb(0xDFDFDF), 2));
    p.drawLine(QPointF(220, 6), QPointF(230, 16));
    p.drawLine(QPointF(230, 6), QPointF(220, 16));
    socket(p, QPointF(224, 52));
    // socket leaves the painter without a pen, and text is drawn with the pen, so it has to be set
    // again here. The text box is centred on the socket: 200 + 24 = 224 and 28 + 24 = 52.
    p.setPen(QColor::fromRgb(0xDFDFDF));
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(22);
    font.setBold(true);
    p.setFont(font);
    p.drawText(QRectF(200, 28, 48, 48), Qt::AlignCenter, QStringLiteral("?"));
    return image;
}

QImage rowSocket()
{
    QImage image = band(91, 116, bandTop, bandBottom);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    socket(p, QPointF(46, 49));
    return image;
}

QImage panelHead(int width, int height)
{
    QImage image = band(width, height, 0x2A3140, 0x1A1F28);
    QPainter p(&image);
    // The accent line covers the lowest three rows, 45 to 47 in a head 48 high.
    p.fillRect(QRect(0, height - 3, width, 3), QColor::fromRgb(accent));
    return image;
}

QImage helpCover()
{
    return band(44, 59, 0x2C333F, 0x1E232B);
}

}

// Only odd numbers have a picture: 128, for example, falls to the default and gives a null image,
// which the caller can detect with isNull().
QImage lookPicture(int number)
{
    switch (number) {
    case 127: return band(32, 116, bandTop, bandBottom);
    case 129: return band(420, 80, 0x262C36, 0x15181E);
    case 131: return panelHead(256, 48);
    case 133: return band(257, 32, 0x1C2028, 0x1C2028);
    case 135: return panelHead(231, 45);
    case 137: return band(231, 8, 0x1C2028, 0x1C2028);
    case 139: return band(231, 8, accent, 0x2A4A70);
    case 141: return titleLeft();
    case 143: return titleRight();
    case 145: return band(32, 80, 0x262C36, 0x15181E);
    case 147: return band(32, 50, 0x15181E, lookBlack);
    case 149: return band(32, 11, 0x2A3140, 0x15181E);
    case 151: return band(18, 66, 0x2A3140, 0x15181E);
    case 153: return rowSocket();
    case 155: return roundButton(0x4A5262);
    case 157: return house();
    case 159: return globe();
    case 161: return palette();
    case 163: return roundButton(0x5A5A6A);
    case 165: return helpCover();
    default: return {};
    }
}

}
