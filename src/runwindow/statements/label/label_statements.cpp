/*
 * Carries out the label statement for both layers of the run window, one option letter per action.
 * The layer decides the element kind and goes along whenever a label is placed or its place is
 * stored. Captions serve as text and as numbers: some options write or store them, others compare
 * them and either store the outcome or run the label's handler. That handler is bound by A or P,
 * and R, S and T run it under their own conditions.
 */
#include "runwindow/statements/label/label_statements.h"

#include "runwindow/handler_tag.h"
#include "runwindow/run_window.h"
#include "kiv/engine/number_text.h"
#include "runwindow/statements/sheet_protocol.h"

#include "base/text.h"
#include "forms/control.h"

namespace runwindow {

namespace {

struct Label {
    StatementIo& io;
    RunWindow& window;
    Layer layer;
    int kind;

    forms::Control* element(double n) { return window.ensuredElement(kind, toInt32(n)); }

    // An empty optional stands for an operand that could not be read, a null pointer inside it for
    // a label that was not obtained.
    std::optional<forms::Control*> elementAlone() { return elementOperand(io, window, kind); }

    // Properties are set while the operands are still being read, so a failed read leaves the
    // earlier ones changed. Place, order and visibility come after the last read and are then left
    // untouched.
    void create()
    {
        const auto position = io.numbers(5, true);
        if (!position)
            return;
        const auto& p = *position;
        forms::Control* label = element(p[0]);
        const auto font = io.text();
        if (!font)
            return;
        setProperty(label, "FontName", std::string(trimSpaces(*font)));
        const auto size = io.number();
        if (!size)
            return;
        setProperty(label, "FontSize", truncated(*size));
        const auto caption = io.text();
        if (!caption)
            return;
        // The caption keeps its surrounding spaces, while the font name above is trimmed.
        setProperty(label, "Caption", *caption);
        const auto look = io.numbers(7, true);
        if (!look)
            return;
        const auto& l = *look;
        setProperty(label, "Alignment", l[0]);
        setProperty(label, "Appearance", l[1]);
        setProperty(label, "BorderStyle", l[2]);
        setProperty(label, "BackColor", l[3]);
        setProperty(label, "ForeColor", l[4]);
        bindHandlerTag(label, l[5], l[6]);
        // Index 0 of p is the element number, so the position starts at index 1.
        place(window, layer, label, p, 1);
        if (layer == Layer::Sheet) {
            zOrder(label, 0);
            setProperty(label, "Visible", true);
        } else {
            setProperty(label, "Visible", true);
            zOrder(label, 0);
        }
    }

    // Compares the caption's number with a value by mode 0 (differs) .. 5 (less or equal).
    static bool holds(int mode, double caption, double value)
    {
        // With a caption of 12 and a value of 15, modes 0, 3 and 5 hold and the others do not.
        switch (mode) {
        case 0: return caption != value;
        case 1: return caption == value;
        case 2: return caption > value;
        case 3: return caption < value;
        case 4: return caption >= value;
        default: return caption <= value;
        }
    }

    void run(char option)
    {
        switch (option) {
        case 'A': create(); return;
        case 'B':
            if (const auto a = io.numbers(2, true))
                setProperty(element((*a)[0]), "Visible", (*a)[1] != 0);
            return;
        case 'C':
            // Out-of-range values move to the nearest limit: 7 is set as 2, and -1 as 0.
            if (const auto a = io.numbers(2, true))
                setProperty(element((*a)[0]), "Alignment", kiv::ClampValue((*a)[1], 0, 2));
            return;
        case 'D':
            if (const auto a = io.numbers(5, true))
                place(window, layer, element((*a)[0]), *a, 1);
            return;
        case 'E':
            if (const auto label = elementAlone())
                if (const auto text = io.text())
                    setProperty(*label, "Caption", *text);
            return;
        case 'F':
            if (const auto label = elementAlone())
                if (const auto value = io.number())
                    setProperty(*label, "Caption", io.numberShown(*value));
            return;
        case 'G':
            // Both sides are put in lower case, so "OK" and "ok" store 1; option R compares
            // exactly.
            if (const auto label = elementAlone())
                if (const auto text = io.text())
                    io.storeNumber(base::lowerCase(textProperty(*label, "Caption")) == base::lowerCase(*text) ? 1 : 0);
            return;
        case 'H':
            if (const auto a = io.numbers(2, false)) {
                // The element number is truncated here, so 2.6 means label 2, while option S
                // rounds it to 3.
                const double caption = kiv::leadingNumber(textProperty(element(truncated((*a)[0])), "Caption"));
                const double value = (*a)[1];
                // The answer describes the value in relation to the caption: 1 equal, 2 greater, 3
                // otherwise. A caption of 12 and a value of 15 store 2.
                io.storeNumber(value == caption ? 1 : value > caption ? 2 : 3);
            }
            return;
        case 'I':
            // A label that was not obtained counts as not shown and stores 0.
            if (const auto label = elementAlone())
                io.storeNumber(*label && (*label)->isShownFlag() ? 1 : 0);
            return;
        case 'J':
            if (const auto label = elementAlone())
                storePlace(io, window, layer, *label);
            return;
        case 'K':
            if (const auto label = elementAlone())
                io.storeText(textProperty(*label, "Caption"));
            return;
        case 'L':
            // The clamped selector makes 1 and above the text colour, and 0 and below the
            // background colour. Option V uses the same rule to read a colour back.
            if (const auto a = io.numbers(3, true))
                setProperty(element((*a)[0]), kiv::ClampValue((*a)[1], 0, 1) == 1 ? "ForeColor" : "BackColor", (*a)[2]);
            return;
        case 'M':
            if (const auto a = io.numbers(2, true))
                setProperty(element((*a)[0]), "BorderStyle", kiv::ClampValue((*a)[1], 0, 1));
            return;
        case 'N':
            if (const auto a = io.numbers(2, true))
                setProperty(element((*a)[0]), "Appearance", kiv::ClampValue((*a)[1], 0, 1));
            return;
        case 'O':
            // The style is applied only after the font and the three numbers have all been read,
            // so it never changes in part because of a failed read.
            if (const auto label = elementAlone())
                if (const auto font = io.text())
                    if (const auto a = io.numbers(3, true))
                        applyFontStyle(*label, *font, (*a)[0], (*a)[1], (*a)[2]);
            return;
        case 'P':
            if (const auto a = io.numbers(3, true))
                bindHandlerTag(element((*a)[0]), (*a)[1], (*a)[2]);
            return;
        case 'Q':
            if (const auto label = elementAlone())
                storeHandlerTag(io, *label);
            return;
        case 'R': {
            const auto a = io.numbers(2, true);
            if (!a)
                return;
            forms::Control* label = element((*a)[0]);
            const bool whenEqual = kiv::ClampValue((*a)[1], 0, 1) == 1;
            const auto text = io.text();
            // Runs the handler when the outcome of the comparison is the one asked for. With the
            // caption "Go", the selector 0 and the text "Stop", the texts differ and a difference
            // was wanted, so it runs; with the selector 1 it would not.
            if (text && (textProperty(label, "Caption") == *text) == whenEqual)
                runHandlerTag(io, label);
            return;
        }
        case 'S':
            if (const auto a = io.numbers(3, false)) {
                forms::Control* label = element(rounded((*a)[0]));
                // Truncated before it is clamped, so 3.9 selects mode 3, 9 selects mode 5 and -2
                // selects mode 0. This keeps holds() within its six modes.
                const int mode = static_cast<int>(kiv::ClampValue(truncated((*a)[1]), 0, 5));
                // The caption's number is the left side of the comparison, so mode 2 runs the
                // handler when the caption exceeds the given value.
                if (holds(mode, kiv::leadingNumber(textProperty(label, "Caption")), (*a)[2]))
                    runHandlerTag(io, label);
            }
            return;
        case 'T':
            if (const auto a = io.numbers(2, true)) {
                forms::Control* label = element((*a)[0]);
                // No caption is tested here: the second number alone decides, and 4 clamps to 1
                // and runs the handler.
                if (kiv::ClampValue((*a)[1], 0, 1) == 1)
                    runHandlerTag(io, label);
            }
            return;
        case 'U': findElementByVisibility(io, window, kind); return;
        case 'V':
            if (const auto a = io.numbers(2, true))
                io.storeNumber(numberProperty(element((*a)[0]), kiv::ClampValue((*a)[1], 0, 1) == 1 ? "ForeColor" : "BackColor"));
            return;
        case 'W':
            if (const auto a = io.numbers(2, true))
                setProperty(element((*a)[0]), "BackStyle", kiv::ClampValue((*a)[1], 0, 1));
            return;
        default: return;
        }
    }
};

}

void execLabel(StatementIo& io, RunWindow& window, Layer layer)
{
    // Layers other than Sheet all use the SkLabel elements.
    Label label { io, window, layer, layer == Layer::Sheet ? kind::Label : kind::SkLabel };
    label.run(io.option());
}

}
