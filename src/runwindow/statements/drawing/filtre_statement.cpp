/*
 * Runs one picture statement: filters over a rectangle of a target, tiling a picture file,
 * printing a target, and placing or hiding the progress bar. The filter options differ in how they
 * turn operands into a filter kind and a strength, then all meet in filter(). That method keeps
 * the window answering while it works and makes the result the box's picture. Tiling and printing
 * bypass it and also accept target 26.
 */
#include "runwindow/statements/drawing/filtre_statement.h"

#include "runwindow/statements/printing/run_printer.h"
#include "runwindow/statements/statement_host.h"
#include "runwindow/statements/drawing/spare_bars.h"
#include "runwindow/statements/surfaces/picture_frames.h"
#include "runwindow/statements/surfaces/picture_targets.h"
#include "runwindow/statements/sheet_protocol.h"
#include "runwindow/statements/statement_io.h"

#include "base/install_folder.h"
#include "base/number_text.h"
#include "forms/picture_box.h"
#include "gfx/filters/image_filter.h"
#include "gfx/image_drawing.h"
#include "gfx/picture.h"

#include <QCoreApplication>

#include <array>
#include <chrono>
#include <cmath>

namespace runwindow {

namespace {
namespace filtre {

using gfx::ImageFilterKind;
using Clock = std::chrono::steady_clock;

// In these tables the position is the kind number a program writes, so the order must not change:
// kind 4 of option A is Relief. byKind() takes its upper limit from the table's length.
constexpr std::array<int, 8> optionA { gfx::Smooth, gfx::Blur, gfx::Dilate, gfx::Erode, gfx::Relief,
    gfx::MinusLocalMinimum, gfx::Watercolour, gfx::Invert };
constexpr std::array<int, 5> optionB { gfx::Sharpen, gfx::Diffuse, gfx::Pixelate, gfx::EdgeEnhance, gfx::Noise };
// The last three take a strength and the first three do not; dither() relies on this order with
// its test for kind 3 and up.
constexpr std::array<int, 6> optionD { gfx::Grey, gfx::EnhancedBlackWhite, gfx::OrderedDither, gfx::FloydSteinberg,
    gfx::Burkes, gfx::Stucki };
constexpr std::array<int, 4> optionE { gfx::Brightness, gfx::Contrast, gfx::LevelStretch, gfx::Saturation };
constexpr std::array<int, 4> optionF { gfx::MirrorLeftRight, gfx::FlipTopBottom, gfx::ReflectRightHalf,
    gfx::ReflectBottomHalf };

// The operand list handed to filter() has the target first and the rectangle at indexes 2 to 5, so
// it must hold at least six numbers.
struct Filtre {
    StatementIo& io;
    StatementHost& host;

    // Runs filter on target 0..25's image over the rectangle (x, width, y, height), the progress
    // shown on XFiltre while it is visible; then the target repainted and its image made its picture.
    void filter(int target, int filterKind, int strength, const std::vector<double>& a)
    {
        forms::PictureBox* box = pictureTarget(host, target);
        if (!box)
            return;
        forms::Control* bar = spareBar(host, "XFiltre");
        gfx::FilterHooks hooks;
        // Pending messages run after a row when a millisecond has passed since they last ran: a
        // row of a large picture takes microseconds, and the window answers as soon.
        hooks.pump = [last = Clock::now()]() mutable {
            // The clock is read again after the events have run, so time spent in them does not
            // count towards the next millisecond. The lambda is mutable because it carries this
            // time from row to row.
            if (const auto now = Clock::now(); now - last >= std::chrono::milliseconds(1)) {
                QCoreApplication::processEvents();
                last = Clock::now();
            }
        };
        // Visibility is tested once, before the filter starts; a bar that is missing or hidden
        // then gets no progress for the whole run.
        if (bar && bar->isShownFlag())
            hooks.progress = [bar](int value, int maximum) {
                // The maximum is set first, so that the value is set against the range it belongs
                // to.
                setProperty(bar, "max", maximum);
                setProperty(bar, "Value", value);
            };
        // The filtered image becomes the picture: it is filtered in place, and handed over.
        gfx::applyImageFilter(filterKind, box->surface().imageBecomingPicture(), strength, toInt32(a[2]), toInt32(a[3]), toInt32(a[4]),
            toInt32(a[5]), hooks);
        // Events run at least once, even if filterBusy() is already false, and the picture is not
        // set until it is.
        do
            QCoreApplication::processEvents();
        while (gfx::filterBusy());
        box->setPicture(box->surface().image());
    }

    // strengthOperand requires a count of 7, because the strength is read from index 6. Option B
    // with kind 2 and strength 40 runs Pixelate at 40, within its limits of 1 to 100.
    template <std::size_t N>
    void byKind(int count, const std::array<int, N>& table, bool strengthOperand, int low = 0, int high = 0)
    {
        const auto a = io.numbers(count, true);
        if (!a)
            return;
        const int target = kiv::wholeInRange((*a)[0], 0, sheetTarget);
        const int kind = kiv::wholeInRange((*a)[1], 0, int(N) - 1);
        filter(target, table[std::size_t(kind)], strengthOperand ? kiv::wholeInRange((*a)[6], low, high) : 0, *a);
    }

    // The operand 0 to 4 is passed on as strength 1 to 5.
    void channels()
    {
        const auto a = io.numbers(6, true);
        if (a)
            filter(kiv::wholeInRange((*a)[0], 0, sheetTarget), gfx::ChannelSwap, kiv::wholeInRange((*a)[1], 0, 4) + 1, *a);
    }

    // All seven operands are read for every kind, but the last counts only for kinds 3 to 5; the
    // others get strength 0.
    void dither()
    {
        const auto a = io.numbers(7, true);
        if (!a)
            return;
        const int kind = kiv::wholeInRange((*a)[1], 0, 5);
        filter(kiv::wholeInRange((*a)[0], 0, sheetTarget), optionD[std::size_t(kind)], kind >= 3 ? kiv::wholeInRange((*a)[6], 1, 255) : 0, *a);
    }

    void adjust()
    {
        auto a = io.numbers(7, false);
        if (!a)
            return;
        // The first six are cut to whole numbers by hand, while the amount is rounded to the
        // nearest: 12.7 becomes 12 as a coordinate but 13 as an amount.
        for (std::size_t i = 0; i < 6; ++i)
            (*a)[i] = std::trunc((*a)[i]);
        const int kind = kiv::wholeInRange((*a)[1], 0, 3);
        const int amount = kiv::wholeInRange(std::nearbyint((*a)[6]), -100, 100);
        // LevelStretch, kind 2, takes no amount.
        filter(kiv::wholeInRange((*a)[0], 0, sheetTarget), optionE[std::size_t(kind)], kind == 2 ? 0 : amount, *a);
    }

    // The seventh operand is a colour, passed through the strength parameter without a range.
    void withColour()
    {
        const auto a = io.numbers(7, true);
        if (a)
            filter(kiv::wholeInRange((*a)[0], 0, sheetTarget),
                kiv::wholeInRange((*a)[1], 0, 1) == 0 ? gfx::AverageWithColour : gfx::HalfDifferenceFromColour, toInt32((*a)[6]), *a);
    }

    void tile()
    {
        const auto a = io.numbers(6, true);
        if (!a)
            return;
        const auto text = io.text();
        if (!text)
            return;
        // A path of nothing but spaces ends up empty and draws nothing.
        const base::Text path = kiv::trimSpaces(*text);
        const std::filesystem::path file = io.filePath(path);
        if (path.empty())
            return;
        const DrawingTarget t = drawingTarget(host, targets::standard, kiv::wholeInRange((*a)[0], 0, 26));
        if (!t.image)
            return;
        gfx::tilePicture(*t.image, gfx::loadPicture(io.openFoundFile(file), file), toInt32((*a)[1]), toInt32((*a)[2]), toInt32((*a)[3]), toInt32((*a)[4]),
            kiv::wholeInRange((*a)[5], 0, 4));
    }

    // Paints the target on the run's printer at the given x, y, width and height, then ends the
    // document, so each statement closes its own.
    void print()
    {
        const auto a = io.numbers(5, true);
        if (!a)
            return;
        const int target = kiv::wholeInRange((*a)[0], 0, 26);
        QImage picture;
        if (forms::PictureBox* box = pictureTarget(host, target)) {
            // The surface's image is made the picture first, so that what has been drawn on the
            // box is printed too. Targets without a picture box give their image directly.
            box->setPicture(box->surface().image());
            picture = box->picture();
        } else if (const DrawingTarget t = drawingTarget(host, targets::standard, target); t.image) {
            picture = *t.image;
        }
        RunPrinter& printer = runPrinter(host);
        printer.paintPicture(picture, QRectF((*a)[1], (*a)[2], toInt32((*a)[3]), toInt32((*a)[4])));
        printer.endDoc();
    }

    void run(char option)
    {
        switch (option) {
        case 'A': byKind(6, optionA, false); return;
        case 'B': byKind(7, optionB, true, 1, 100); return;
        case 'C': channels(); return;
        case 'D': dither(); return;
        case 'E': adjust(); return;
        case 'F': byKind(6, optionF, false); return;
        case 'G': withColour(); return;
        case 'H':
            // The nine operands are read before the bar is looked up, so they are consumed even
            // when there is no bar.
            if (const auto a = io.numbers(9, true))
                if (forms::Control* bar = spareBar(host, "XFiltre"))
                    placeSpareBar(host, *bar, *a);
            return;
        case 'I':
            if (forms::Control* bar = spareBar(host, "XFiltre"))
                setProperty(bar, "Visible", false);
            return;
        case 'J': tile(); return;
        case 'K':
            // The restricted mode test comes before any operand is read or the printer is touched.
            if (!io.refusedInRestrictedMode())
                print();
            return;
        default: return;
        }
    }
};

}
}

void execFiltre(StatementIo& io, StatementHost& host)
{
    filtre::Filtre statement { io, host };
    statement.run(io.option());
}

}
