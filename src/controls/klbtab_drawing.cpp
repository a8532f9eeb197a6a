#include "controls/klbtab.h"

#include "gfx/rounding.h"

#include <QFontMetrics>
#include <QPainter>

namespace controls {

namespace {

// Every pixel from (x1, y1) to (x2, y2), both ends included.
void box(gfx::Canvas& canvas, int x1, int y1, int x2, int y2, gfx::Rgb colour)
{
    if (x2 >= x1 && y2 >= y1)
        canvas.fillBox({ x1, y1, x2 + 1, y2 + 1 }, colour);
}

void pixel(gfx::Canvas& canvas, int x, int y, gfx::Rgb colour)
{
    box(canvas, x, y, x, y, colour);
}

// A dotted outline of the rectangle (right and bottom outside), as a focus rectangle.
void focusRect(gfx::Canvas& canvas, int left, int top, int right, int bottom, gfx::Rgb colour)
{
    for (int x = left; x < right; ++x) {
        if ((x - left) % 2 == 0) {
            pixel(canvas, x, top, colour);
            pixel(canvas, x, bottom - 1, colour);
        }
    }
    for (int y = top; y < bottom; ++y) {
        if ((y - top) % 2 == 0) {
            pixel(canvas, left, y, colour);
            pixel(canvas, right - 1, y, colour);
        }
    }
}

// The caption in the rectangle, cut off at its edges.
void drawClipped(gfx::Canvas& canvas, const QString& text, const gfx::Box& r, bool wordWrap, const QFont& font,
    gfx::Rgb colour)
{
    if (canvas.image().isNull())
        return;
    QPainter painter(&canvas.image());
    painter.setClipRect(r.toQRect());
    painter.setFont(font);
    painter.setPen(gfx::toQColor(colour));
    const int flags = Qt::AlignHCenter | Qt::TextShowMnemonic
        | (wordWrap ? Qt::AlignTop | Qt::TextWordWrap : Qt::AlignVCenter | Qt::TextSingleLine);
    painter.drawText(r.toQRect(), flags, text);
}

}

void KLBTab::drawStrip()
{
    gfx::Canvas& canvas = surface();
    drawPanel(canvas);
    for (int i = 0; i < tabs(); ++i)
        drawTab(canvas, i);
}

void KLBTab::drawPanel(gfx::Canvas& canvas) const
{
    const int r = width() - 1;
    const int b = height() - 1;
    const gfx::Rgb back = backColor();
    canvas.clear(back);
    if (m_style == 0) {
        const int t = m_tabHeight;
        box(canvas, 0, t, r, b, m_selectedTabColor);
        box(canvas, 0, t, 0, b, m_dark);
        box(canvas, 1, t, 1, b - 1, m_highlight);
        box(canvas, 2, t, 2, b - 2, m_highlight);
        box(canvas, 0, b, r, b, m_dark);
        box(canvas, 1, b - 1, r - 1, b - 1, m_lowlight);
        box(canvas, 2, b - 2, r - 1, b - 2, m_lowlight);
        box(canvas, r, t, r, b, m_dark);
        box(canvas, r - 1, t, r - 1, b - 1, m_lowlight);
        box(canvas, r - 2, t, r - 2, b - 1, m_lowlight);
        return;
    }
    const int t = m_tabHeight - 1;
    box(canvas, 0, t, r, b, m_selectedTabColor);
    box(canvas, 1, t, 1, b - 1, m_highlight);
    box(canvas, 0, b, r, b, m_dark);
    box(canvas, 1, b - 1, r - 1, b - 1, m_lowlight);
    box(canvas, r, t, r, b, m_dark);
    box(canvas, r - 1, t, r - 1, b - 1, m_lowlight);
    box(canvas, 1, t, r - 1, t, m_highlight);
}

void KLBTab::drawTab(gfx::Canvas& canvas, int index)
{
    if (m_style == 0)
        drawEqualWidthTab(canvas, index);
    else
        drawCaptionWidthTab(canvas, index);
}

void KLBTab::drawEqualWidthTab(gfx::Canvas& canvas, int i)
{
    const int n = tabs();
    const int w = width();
    const int t = m_tabHeight - 1;
    const bool selected = i == m_current;
    const bool last = i == n - 1;
    const gfx::Rgb fill = selected ? m_selectedTabColor : m_tabColor;
    const gfx::Rgb hi = m_highlight, lo = m_lowlight, dark = m_dark;
    TabRecord& tab = m_tabs[std::size_t(i)];

    const int a = w / n;
    const int b = a * i;
    int c = b + a - 1;
    if (last)
        c = w - n * a + c;
    box(canvas, b, 4, c, t, fill);

    QFont font = this->font();
    font.setBold(selected || font.bold());
    const gfx::Rgb fore = selected ? m_selectedTextColor : m_textColor;
    tab.hit = QRect(QPoint(b + 3, 0), QPoint(c - 3, t));

    const QString text = qttext::toQString(tab.caption);
    if (!text.isEmpty()) {
        const unsigned format = m_wordWrap ? gfx::TextCenter | gfx::TextVCenter | gfx::TextWordBreak
                                           : gfx::TextCenter | gfx::TextVCenter | gfx::TextSingleLine;
        const gfx::Box measured = gfx::measureText(text, { b + 3, 0, c - 3, t }, format, font);
        const int top = gfx::roundToInt((t - measured.bottom) / 2.0 + measured.top);
        drawClipped(canvas, text, { b + 3, top, c - 3, t }, m_wordWrap, font, fore);
    }

    if (!selected)
        box(canvas, b, t - 1, c, t, hi);
    box(canvas, b, 4, b, t, dark);
    box(canvas, b + 1, 4, b + 1, t, hi);
    if (selected)
        box(canvas, b + 2, 4, b + 2, t, hi);
    if (i > 0)
        box(canvas, b, t - 1, b, t, hi);
    pixel(canvas, b + 1, 3, dark);
    pixel(canvas, b + 2, 2, dark);
    pixel(canvas, b + 3, 1, dark);
    pixel(canvas, b + 2, 3, hi);
    pixel(canvas, b + 3, 2, hi);
    pixel(canvas, b + 4, 1, hi);
    box(canvas, b + 4, 0, c - 4, 0, dark);
    if (selected) {
        box(canvas, b + 4, 1, c - 4, 1, hi);
        box(canvas, b + 4, 2, c - 5, 2, hi);
        pixel(canvas, b + 4, 3, hi);
        box(canvas, b + 5, 3, c - 5, 3, m_selectedTabColor);
        pixel(canvas, b + 3, 4, hi);
        pixel(canvas, b + 3, 3, hi);
        pixel(canvas, c - 4, 2, lo);
        pixel(canvas, c - 4, 3, lo);
        pixel(canvas, c - 3, 3, lo);
        pixel(canvas, c - 3, 4, lo);
    } else {
        box(canvas, b + 4, 1, c - 5, 1, hi);
        box(canvas, b + 4, 2, c - 4, 2, m_tabColor);
        box(canvas, b + 3, 3, c - 3, 3, m_tabColor);
    }
    pixel(canvas, c - 3, 1, dark);
    pixel(canvas, c - 2, 2, dark);
    pixel(canvas, c - 1, 3, dark);
    if (!selected)
        pixel(canvas, c - 4, 1, lo);
    pixel(canvas, c - 3, 2, lo);
    pixel(canvas, c - 2, 3, lo);
    int e = selected ? t - 2 : t - 3;
    if (!last) {
        if (selected)
            box(canvas, c - 2, t - 1, c, t, hi);
        box(canvas, c, 4, c, e, dark);
    } else {
        box(canvas, c, 4, c, t, dark);
        e = t;
    }
    box(canvas, c - 1, 4, c - 1, e, lo);
    if (selected)
        box(canvas, c - 2, 4, c - 2, last ? t : t - 1, lo);
    if (last && !selected)
        pixel(canvas, c - 2, t, lo);
    if (!selected)
        box(canvas, b, t - 2, c, t - 2, dark);

    if (selected && m_hasFocus && m_showFocusRect) {
        const QFontMetrics metrics(font);
        int fw = metrics.horizontalAdvance(text) + 6;
        const int fh = metrics.height() + 2;
        if (fw > c - b)
            fw = c - b;
        const int left = b + (a - fw) / 2;
        const int top = (m_tabHeight - fh) / 2;
        focusRect(canvas, left, top, left + fw, top + fh, m_selectedTextColor);
    }
}

void KLBTab::drawCaptionWidthTab(gfx::Canvas& canvas, int i)
{
    const bool selected = i == m_current;
    const bool follows = i == m_current + 1;
    const bool precedes = i == m_current - 1;
    const gfx::Rgb fill = selected ? m_selectedTabColor : m_tabColor;
    const gfx::Rgb hi = m_highlight, lo = m_lowlight, dark = m_dark, back = backColor();
    TabRecord& tab = m_tabs[std::size_t(i)];
    const QString text = qttext::toQString(tab.caption);
    const QFontMetrics metrics(font());
    const int tw = metrics.horizontalAdvance(text);
    const int th = metrics.height();

    int w = tw + 14;
    if (selected)
        w += 2;
    int l = i == 0 ? 0 : m_tabs[std::size_t(i - 1)].hit.right() + 1;
    const int rt = l + w - 1;
    int tp = 1, bt = m_tabHeight - 1;
    if (!selected) {
        tp = 3;
        bt = m_tabHeight - 2;
        if (i == 0)
            l += 3;
    }
    tab.hit = QRect(QPoint(l, tp), QPoint(rt, bt));
    box(canvas, l, tp, rt, bt, fill);

    if (follows) {
        box(canvas, l, tp, rt - 2, tp, hi);
    } else {
        box(canvas, l, tp, l + 1, tp + 1, back);
        box(canvas, l, tp + 2, l, bt, hi);
        pixel(canvas, l + 1, tp + 1, hi);
        box(canvas, l + 2, tp, precedes ? rt - 2 : rt - 1, tp, hi);
    }
    if (precedes) {
        box(canvas, rt - 1, tp, rt, tp, hi);
    } else {
        box(canvas, rt - 1, tp, rt, tp + 1, back);
        box(canvas, rt, tp + 2, rt, bt, dark);
        pixel(canvas, rt - 1, tp + 1, dark);
        box(canvas, rt - 1, tp + 2, rt - 1, bt, lo);
    }

    const gfx::Rgb fore = selected ? m_selectedTextColor : m_textColor;
    if (!text.isEmpty() && !canvas.image().isNull()) {
        QPainter painter(&canvas.image());
        painter.setFont(font());
        painter.setPen(gfx::toQColor(fore));
        const int x = l + (w - tw) / 2;
        const int y = tp + (m_tabHeight - th) / 2;
        painter.drawText(QPoint(x, y + metrics.ascent()), text);
    }
    if (selected && m_hasFocus && m_showFocusRect) {
        const int left = l + (w - tw - 8) / 2;
        const int top = tp + (m_tabHeight - th - 4) / 2;
        focusRect(canvas, left, top, left + tw + 8, top + th + 4, m_selectedTextColor);
    }
}

}
