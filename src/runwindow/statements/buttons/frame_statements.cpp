/*
 * Runs one statement of a titled frame by its option letter. execFrame chooses the control array
 * from the layer, and run sends the letter to a handler here or to one inherited from
 * SheetStatement. Handlers read their operands from io as they go, so the order of reads in the
 * code is the operand order of the statement. An unknown letter does nothing.
 */
#include "runwindow/statements/buttons/frame_statements.h"

#include "base/number_text.h"
#include "runwindow/handler_tag.h"
#include "runwindow/statements/sheet_protocol.h"
#include "runwindow/statements/sheet_statement.h"

#include "forms/control.h"

namespace runwindow {

namespace {

constexpr int sheetFrames = 71;
constexpr int fixedFrames = 72;

struct FrameStatement : SheetStatement {
    // Operands are read in four steps and applied between them, so an operand error half-way keeps
    // the properties already set. Raising and showing the frame come last, after the caption has
    // been read.
    void create()
    {
        const auto a = io.numbers(9, true);
        if (!a)
            return;
        const auto& p = *a;
        forms::Control* frame = element(p[0]);
        place(host, layer, frame, p, 1);
        setProperty(frame, "BorderStyle", kiv::ClampValue(p[5], 0, 1));
        setProperty(frame, "Appearance", kiv::ClampValue(p[6], 0, 1));
        setProperty(frame, "BackColor", toInt32(p[7]));
        setProperty(frame, "ForeColor", toInt32(p[8]));
        const auto font = io.text();
        if (!font)
            return;
        setProperty(frame, "FontName", trimSpaces(*font));
        const auto size = io.number();
        if (!size)
            return;
        // The size is truncated before the clamp: 11.8 gives 11, 4 gives 6 and 48 gives 30.
        setProperty(frame, "FontSize", kiv::ClampValue(truncated(*size), 6, 30));
        const auto caption = io.text();
        if (!caption)
            return;
        setProperty(frame, "Caption", *caption);
        zOrder(frame, 0);
        setProperty(frame, "Visible", true);
    }

    void colours()
    {
        if (const auto a = io.numbers(3, true)) {
            forms::Control* frame = element((*a)[0]);
            setProperty(frame, "BackColor", toInt32((*a)[1]));
            setProperty(frame, "ForeColor", toInt32((*a)[2]));
        }
    }

    void run(char option)
    {
        switch (option) {
        case 'A': create(); return;
        case 'B': setText("Caption"); return;
        case 'C': placeElement(); return;
        case 'D': storeElementPlace(); return;
        case 'E': setNonZero("Visible"); return;
        case 'F': storeShown(); return;
        case 'G': setZOrder(); return;
        case 'H': setClamped("Appearance", 1); return;
        case 'I': setClamped("BorderStyle", 1); return;
        case 'J': colours(); return;
        default: return;
        }
    }
};

}

void execFrame(StatementIo& io, StatementHost& host, Layer layer)
{
    FrameStatement frame { { io, host, layer, layer == Layer::Sheet ? sheetFrames : fixedFrames } };
    frame.run(io.option());
}

}
