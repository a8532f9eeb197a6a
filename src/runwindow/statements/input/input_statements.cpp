/*
 * Carries out the text-box statement for both layers of the run window, one option letter per
 * action. The layer decides the element kind and goes along whenever a box is placed or its place
 * is stored. Actions on a given box take its number first, then their other operands, and stop at
 * the first read that fails. The handler numbers bound by A or M are those that N stores and O
 * runs.
 */
#include "runwindow/statements/input/input_statements.h"

#include "runwindow/handler_tag.h"
#include "runwindow/run_window.h"
#include "kiv/engine/number_text.h"
#include "runwindow/statements/sheet_protocol.h"

#include "base/text.h"
#include "forms/control.h"

namespace runwindow {

namespace {

struct InputBox {
    StatementIo& io;
    RunWindow& window;
    Layer layer;
    int kind;

    forms::Control* element(double n) { return window.ensuredElement(kind, toInt32(n)); }
    // An empty optional means the operand could not be read; a null pointer inside it means no
    // control was obtained, which option J tests for.
    std::optional<forms::Control*> elementAlone() { return elementOperand(io, window, kind); }

    // Each property is set as soon as its operand is read. A read that fails midway therefore
    // leaves the earlier properties changed, while the box keeps its place and visibility.
    void create()
    {
        const auto p = io.numbers(5, true);
        if (!p)
            return;
        forms::Control* box = element((*p)[0]);
        // Clears a limit that option S may have left on the box before the new text goes in.
        setProperty(box, "MaxLength", 0);
        const auto font = io.text();
        if (!font)
            return;
        setProperty(box, "FontName", std::string(trimSpaces(*font)));
        const auto size = io.number();
        if (!size)
            return;
        setProperty(box, "FontSize", truncated(*size));
        const auto text = io.text();
        if (!text)
            return;
        setProperty(box, "Text", std::string(trimSpaces(*text)));
        const auto l = io.numbers(7, true);
        if (!l)
            return;
        setProperty(box, "Alignment", (*l)[0]);
        setProperty(box, "Appearance", (*l)[1]);
        setProperty(box, "BorderStyle", (*l)[2]);
        setProperty(box, "BackColor", (*l)[3]);
        setProperty(box, "ForeColor", (*l)[4]);
        bindHandlerTag(box, (*l)[5], (*l)[6]);
        // Removes a mask character that option R may have left on the box.
        setProperty(box, "PasswordChar", std::string());
        // Index 0 holds the element number, so the position is taken from index 1 on.
        place(window, layer, box, *p, 1);
        zOrder(box, 0);
        // Comes last, so that a box hidden until now is already filled and placed when it appears.
        setProperty(box, "Visible", true);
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
            if (const auto a = io.numbers(2, true))
                zOrder(element((*a)[0]), static_cast<int>(kiv::ClampValue((*a)[1], 0, 1)));
            return;
        case 'D':
            if (const auto a = io.numbers(5, true))
                place(window, layer, element((*a)[0]), *a, 1);
            return;
        case 'E':
            if (const auto box = elementAlone())
                storePlace(io, window, layer, *box);
            return;
        case 'F':
            // The text goes in as given, spaces included, while option A trims it.
            if (const auto box = elementAlone())
                if (const auto text = io.text())
                    setProperty(*box, "Text", *text);
            return;
        case 'G':
            if (const auto box = elementAlone())
                io.storeText(textProperty(*box, "Text"));
            return;
        case 'H':
            if (const auto a = io.numbers(2, false)) {
                // The fixed boxes round their element number; the sheet boxes truncate it.
                const double n = layer == Layer::Fixed ? rounded((*a)[0]) : truncated((*a)[0]);
                // For example, 2.6 writes to box 3 on the fixed layer but to box 2 on a sheet.
                setProperty(element(n), "Text", io.numberShown((*a)[1]));
            }
            return;
        case 'I':
            if (const auto box = elementAlone())
                io.storeNumber(kiv::leadingNumber(trimSpaces(textProperty(*box, "Text"))));
            return;
        case 'J':
            if (const auto box = elementAlone())
                io.storeNumber(*box && (*box)->isShownFlag() ? 1 : 0);
            return;
        case 'K':
            // The selector is clamped, not tested against 0: -1 becomes 0 and sets BackColor,
            // whereas -1 in option B counts as true and shows the box.
            if (const auto a = io.numbers(3, true))
                setProperty(element((*a)[0]), kiv::ClampValue((*a)[1], 0, 1) == 1 ? "ForeColor" : "BackColor", (*a)[2]);
            return;
        case 'L':
            // The style is applied only once the font and all three numbers have been read, so a
            // failed read leaves the old style whole.
            if (const auto box = elementAlone())
                if (const auto font = io.text())
                    if (const auto a = io.numbers(3, true))
                        applyFontStyle(*box, *font, (*a)[0], (*a)[1], (*a)[2]);
            return;
        case 'M':
            if (const auto a = io.numbers(3, true))
                bindHandlerTag(element((*a)[0]), (*a)[1], (*a)[2]);
            return;
        case 'N':
            if (const auto box = elementAlone())
                storeHandlerTag(io, *box);
            return;
        case 'O':
            if (const auto a = io.numbers(2, true)) {
                forms::Control* box = element((*a)[0]);
                // After clamping, 3 counts as 1 and runs the handler, while 0 and -1 do not.
                if (kiv::ClampValue((*a)[1], 0, 1) == 1)
                    runHandlerTag(io, box);
            }
            return;
        case 'P': findElementByVisibility(io, window, kind); return;
        case 'Q':
            if (const auto a = io.numbers(2, true))
                setProperty(element((*a)[0]), "Enabled", (*a)[1] != 0);
            return;
        case 'R':
            if (const auto a = io.numbers(2, true))
                setProperty(element((*a)[0]), "PasswordChar", std::string((*a)[1] != 0 ? "*" : ""));
            return;
        case 'S':
            if (const auto a = io.numbers(2, true))
                setProperty(element((*a)[0]), "MaxLength", kiv::ClampValue((*a)[1], 0, 65535));
            return;
        default: return;
        }
    }
};

}

void execInputBox(StatementIo& io, RunWindow& window, Layer layer)
{
    InputBox box { io, window, layer, layer == Layer::Sheet ? kind::Saisie : kind::SSaisie };
    box.run(io.option());
}

}
