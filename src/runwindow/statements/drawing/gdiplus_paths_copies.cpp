#include "runwindow/statements/statement_host.h"
#include "base/number_text.h"
#include "runwindow/sheet_pages.h"
#include "runwindow/statements/drawing/gdiplus_drawing.h"
#include "runwindow/statements/sheet_protocol.h"
#include "runwindow/statements/statement_io.h"

#include "forms/control.h"
#include "gfx/cardinal_curve.h"
#include "gfx/path_gradient.h"

#include <QFontDatabase>
#include <QPainter>
#include <QPainterPath>
#include <QTransform>

#include <cmath>

namespace runwindow {

void GdiPlusDrawing::text()
{
    const auto a = io.numbers(6, true);
    const auto family = a ? io.text() : std::nullopt;
    const auto size = family ? io.numbers(1, true) : std::nullopt;
    const auto words = size ? io.text() : std::nullopt;
    // A family that is not installed makes no font, and nothing is drawn.
    if (!words || !QFontDatabase::hasFamily(qttext::toQString(*family)))
        return;
    choose((*a)[0]);
    const QBrush brush = penBrush((*a)[1], (*a)[2]);
    const QPointF at(static_cast<float>((*a)[3] + offset), static_cast<float>((*a)[4]));
    const int direction = kiv::wholeInRange((*a)[5], 0, 2);
    QFont font(qttext::toQString(*family));
    font.setPixelSize(kiv::wholeInRange((*size)[0], 1, 255));
    const QString shown = qttext::toQString(*words);
    paint([&](QPainter& painter) {
        painter.setRenderHint(QPainter::TextAntialiasing);
        painter.setFont(font);
        painter.setPen(QPen(brush, 1));
        const QFontMetricsF metrics(font);
        if (direction == 2) {
            // Vertical: the lines run down, the text turned a quarter clockwise.
            painter.translate(at);
            painter.rotate(90);
            painter.drawText(QPointF(0, -metrics.descent()), shown);
        } else if (direction == 1) {
            painter.setLayoutDirection(Qt::RightToLeft);
            painter.drawText(QPointF(at.x() - metrics.horizontalAdvance(shown), at.y() + metrics.ascent()), shown);
        } else {
            painter.drawText(QPointF(at.x(), at.y() + metrics.ascent()), shown);
        }
    }, false);
}

void GdiPlusDrawing::pathGradient(char option, const std::vector<double>& v, double focus)
{
    QPainterPath path;
    path.setFillRule(Qt::WindingFill);
    if (option == 'P' || option == 'Q') {
        const QRectF box(v[3] + offset, v[4], v[5], v[6]);
        if (option == 'P')
            path.addEllipse(box);
        else
            path.addRect(box);
    } else {
        const auto run = pointRun(v[3], v[4], v[5], v[6]);
        if (!run)
            return;
        if (option == 'R') {
            path.addPolygon(QPolygonF(QList<QPointF>(run->begin(), run->end())));
            path.closeSubpath();
        } else {
            path = gfx::cardinalCurve(*run, false);
            path.closeSubpath();
        }
        path.setFillRule(Qt::WindingFill);
    }
    if (!target.image || target.image->isNull())
        return;
    gfx::fillPathGradient(*target.image, path, QPointF(toInt32(v[7]), toInt32(v[8])), colour(v[1]), colour(v[2]), focus);
}

namespace {

// The rotate-flip kinds: 0 none, 1..3 quarter turns clockwise, 4..7 the same then mirrored.
QImage turned(const QImage& image, int turn)
{
    QImage result = image;
    if (turn % 4 != 0)
        result = result.transformed(QTransform().rotate(90.0 * (turn % 4)));
    if (turn >= 4)
        result = result.mirrored(true, false);
    return result;
}

}

void GdiPlusDrawing::copy(char option)
{
    std::vector<double> v;
    const auto first = io.numbers(option == 'T' ? 5 : 7, true);
    if (!first)
        return;
    v = *first;
    if (option == 'T') {
        const auto second = io.numbers(6, true);
        if (!second)
            return;
        v.insert(v.end(), second->begin(), second->end());
    }
    const int t = kiv::wholeInRange(v[0], 0, 26);
    const int s = kiv::wholeInRange(v[5], 0, 25);
    if (t == s)
        return;
    choose(t);
    const DrawingTarget source = drawingTarget(host, targets::framesAndSheet, s);
    if (!source.image || source.image->isNull())
        return;
    const QRectF box(v[1] + offset, v[2], v[3], v[4]);
    const int quality = option == 'V' ? 0 : kiv::wholeInRange(option == 'T' ? v[10] : v[6], 0, 3);
    QImage picture = option == 'V' ? turned(*source.image, kiv::wholeInRange(v[6], 0, 7)) : *source.image;
    QRectF from = picture.rect();
    if (option == 'T') {
        const int sourceOffset = source.kind == SurfaceKind::Sheet ? host.pages().pageOffset : 0;
        from = QRectF(v[6] + sourceOffset, v[7], v[8], v[9]);
    }
    paint([&](QPainter& painter) {
        painter.setRenderHint(QPainter::SmoothPixmapTransform, quality != 1);
        painter.drawImage(box, picture, from);
    });
}

}
