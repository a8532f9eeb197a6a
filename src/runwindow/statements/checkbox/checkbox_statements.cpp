/*
 * Runs the check box and option button statements for both the sheet and the window through one
 * body of code. The entry point turns the control type and layer into an array kind, then one
 * letter picks the action. Operands are read from the statement in order, and an action stops at
 * the first that cannot be read. Answers go back through the same StatementIo. The procedure bound
 * to an element is kept in its tag as a key and an argument, which creation and rebinding write
 * and the simulated click reads.
 */
#include "runwindow/statements/checkbox/checkbox_statements.h"

#include "runwindow/handler_tag.h"
#include "runwindow/run_window.h"
#include "kiv/engine/number_text.h"
#include "runwindow/statements/sheet_protocol.h"

#include "base/text.h"
#include "forms/control.h"

#include <cmath>

namespace runwindow {

namespace {

// A number clamped and rounded to a 16-bit integer.
int clamped16(double value, double low, double high)
{
    // Limits are applied before the rounding and the cast, so with bounds 0 and 1 an operand of 7
    // gives 1 and -3 gives 0.
    return static_cast<int>(rounded(kiv::ClampValue(value, low, high)));
}

// A number read back from an element as a 16-bit integer: rounded; outside the range 0.
double as16(double value)
{
    const double whole = rounded(value);
    // Out of range means 0, not the nearest bound: 32767.2 rounds to 32767 and is kept, while
    // 40000 becomes 0. A NaN fails both comparisons and also gives 0.
    return whole >= -32768 && whole <= 32767 ? whole : 0;
}

// State of one statement: where operands come from, the window that owns the elements, and the
// array kind they are looked up in. It holds references, so it must not outlive the call that
// builds it.
struct Choice {
    StatementIo& io;
    RunWindow& window;
    ChoiceKind choice;
    Layer layer;
    int kind;

    // For an element number that has already been read with other operands.
    forms::Control* element(double n) { return window.ensuredElement(kind, toInt32(n)); }
    // Reads the element number itself. An empty optional means the operand failed and the
    // statement must stop; a pointer inside may still be null, so callers that dereference it test
    // it first.
    std::optional<forms::Control*> elementAlone() { return elementOperand(io, window, kind); }

    void setValue(forms::Control* element, bool on)
    {
        // The two controls hold different types in Value: a number for a check box, a boolean for
        // an option button.
        if (choice == ChoiceKind::CheckBox)
            setProperty(element, "Value", on ? 1 : 0);
        else
            setProperty(element, "Value", on);
    }

    bool value(const forms::Control* element) const
    {
        if (!element)
            return false;
        const forms::Value v = element->property("Value");
        // A check box counts as on at exactly 1, so a Value of 2 reads as off.
        return choice == ChoiceKind::CheckBox ? v.toNumber() == 1 : v.toBool();
    }

    // The tag split as key and argument, each a 16-bit number (0 when out of range).
    TagValues tag(const forms::Control* element) const
    {
        const TagValues values = readHandlerTag(element);
        return { as16(values.key), as16(values.argument) };
    }

    // Properties are set as their operands arrive. If a later operand fails, the element keeps its
    // new place, font or caption, but is neither bound nor made visible here.
    void create()
    {
        const auto p = io.numbers(5, true);
        if (!p)
            return;
        forms::Control* box = element((*p)[0]);
        place(window, layer, box, *p, 1);
        const auto font = io.text();
        if (!font)
            return;
        setProperty(box, "FontName", std::string(trimSpaces(*font)));
        const auto size = io.number();
        if (!size)
            return;
        // Truncated before the range check: 9.7 gives size 9, and 40000 gives 0.
        setProperty(box, "FontSize", as16(truncated(*size)));
        const auto caption = io.text();
        if (!caption)
            return;
        setProperty(box, "Caption", std::string(trimSpaces(*caption)));
        const auto rest = io.numbers(5, true);
        if (!rest)
            return;
        setValue(box, clamped16((*rest)[0], 0, 1) == 1);
        setProperty(box, "BackColor", (*rest)[1]);
        setProperty(box, "ForeColor", (*rest)[2]);
        bindHandlerTag(box, (*rest)[3], (*rest)[4]);
        zOrder(box, 0);
        // Shown last, once its look, value and procedure are in place.
        setProperty(box, "Visible", true);
    }

    // Unlike creation, reads every operand before it changes anything, so a failed read leaves the
    // font as it was.
    void font()
    {
        const auto box = elementAlone();
        if (!box)
            return;
        const auto name = io.text();
        if (!name)
            return;
        const auto a = io.numbers(3, true);
        if (!a)
            return;
        setProperty(*box, "FontName", std::string(trimSpaces(*name)));
        setProperty(*box, "FontSize", as16((*a)[0]));
        // A style above 4 becomes 4 and so means underline; one below 0 becomes 0 and clears the
        // attributes.
        const int style = clamped16((*a)[1], 0, 4);
        const bool on = clamped16((*a)[2], 0, 1) == 1;
        switch (style) {
        // Style 0 takes off all four attributes whatever the on/off operand says.
        case 0:
            for (const char* attribute : { "FontStrikethru", "FontBold", "FontItalic", "FontUnderline" })
                setProperty(*box, attribute, false);
            break;
        case 1: setProperty(*box, "FontStrikethru", on); break;
        case 2: setProperty(*box, "FontBold", on); break;
        case 3: setProperty(*box, "FontItalic", on); break;
        default: setProperty(*box, "FontUnderline", on); break;
        }
        refresh(*box);
    }

    // P: runs the element's procedure as a click would.
    void runAsClicked()
    {
        const auto a = io.numbers(2, true);
        if (!a)
            return;
        forms::Control* box = element((*a)[0]);
        // A hidden or absent element runs nothing, whatever the second operand is.
        if (!box || !box->isShownFlag())
            return;
        // With the second operand at 1 a disabled element is skipped; with 0 its procedure runs
        // even though it is disabled.
        if (clamped16((*a)[1], 0, 1) == 1 && !box->isEnabledFlag())
            return;
        const TagValues t = tag(box);
        // Key 0 means no procedure. The casts lose nothing, because tag() has already turned
        // values outside 16 bits into 0.
        if (t.key != 0)
            io.runAfterStatement(static_cast<std::int16_t>(t.key), static_cast<std::int16_t>(t.argument));
    }

    // Reads of an element and then a text must keep that order, since operands are taken from the
    // statement one after another.
    void run(char option)
    {
        switch (option) {
        case 'A': create(); return;
        case 'B':
            if (const auto a = io.numbers(2, true))
                setProperty(element((*a)[0]), "Enabled", (*a)[1] != 0);
            return;
        case 'C':
            if (const auto a = io.numbers(2, true))
                setProperty(element((*a)[0]), "Visible", (*a)[1] != 0);
            return;
        case 'D':
            if (const auto a = io.numbers(2, true))
                zOrder(element((*a)[0]), clamped16((*a)[1], 0, 1));
            return;
        case 'E':
            if (const auto a = io.numbers(5, true))
                place(window, layer, element((*a)[0]), *a, 1);
            return;
        case 'F':
            // The caption is stored as given here, while creation trims its spaces.
            if (const auto box = elementAlone())
                if (const auto caption = io.text())
                    setProperty(*box, "Caption", *caption);
            return;
        case 'G':
            if (const auto a = io.numbers(3, true))
                bindHandlerTag(element((*a)[0]), (*a)[1], (*a)[2]);
            return;
        case 'H':
            if (const auto box = elementAlone()) {
                const TagValues t = tag(*box);
                // The second value is stored only if the first store succeeded; option L chains
                // its four results the same way.
                io.storeNumber(t.key) && io.storeNumber(t.argument);
            }
            return;
        case 'I':
            // Both texts are lowered first, so a caption "Yes" matches "YES" and the answer is 1.
            if (const auto box = elementAlone())
                if (const auto text = io.text())
                    io.storeNumber(base::lowerCase(textProperty(*box, "Caption")) == base::lowerCase(*text) ? 1 : 0);
            return;
        case 'J':
            if (const auto box = elementAlone())
                io.storeNumber(*box && (*box)->isShownFlag() ? 1 : 0);
            return;
        case 'K':
            if (const auto box = elementAlone())
                io.storeNumber(*box && (*box)->isEnabledFlag() ? 1 : 0);
            return;
        case 'L':
            if (const auto box = elementAlone()) {
                // Only the left edge goes through reportedX, which takes the layer into account;
                // the other three are reported as the properties hold them.
                io.storeNumber(as16(reportedX(window, layer, numberProperty(*box, "Left"))))
                    && io.storeNumber(as16(numberProperty(*box, "Top")))
                    && io.storeNumber(as16(numberProperty(*box, "Width")))
                    && io.storeNumber(as16(numberProperty(*box, "Height")));
            }
            return;
        case 'M':
            if (const auto box = elementAlone())
                io.storeText(textProperty(*box, "Caption"));
            return;
        case 'N':
            // Enables or disables the shown elements of the array in one go. Hidden ones keep
            // their state, and gaps in the numbering are skipped by the null test.
            if (const auto flag = io.numbers(1, true)) {
                const bool enabled = clamped16((*flag)[0], 0, 1) == 1;
                for (int i = 0; i <= window.pool().upperBoundOfKind(kind); ++i)
                    if (forms::Control* box = window.element(kind, i); box && box->isShownFlag())
                        setProperty(box, "Enabled", enabled);
            }
            return;
        case 'O': findElementByVisibility(io, window, kind); return;
        case 'P': runAsClicked(); return;
        case 'Q': font(); return;
        case 'R':
            if (const auto a = io.numbers(2, true))
                setValue(element((*a)[0]), clamped16((*a)[1], 0, 1) == 1);
            return;
        case 'S':
            if (const auto box = elementAlone())
                io.storeNumber(value(*box) ? 1 : 0);
            return;
        default: return;
        }
    }
};

// Sheet and window elements live in separate arrays, so the same element number names different
// controls on the two layers.
int kindOf(ChoiceKind choice, Layer layer)
{
    if (choice == ChoiceKind::CheckBox)
        return layer == Layer::Sheet ? kind::Check : kind::Check1;
    return layer == Layer::Sheet ? kind::Options : kind::Options1;
}

}

void execChoice(StatementIo& io, RunWindow& window, ChoiceKind choice, Layer layer)
{
    // The kind is worked out once here, so the options never need to tell the arrays apart
    // themselves.
    Choice statement { io, window, choice, layer, kindOf(choice, layer) };
    statement.run(io.option());
}

}
