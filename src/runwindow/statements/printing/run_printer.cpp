/*
 * Draws text, shapes and pictures, measured in points, on a printer or into a PDF file. The first
 * call that needs a painter opens the document through painter(), and endDoc or killDoc closes it;
 * while m_painter is set, the output file and the page setup are fixed. Text and shape calls move
 * the current position even when no document could be opened, so a layout that builds on it still
 * advances.
 */
#include "runwindow/statements/printing/run_printer.h"

#include "qttext/qt_text.h"
#include "runwindow/statements/statement_host.h"
#include "runwindow/statements/family_state.h"

#include "forms/control.h"

#include <QFontMetricsF>
#include <QPageSize>
#include <QPainter>
#include <QPainterPath>
#include <QPrinter>
#include <QPrinterInfo>

#include <cmath>
#include <numbers>

namespace runwindow {

RunPrinter::RunPrinter()
    : m_printer(std::make_unique<QPrinter>(QPrinter::HighResolution))
{
    m_printer->setPageSize(QPageSize(QPageSize::A4));
    m_printer->setColorMode(QPrinter::GrayScale);
    font = QFont(QStringLiteral("DejaVu Sans"));
    font.setPointSizeF(10);
}

RunPrinter::~RunPrinter()
{
    // Completes an open document while the printer it draws on still exists.
    endDoc();
}

void RunPrinter::setOutputFile(const std::filesystem::path& file)
{
    // File and format hold for a whole document, so a change while one is open is ignored.
    if (m_painter)
        return;
    m_file = file;
    if (file.empty()) {
        m_printer->setOutputFormat(QPrinter::NativeFormat);
    } else {
        m_printer->setOutputFormat(QPrinter::PdfFormat);
        m_printer->setOutputFileName(qttext::pathToQString(file));
    }
}

bool RunPrinter::available() const
{
    // A PDF needs no printer; without a file there has to be a default printer.
    return !m_file.empty() || !QPrinterInfo::defaultPrinter().isNull();
}

base::Text RunPrinter::deviceName() const
{
    if (!m_file.empty())
        return base::Text("PDF");
    return qttext::fromQString(QPrinterInfo::defaultPrinter().printerName());
}

void RunPrinter::prepare(int orientation)
{
    if (m_painter)
        return;
    m_printer->setPageSize(QPageSize(QPageSize::A4));
    // 2 means landscape, and every other value portrait.
    m_printer->setPageOrientation(orientation == 2 ? QPageLayout::Landscape : QPageLayout::Portrait);
}

QSizeF RunPrinter::pageSize() const
{
    return m_printer->pageRect(QPrinter::Point).size();
}

double RunPrinter::devicePerPoint() const
{
    // A point is 1/72 inch, so at 600 dots per inch the factor is 600 / 72 = 8.33.
    return m_printer->resolution() / 72.0;
}

// Returns null when there is no printer or begin fails; m_painter is then still empty, so the next
// call tries again.
QPainter* RunPrinter::painter()
{
    if (!m_painter) {
        if (!available())
            return nullptr;
        auto painter = std::make_unique<QPainter>();
        if (!painter->begin(m_printer.get()))
            return nullptr;
        m_painter = std::move(painter);
        m_page = 1;
    }
    // Without the reset, scale and origin would pile up from call to call. The shift follows the
    // scale, so origin is in points: at 600 dots per inch an origin of (72, 0) moves the drawing
    // by 600 device pixels.
    m_painter->resetTransform();
    m_painter->scale(devicePerPoint(), devicePerPoint());
    m_painter->translate(origin);
    return m_painter.get();
}

QSizeF RunPrinter::textSize(base::TextView text) const
{
    const QFontMetricsF metrics(font, m_printer.get());
    const double perPoint = devicePerPoint();
    // The metrics are in printer pixels, hence the division. An empty text has width 0 but the
    // full line height, which lets an empty line advance.
    return { metrics.horizontalAdvance(qttext::toQString(text)) / perPoint, metrics.height() / perPoint };
}

void RunPrinter::printText(base::TextView text, bool newLine)
{
    const QSizeF size = textSize(text);
    if (QPainter* p = painter(); p && !text.empty()) {
        const QRectF cell(current, size);
        if (!fontTransparent)
            p->fillRect(cell, Qt::white);
        // The font is sized for the printer's resolution: the text is drawn in device pixels.
        const QFontMetricsF metrics(font, m_printer.get());
        // Mapped while the scale is still in force. drawText expects the baseline, so the ascent
        // is added to the top of the line.
        const QPointF at = p->transform().map(current);
        p->save();
        p->resetTransform();
        p->setFont(font);
        p->setPen(foreColor);
        p->drawText(QPointF(at.x(), at.y() + metrics.ascent()), qttext::toQString(text));
        p->restore();
    }
    if (newLine) {
        current = { 0, current.y() + size.height() };
    } else {
        current.rx() += size.width();
    }
}

// Uses m_painter untested, so it may be called only after painter() has returned one.
void RunPrinter::setPen(QColor colour, bool filled)
{
    QPen pen(colour);
    // drawWidth counts device pixels and the painter is scaled: 5 at 600 dots per inch becomes 0.6
    // point and is drawn 5 pixels wide.
    pen.setWidthF(drawWidth / devicePerPoint());
    m_painter->setPen(pen);
    if (!filled || fillStyle == 1) {
        m_painter->setBrush(Qt::NoBrush);
        return;
    }
    // Indexed by fillStyle: 0 is solid, 1 empty and 2 to 7 are hatches. The clamp turns 9 into 7.
    static constexpr Qt::BrushStyle hatches[] = { Qt::SolidPattern, Qt::NoBrush, Qt::HorPattern, Qt::VerPattern,
        Qt::FDiagPattern, Qt::BDiagPattern, Qt::CrossPattern, Qt::DiagCrossPattern };
    m_painter->setBrush(QBrush(fillColor, hatches[std::clamp(fillStyle, 0, 7)]));
}

void RunPrinter::line(QPointF from, QPointF to, QColor colour, bool box)
{
    QPainter* p = painter();
    if (p) {
        setPen(colour, box);
        if (box)
            p->drawRect(QRectF(from, to).normalized());
        else
            p->drawLine(from, to);
    }
    current = to;
}

void RunPrinter::point(QPointF at, QColor colour)
{
    if (QPainter* p = painter()) {
        const double side = drawWidth / devicePerPoint();
        p->fillRect(QRectF(at.x() - side / 2, at.y() - side / 2, side, side), colour);
    }
    current = at;
}

void RunPrinter::ellipse(QPointF centre, double rx, double ry, QColor colour)
{
    if (QPainter* p = painter()) {
        setPen(colour, true);
        p->drawEllipse(centre, rx, ry);
    }
    current = centre;
}

void RunPrinter::arc(QPointF centre, double rx, double ry, double start, double end, QColor colour)
{
    if (QPainter* p = painter()) {
        setPen(colour, false);
        // Angles are in radians, while drawArc takes sixteenths of a degree, counter-clockwise.
        // From 3π/2 to π/2 the span is -π; one added turn makes it π, and the call gets 4320 and
        // 2880.
        double span = end - start;
        if (span < 0)
            span += 2 * std::numbers::pi;
        const QRectF box(centre.x() - rx, centre.y() - ry, 2 * rx, 2 * ry);
        p->drawArc(box, int(std::lround(start * 180 / std::numbers::pi * 16)), int(std::lround(span * 180 / std::numbers::pi * 16)));
    }
    current = centre;
}

void RunPrinter::paintPicture(const QImage& picture, QRectF target, QRectF source)
{
    // Returns before painter(), so a null picture does not open a document.
    if (picture.isNull())
        return;
    if (QPainter* p = painter())
        p->drawImage(target, picture, source.isNull() ? QRectF(picture.rect()) : source);
}

void RunPrinter::newPage()
{
    // A page is counted only when a document is open and the printer began the new page.
    if (m_painter && m_printer->newPage())
        ++m_page;
}

void RunPrinter::endDoc()
{
    if (m_painter) {
        m_painter->end();
        m_painter.reset();
    }
    m_page = 1;
    current = {};
}

void RunPrinter::killDoc()
{
    if (m_painter) {
        // abort has to come before end, which would otherwise complete the job.
        m_printer->abort();
        m_painter->end();
        m_painter.reset();
    }
    m_page = 1;
    current = {};
}

RunPrinter& runPrinter(StatementHost& host)
{
    struct Held {
        RunPrinter printer;
        bool fileSet = false;
    };
    Held& held = host.familyStates().get<Held>();
    // The host's print file is applied on the first call only, so a later change of it is not
    // picked up.
    if (!held.fileSet) {
        held.printer.setOutputFile(host.printFile());
        held.fileSet = true;
    }
    return held.printer;
}

}
