/*
 * Paints a text repeatedly from back to front, shifting and recolouring each copy, then optionally
 * replaces the front colour with a tiled texture.
 */
#include "gfx/extruded_text.h"

#include "qttext/qt_text.h"
#include "gfx/rounding.h"

#include <QFontMetrics>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace gfx {

namespace {

float component(std::uint32_t colour, int shift)
{
    return static_cast<float>((colour >> shift) & 0xFF);
}

QColor colourOf(float r, float g, float b)
{
    auto whole = [](float v) { return std::clamp(static_cast<int>(std::floor(v)), 0, 255); };
    return QColor(whole(r), whole(g), whole(b));
}

}

void drawExtrudedText(QImage& target, const QFont& font, const ExtrudedText& p, const QImage* texture)
{
    const QString text = qttext::toQString(p.text);
    const QFontMetrics metrics(font);
    float r = component(p.startColour, 0), g = component(p.startColour, 8), b = component(p.startColour, 16);
    const float r1 = component(p.endColour, 0), g1 = component(p.endColour, 8), b1 = component(p.endColour, 16);
    const float stepX = p.stepX / 10;
    const float stepY = p.stepY / 10;
    int x = p.x;
    int y = p.y;
    if (x == 0 && y == 0) {
        x = static_cast<int>(roundHalfEven(target.width() / 2.0 - metrics.horizontalAdvance(text) / 2.0));
        y = static_cast<int>(roundHalfEven(target.height() / 2.0 - metrics.height() / 2.0));
    }
    // Starting half the total shift back keeps the whole stack centred about the chosen point.
    x = static_cast<int>(roundHalfEven(x - stepX * p.depth / 2));
    y = static_cast<int>(roundHalfEven(y - stepY * p.depth / 2));
    // This is the last index, not the count: depth 10 gives 9, hence ten copies. Depth 0 returns
    // here, before the divisions by depth.
    const int copies = static_cast<int>(roundHalfEven(p.depth - 1));
    if (copies < 0)
        return;
    const float dr = (r1 - r) / p.depth, dg = (g1 - g) / p.depth, db = (b1 - b) / p.depth;
    QPainter painter(&target);
    painter.setFont(font);
    for (int i = 0; i <= copies; ++i) {
        // The colour advances before drawing, so the first copy is already one step along and the
        // last reaches the end colour: red 0 to 200 at depth 10 runs 20, 40, up to 200.
        r = std::max(r + dr, 0.0f);
        g = std::max(g + dg, 0.0f);
        b = std::max(b + db, 0.0f);
        painter.setPen(colourOf(r, g, b));
        // The current position is the text's top left, as the target prints from there.
        painter.drawText(QPointF(x + i * stepX, y + i * stepY + metrics.ascent()), text);
    }
    painter.end();
    // The tile counters wrap on reaching the side minus one, so a side of 1 would never wrap.
    if (!texture || texture->width() < 2 || texture->height() < 2)
        return;
    // Matching is by colour alone, so target pixels that already had the front colour are textured
    // too.
    const QRgb c = colourOf(r, g, b).rgb();
    for (int px = 0, tx = 0; px < target.width(); ++px) {
        for (int py = 0, ty = 0; py < target.height(); ++py) {
            if ((target.pixel(px, py) & 0xFFFFFF) == (c & 0xFFFFFF))
                target.setPixel(px, py, texture->pixel(tx, ty));
            if (++ty == texture->height() - 1)
                ty = 0;
        }
        if (++tx == texture->width() - 1)
            tx = 0;
    }
}

}
