/*
 * Draws playing cards from shapes and text, with no picture files. cardPicture maps 1..52 to a
 * suit and rank and 53 to the back; other numbers give a null image. A face is drawn upright
 * first, corner and large centre sign, and then the painter is turned to repeat the corner upside
 * down. suitSign supplies the outline for both sizes of sign.
 */
#include "gfx/playing_cards.h"

#include "qttext/qt_text.h"

#include <QPainter>
#include <QPainterPath>

#include <array>

namespace gfx {

namespace {

// A suit's sign filling a square of side s centred on c.
QPainterPath suitSign(int suit, QPointF c, double s)
{
    QPainterPath path;
    // The signs are laid out in halves of the side, from -h to h around c; y grows downward, so
    // minus h is the top.
    const double h = s / 2;
    switch (suit) {
    case 0: { // spades: a heart upside down on a stem
        path.moveTo(c.x(), c.y() - h);
        path.cubicTo(c.x() + h * 1.1, c.y() - h * 0.1, c.x() + h * 0.8, c.y() + h * 0.7, c.x(), c.y() + h * 0.25);
        path.cubicTo(c.x() - h * 0.8, c.y() + h * 0.7, c.x() - h * 1.1, c.y() - h * 0.1, c.x(), c.y() - h);
        path.moveTo(c.x(), c.y() + h * 0.2);
        path.lineTo(c.x() + h * 0.35, c.y() + h);
        path.lineTo(c.x() - h * 0.35, c.y() + h);
        path.closeSubpath();
        break;
    }
    case 1: { // clubs: three leaves on a stem
        const double r = h * 0.42;
        path.addEllipse(QPointF(c.x(), c.y() - h * 0.5), r, r);
        path.addEllipse(QPointF(c.x() - h * 0.5, c.y() + h * 0.05), r, r);
        path.addEllipse(QPointF(c.x() + h * 0.5, c.y() + h * 0.05), r, r);
        path.moveTo(c.x(), c.y());
        path.lineTo(c.x() + h * 0.3, c.y() + h);
        path.lineTo(c.x() - h * 0.3, c.y() + h);
        path.closeSubpath();
        break;
    }
    case 2: // diamonds
        path.moveTo(c.x(), c.y() - h);
        path.lineTo(c.x() + h * 0.75, c.y());
        path.lineTo(c.x(), c.y() + h);
        path.lineTo(c.x() - h * 0.75, c.y());
        path.closeSubpath();
        break;
    default: // hearts
        path.moveTo(c.x(), c.y() + h);
        path.cubicTo(c.x() - h * 1.3, c.y() - h * 0.1, c.x() - h * 0.6, c.y() - h * 1.1, c.x(), c.y() - h * 0.45);
        path.cubicTo(c.x() + h * 0.6, c.y() - h * 1.1, c.x() + h * 1.3, c.y() - h * 0.1, c.x(), c.y() + h);
        break;
    }
    // Leaves and stem overlap, and the odd-even rule would leave holes there. The pieces all run
    // clockwise, so their windings add up; a piece running the other way would cancel out where it
    // overlaps.
    path.setFillRule(Qt::WindingFill);
    return path;
}

QImage back()
{
    QImage image(cardWidth, cardHeight, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(0, 0, 0), 1));
    p.setBrush(QColor(20, 50, 140));
    // The half-pixel inset puts the 1-wide outline exactly on the outermost pixels.
    p.drawRoundedRect(QRectF(0.5, 0.5, cardWidth - 1, cardHeight - 1), 5, 5);
    p.setPen(QPen(QColor(200, 210, 240), 1));
    // Starting a card height left of the picture lets the slanting lines cover its left side too;
    // each step draws one line of either slant.
    for (int d = -cardHeight; d < cardWidth + cardHeight; d += 6) {
        p.drawLine(QPointF(d, 4), QPointF(d + cardHeight, 4 + cardHeight));
        p.drawLine(QPointF(d + cardHeight, 4), QPointF(d, 4 + cardHeight));
    }
    // Drawn after the lines, so that the frame, 2.5 to 5.5 pixels from the top, hides their starts
    // at y = 4.
    p.setPen(QPen(Qt::white, 3));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(QRectF(4, 4, cardWidth - 8, cardHeight - 8), 3, 3);
    return image;
}

}

QImage cardPicture(int number)
{
    // Must come before the range check, which would turn 53 away.
    if (number == 53)
        return back();
    if (number < 1 || number > 52)
        return {};
    static constexpr std::array<const char*, 13> ranks { "2", "3", "4", "5", "6", "7", "8", "9", "10", "V", "D", "R", "A" };
    // Counted from 0: card 27 gives 26 / 13 = 2 and 26 % 13 = 0, the 2 of diamonds; card 52 gives
    // suit 3 and rank 12, the ace of hearts.
    const int suit = (number - 1) / 13, rank = (number - 1) % 13;
    const QColor ink = suit >= 2 ? QColor(200, 0, 0) : QColor(0, 0, 0);
    QImage image(cardWidth, cardHeight, QImage::Format_RGB32);
    // The green stays visible only in the corners outside the rounded card.
    image.fill(QColor(0, 128, 0));
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(0, 0, 0), 1));
    p.setBrush(Qt::white);
    p.drawRoundedRect(QRectF(0.5, 0.5, cardWidth - 1, cardHeight - 1), 5, 5);
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(13);
    font.setBold(true);
    p.setFont(font);
    p.setPen(ink);
    p.drawText(QRectF(2, 2, 18, 15), Qt::AlignCenter, qttext::toQString(ranks[std::size_t(rank)]));
    p.setPen(Qt::NoPen);
    p.setBrush(ink);
    p.drawPath(suitSign(suit, QPointF(11, 25), 10));
    // Ranks from 9 up (V, D, R, A) get the larger sign. The centre is moved 4 pixels right and
    // down, away from the upper corner's text.
    p.drawPath(suitSign(suit, QPointF(cardWidth / 2.0 + 4, cardHeight / 2.0 + 4), rank >= 9 ? 34 : 26));
    // The corner again, upside down.
    p.translate(cardWidth, cardHeight);
    // With the shift above, a point (x, y) now lands at (cardWidth - x, cardHeight - y), so the
    // same coordinates serve the opposite corner. Anything drawn after this is upside down as
    // well.
    p.rotate(180);
    // Text needs the pen, which was off for the signs; it goes off again below so that the last
    // sign gets no outline.
    p.setPen(ink);
    p.drawText(QRectF(2, 2, 18, 15), Qt::AlignCenter, qttext::toQString(ranks[std::size_t(rank)]));
    p.setPen(Qt::NoPen);
    p.drawPath(suitSign(suit, QPointF(11, 25), 10));
    return image;
}

}
