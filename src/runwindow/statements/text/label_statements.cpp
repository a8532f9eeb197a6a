/*
 * Creates labels on the sheet or the window and runs their option letters. execLabel picks the
 * control kind from the layer, and run passes the simple letters to SheetStatement helpers.
 * Arguments are taken from io one group after another, so the order of the reads is part of the
 * statement's syntax. Some options test the caption and run the label's handler tag when the test
 * holds.
 */
#include "runwindow/statements/text/label_statements.h"

#include "base/leading_number.h"
#include "base/number_text.h"
#include "runwindow/statements/conditions.h"
#include "runwindow/statements/sheet_protocol.h"
#include "runwindow/statements/sheet_statement.h"

#include "forms/control.h"

namespace runwindow {

namespace {

struct Label : SheetStatement {
    void create()
    {
        // The font size and caption are set as soon as they are read, while the position waits for
        // place. If a later read fails, the label keeps what was set so far and this call neither
        // places nor shows it.
        const auto position = io.numbers(5, true);
        if (!position)
            return;
        forms::Control* label = element((*position)[0]);
        const auto size = createFont(label);
        if (!size)
            return;
        setProperty(label, "FontSize", *size);
        const auto caption = io.text();
        if (!caption)
            return;
        setProperty(label, "Caption", *caption);
        const auto look = io.numbers(7, true);
        if (!look)
            return;
        setLook(label, *look);
        // Index 0 is the element number, so the place values start at 1.
        place(host, layer, label, *position, 1);
        if (layer == Layer::Sheet) {
            zOrder(label, 0);
            setProperty(label, "Visible", true);
        } else {
            setProperty(label, "Visible", true);
            zOrder(label, 0);
        }
    }

    void run(char option)
    {
        switch (option) {
        case 'A': create(); return;
        case 'B': setNonZero("Visible"); return;
        case 'C': setClamped("Alignment", 2); return;
        case 'D': placeElement(); return;
        case 'E': setText("Caption"); return;
        case 'F':
            if (const auto label = elementAlone())
                if (const auto value = io.number())
                    setProperty(*label, "Caption", io.numberShown(*value));
            return;
        case 'G': storeTextMatches("Caption"); return;
        case 'H':
            if (const auto a = io.numbers(2, false)) {
                const double caption = base::leadingNumber(textProperty(element(truncated((*a)[0])), "Caption"), kiv::TextNumber);
                const double value = (*a)[1];
                // With caption "12", a given 12 stores 1, 15 stores 2 and 9 stores 3.
                io.storeNumber(value == caption ? 1 : value > caption ? 2 : 3);
            }
            return;
        case 'I': storeShown(); return;
        case 'J': storeElementPlace(); return;
        case 'K': storeText("Caption"); return;
        case 'L': setColour(); return;
        case 'M': setClamped("BorderStyle", 1); return;
        case 'N': setClamped("Appearance", 1); return;
        case 'O': setFont(); return;
        case 'P': bindTag(); return;
        case 'Q': storeTag(); return;
        case 'R': {
            const auto a = io.numbers(2, true);
            if (!a)
                return;
            forms::Control* label = element((*a)[0]);
            const bool whenEqual = kiv::ClampValue((*a)[1], 0, 1) == 1;
            const auto text = io.text();
            // Flag 1 wants a match and 0 a difference. With flag 0, caption "on" and text "off",
            // the comparison is false, which equals whenEqual, so the tag runs.
            if (text && (*text == textProperty(label, "Caption")) == whenEqual)
                runHandlerTag(io, label);
            return;
        }
        case 'S':
            if (const auto a = io.numbers(3, false)) {
                // Rounds the element number where option H truncates it: 2.7 means label 3 here
                // and label 2 there.
                forms::Control* label = element(rounded((*a)[0]));
                const int mode = kiv::wholeInRange(truncated((*a)[1]), 0, 5);
                if (valueConditionHolds(mode, base::leadingNumber(textProperty(label, "Caption"), kiv::TextNumber), (*a)[2]))
                    runHandlerTag(io, label);
            }
            return;
        case 'T': runTagWhenSet(); return;
        case 'U': findByVisibility(); return;
        case 'V':
            if (const auto a = io.numbers(2, true))
                io.storeNumber(numberProperty(element((*a)[0]), kiv::ClampValue((*a)[1], 0, 1) == 1 ? "ForeColor" : "BackColor"));
            return;
        case 'W': setClamped("BackStyle", 1); return;
        default: return;
        }
    }
};

}

void execLabel(StatementIo& io, StatementHost& host, Layer layer)
{
    Label label { { io, host, layer, layer == Layer::Sheet ? kind::Label : kind::SkLabel } };
    label.run(io.option());
}

}
