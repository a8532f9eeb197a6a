/*
 * Carries out one IMPRIMER statement: execImprimer reads the option letter, turns away printing
 * options in a restricted run, and lets Imprimer act on the host's RunPrinter. That printer
 * carries the state between statements: font, colours, line width, fill, origin and current point
 * are set by some options and used by later ones. Page places are in points, while frame pictures
 * are in pixels and are converted at 96 to 72. Text wrapped by U stays in printerWrapLines, where
 * V to Y count, read, change, print or clear it.
 */
#include "runwindow/statements/pictures/imprimer_statement.h"

#include "qttext/qt_text.h"
#include "runwindow/statements/printing/run_printer.h"
#include "runwindow/statements/statement_host.h"
#include "runwindow/statements/surfaces/picture_frames.h"
#include "runwindow/statements/sheet_protocol.h"
#include "runwindow/statements/statement_io.h"

#include "base/number_text.h"
#include "forms/control.h"
#include "forms/picture_box.h"
#include "gfx/text/text_wrap.h"

#include <algorithm>
#include <cmath>
#include <string_view>

namespace runwindow {

// One list for the whole process, built empty at the first call and not tied to a host. Callers
// get the list itself, so assigning to the result or clearing it changes what later statements
// see.
std::vector<base::Text>& printerWrapLines()
{
    static std::vector<base::Text> lines;
    return lines;
}

namespace {
namespace imprimer {

// A screen pixel is three quarters of a point.
constexpr double pixelsPerPoint = 96.0 / 72.0;

// Red sits in the lowest byte, then green, then blue; the top byte is dropped. 33023 is hex 80FF,
// giving red 255, green 128 and blue 0. Going through an unsigned number keeps the shifts well
// defined for negative values.
QColor colourOf(double value)
{
    const auto v = static_cast<std::uint32_t>(toInt32(value));
    return QColor(int(v & 0xFF), int((v >> 8) & 0xFF), int((v >> 16) & 0xFF));
}

// Widths in thousandths of a point, so the one wrapper measures in whole numbers.
class PrinterMeasurer : public gfx::TextMeasurer {
public:
    // Keeps a reference, so a measurer must not outlive its printer.
    explicit PrinterMeasurer(const RunPrinter& printer)
        : m_printer(printer)
    {
    }
    int width(base::TextView text) const override
    {
        // A text 12.3456 points wide measures 12346; rounding to whole points would let small
        // errors add up along a line.
        return static_cast<int>(std::lround(m_printer.textSize(text).width() * 1000));
    }

private:
    const RunPrinter& m_printer;
};

std::vector<base::Text> wrapPrinterText(const RunPrinter& printer, base::TextView text, int width)
{
    // The limit must use the measurer's thousandths. The product is formed in 64 bits before it is
    // capped: a width of 3,000,000 would give 3,000,000,000, too large for an int, and is held to
    // 2,000,000,000. A negative width becomes 0.
    const long long limit = std::clamp<long long>(static_cast<long long>(width) * 1000, 0, 2'000'000'000);
    return gfx::wrapTextToWidth(PrinterMeasurer(printer), text, static_cast<int>(limit), false);
}

struct Imprimer {
    StatementIo& io;
    StatementHost& host;
    RunPrinter& printer;

    std::optional<std::vector<double>> truncated(int count) { return io.numbers(count, true); }
    std::optional<double> truncatedNumber()
    {
        const auto a = io.numbers(1, true);
        return a ? std::optional<double>((*a)[0]) : std::nullopt;
    }
    // Halves go to the even neighbour in the default rounding mode: 2.5 gives 2 and 3.5 gives 4.
    static double rounded(double v) { return static_cast<double>(toInt32(std::nearbyint(v))); }

    QPointF clampedPlace(double x, double y) const
    {
        const QSizeF page = printer.pageSize();
        return { std::clamp(x, 0.0, page.width()), std::clamp(y, 0.0, page.height()) };
    }

    QPointF centre(double relative, double x, double y) const
    {
        // With flag 1 the place counts from the current point: from 100, 50 an offset of 20, 10
        // means 120, 60. The result is not limited to the page, unlike clampedPlace.
        return kiv::wholeInRange(relative, 0, 1) == 1 ? printer.current + QPointF(x, y) : QPointF(x, y);
    }

    void prepare()
    {
        const auto landscape = truncatedNumber();
        if (!landscape)
            return;
        // The flag 0 or 1 becomes 1 or 2 for the printer. Name and page size are asked for
        // afterwards, so they describe the printer as just prepared.
        printer.prepare(kiv::wholeInRange(*landscape, 0, 1) + 1);
        if (!io.storeText(printer.deviceName()))
            return;
        const QSizeF page = printer.pageSize();
        // Size in points first, then in pixels: a page of 595 by 842 points also answers 793 by
        // 1123. The chain ends at the first store that fails.
        io.storeNumber(rounded(page.width())) && io.storeNumber(rounded(page.height()))
            && io.storeNumber(rounded(page.width() * pixelsPerPoint)) && io.storeNumber(rounded(page.height() * pixelsPerPoint));
    }

    void font()
    {
        const auto name = io.text();
        if (!name)
            return;
        const auto a = truncated(5);
        if (!a)
            return;
        // Nothing is changed until the name and all five numbers are in, so a failed read leaves
        // the old font whole.
        printer.font.setFamily(qttext::toQString(kiv::trimSpaces(*name)));
        printer.fontTransparent = true;
        printer.font.setPointSizeF(kiv::wholeInRange((*a)[0], 6, 100));
        printer.font.setBold(kiv::wholeInRange((*a)[1], 0, 1) == 1);
        printer.font.setItalic(kiv::wholeInRange((*a)[2], 0, 1) == 1);
        printer.font.setUnderline(kiv::wholeInRange((*a)[3], 0, 1) == 1);
        printer.font.setStrikeOut(kiv::wholeInRange((*a)[4], 0, 1) == 1);
    }

    void lineOrBox()
    {
        const auto a = truncated(7);
        if (!a)
            return;
        const auto& p = *a;
        QPointF from(p[2], p[3]), to(p[4], p[5]);
        if (kiv::wholeInRange(p[1], 0, 1) == 1) {
            // The order matters: the second point counts from the first, already moved, not from
            // the current point. With the current point at 100, 100, the pairs 10, 20 and 50, 30
            // run from 110, 120 to 160, 150.
            from += printer.current;
            to += from;
        }
        printer.line(from, to, colourOf(p[6]), kiv::wholeInRange(p[0], 0, 1) == 1);
    }

    // Each row of the frame's picture: the Picture made its Image first.
    QImage framePicture(double n)
    {
        forms::PictureBox* frame = pictureFrame(host, kiv::wholeInRange(n, 0, pictureFrameCount - 1));
        if (!frame)
            return {};
        // This also changes the frame itself, whose drawing becomes its Picture. Without it the
        // page would lack whatever was drawn since the Picture was last set.
        frame->setPicture(frame->surface().image());
        return frame->picture();
    }

    void ellipseOrArc(bool arc)
    {
        const auto a = truncated(arc ? 8 : 6);
        if (!a)
            return;
        const auto& p = *a;
        const double rx = p[3], ry = p[4];
        // The larger size is below 0 only when both are negative, as with -5 and -3; that is
        // refused together with a first size of 0.
        const double radius = rx > ry ? rx : ry;
        // No finite aspect ratio for a first size of 0: nothing is drawn.
        if (radius < 0 || rx == 0)
            return;
        const QPointF at = centre(p[0], p[1], p[2]);
        // The arc form puts its two angles before the colour, moving the colour from position 5 to
        // 7; the first five operands are the same in both forms.
        const QColor colour = colourOf(p[arc ? 7 : 5]);
        if (arc) {
            // The factor turns the run's angle unit into radians; in degrees, 90 becomes about
            // 1.5708. Factor and products are cut to single precision.
            const double unit = static_cast<float>(io.angleToRadians());
            printer.arc(at, rx, ry, static_cast<float>(p[5] * unit), static_cast<float>(p[6] * unit), colour);
        } else {
            printer.ellipse(at, rx, ry, colour);
        }
    }

    void keepLines()
    {
        // Cleared before anything is read, so a failed read leaves no lines from an earlier text
        // behind. An empty text is not wrapped and answers 0.
        printerWrapLines().clear();
        const auto text = io.text();
        if (!text)
            return;
        const auto width = truncatedNumber();
        if (!width)
            return;
        if (!text->empty())
            printerWrapLines() = wrapPrinterText(printer, *text, toInt32(*width));
        io.storeNumber(static_cast<double>(printerWrapLines().size()));
    }

    std::size_t keptIndex(double index) const
    {
        // Needs at least one kept line, or the range would run from 0 to -1; options W and X test
        // for that before calling.
        return std::size_t(kiv::wholeInRange(index, 0, static_cast<int>(printerWrapLines().size()) - 1));
    }

    void run(char option)
    {
        switch (option) {
        case 'A': prepare(); return;
        case 'B':
            if (const auto n = truncatedNumber())
                switch (kiv::wholeInRange(*n, 0, 3)) {
                case 0: printer.killDoc(); break;
                case 1: printer.endDoc(); break;
                case 2: printer.newPage(); break;
                // An empty text printed with the flag that J and Y use for their full lines.
                default: printer.printText("", true); break;
                }
            return;
        case 'C': io.storeNumber(printer.page()); return;
        case 'D':
            if (const auto a = truncated(2)) {
                const QSizeF page = printer.pageSize();
                printer.origin = { std::clamp((*a)[0], 0.0, page.width()), std::clamp((*a)[1], 0.0, page.height()) };
            }
            return;
        case 'E':
            // Read uncut and then rounded to the nearest, so 10.6 sets the current point to 11;
            // option D cuts its operands and would take 10.
            if (const auto a = io.numbers(2, false))
                printer.current = clampedPlace(rounded((*a)[0]), rounded((*a)[1]));
            return;
        case 'F':
            if (io.storeNumber(printer.current.x()))
                io.storeNumber(printer.current.y());
            return;
        case 'G': font(); return;
        case 'H':
            if (const auto n = truncatedNumber())
                printer.foreColor = colourOf(*n);
            return;
        case 'I':
            if (const auto a = io.numbers(2, false))
                if (const auto text = io.text()) {
                    // Moved only once numbers and text are both read. The point answered below is
                    // read after printing, so it tells where the text left it.
                    printer.current = clampedPlace(rounded((*a)[0]), rounded((*a)[1]));
                    printer.printText(*text, false);
                    if (io.storeNumber(printer.current.x()))
                        io.storeNumber(printer.current.y());
                }
            return;
        case 'J':
            if (const auto text = io.text())
                if (const auto width = truncatedNumber(); width && !text->empty())
                    for (const base::Text& line : wrapPrinterText(printer, *text, toInt32(*width)))
                        printer.printText(line, true);
            return;
        case 'K':
            if (const auto text = io.text()) {
                const QSizeF size = printer.textSize(*text);
                if (io.storeNumber(size.width()))
                    io.storeNumber(size.height());
            }
            return;
        case 'L':
            // Kept at ten times the number given: 5 is stored as 50, and the range becomes 10 to
            // 1000.
            if (const auto n = truncatedNumber())
                printer.drawWidth = kiv::wholeInRange(*n, 1, 100) * 10;
            return;
        case 'M': lineOrBox(); return;
        case 'N':
            if (const auto a = truncated(4))
                printer.point(centre((*a)[0], (*a)[1], (*a)[2]), colourOf((*a)[3]));
            return;
        case 'O':
            if (const auto a = truncated(3)) {
                // Fetched first because its pixel size decides the target: a picture 400 pixels
                // wide covers 300 points.
                const QImage picture = framePicture((*a)[0]);
                printer.paintPicture(picture,
                    QRectF((*a)[1], (*a)[2], picture.width() / pixelsPerPoint, picture.height() / pixelsPerPoint));
            }
            return;
        case 'P':
            if (const auto a = truncated(9)) {
                const auto& p = *a;
                const QImage picture = framePicture(p[0]);
                // The target rectangle is used in points as given, but the source rectangle cuts
                // into the picture's pixels, so its four numbers are scaled: 75 becomes 100.
                printer.paintPicture(picture, QRectF(p[1], p[2], p[3], p[4]),
                    QRectF(p[5] * pixelsPerPoint, p[6] * pixelsPerPoint, p[7] * pixelsPerPoint, p[8] * pixelsPerPoint));
            }
            return;
        case 'Q':
            if (const auto a = truncated(5))
                printer.ellipse(centre((*a)[0], (*a)[1], (*a)[2]), (*a)[3], (*a)[3], colourOf((*a)[4]));
            return;
        case 'R': ellipseOrArc(false); return;
        case 'S': ellipseOrArc(true); return;
        case 'T':
            if (const auto a = truncated(2)) {
                printer.fillStyle = kiv::wholeInRange((*a)[0], 0, 7);
                printer.fillColor = colourOf((*a)[1]);
            }
            return;
        case 'U': keepLines(); return;
        case 'V': io.storeNumber(static_cast<double>(printerWrapLines().size())); return;
        case 'W':
            // With no kept lines the answer is an empty text, and keptIndex is not called.
            if (const auto index = truncatedNumber())
                io.storeText(printerWrapLines().empty() ? base::Text() : printerWrapLines()[keptIndex(*index)]);
            return;
        case 'X':
            // Number and text are both read even when no line is kept. The new text replaces the
            // line as it is, without being wrapped again.
            if (const auto index = truncatedNumber())
                if (const auto text = io.text(); text && !printerWrapLines().empty())
                    printerWrapLines()[keptIndex(*index)] = *text;
            return;
        case 'Y':
            // The mode is compared directly, without a range, so numbers other than 0 and 1 do
            // nothing. Printing keeps the lines, which can then be printed again or changed.
            if (const auto mode = truncatedNumber()) {
                if (*mode == 1)
                    for (const base::Text& line : printerWrapLines())
                        printer.printText(line, true);
                else if (*mode == 0)
                    printerWrapLines().clear();
            }
            return;
        default: return;
        }
    }
};

}
}

void execImprimer(StatementIo& io, StatementHost& host)
{
    // Read here because the restriction depends on it. Y is missing from the exempt letters since
    // it can print, so even its clearing mode is refused in a restricted run. The exempt letters
    // are tested first, so the restriction is not asked about for them.
    const char option = io.option();
    // Printing is refused to a restricted run; the kept lines are only text.
    if (std::string_view("UVWX").find(option) == std::string_view::npos && io.refusedInRestrictedMode())
        return;
    // The printer is fetched after the refusal, so a refused statement never gets as far as
    // runPrinter.
    imprimer::Imprimer statement { io, host, runPrinter(host) };
    statement.run(option);
}

}
