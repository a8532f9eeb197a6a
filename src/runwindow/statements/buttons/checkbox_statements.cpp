#include "runwindow/statements/buttons/checkbox_statements.h"

#include "base/number_text.h"
#include "runwindow/handler_tag.h"
#include "runwindow/statements/statement_host.h"
#include "runwindow/control_pool.h"
#include "runwindow/statements/sheet_protocol.h"
#include "runwindow/statements/sheet_statement.h"

#include "forms/control.h"

namespace runwindow {

namespace {

// A number clamped and rounded to a 16-bit integer.
int clamped16(double value, int low, int high)
{
    return kiv::wholeInRange(rounded(value), low, high);
}

// A number read back from an element as a 16-bit integer: rounded; outside the range 0.
double as16(double value)
{
    const double whole = rounded(value);
    return whole >= -32768 && whole <= 32767 ? whole : 0;
}

struct Choice : SheetStatement {
    ChoiceKind choice;

    void setValue(forms::Control* element, bool on)
    {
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
        return choice == ChoiceKind::CheckBox ? v.toNumber() == 1 : v.toBool();
    }

    // The tag split as key and argument, each a 16-bit number (0 when out of range).
    TagValues tag(const forms::Control* element) const
    {
        const TagValues values = readHandlerTag(element);
        return { as16(values.key), as16(values.argument) };
    }

    void create()
    {
        const auto p = io.numbers(5, true);
        if (!p)
            return;
        forms::Control* box = element((*p)[0]);
        place(host, layer, box, *p, 1);
        const auto size = createFont(box);
        if (!size)
            return;
        setProperty(box, "FontSize", as16(*size));
        const auto caption = io.text();
        if (!caption)
            return;
        setProperty(box, "Caption", trimSpaces(*caption));
        const auto rest = io.numbers(5, true);
        if (!rest)
            return;
        setValue(box, clamped16((*rest)[0], 0, 1) == 1);
        setProperty(box, "BackColor", (*rest)[1]);
        setProperty(box, "ForeColor", (*rest)[2]);
        bindHandlerTag(box, (*rest)[3], (*rest)[4]);
        zOrder(box, 0);
        setProperty(box, "Visible", true);
    }

    void font()
    {
        if (const auto font = fontOperands())
            applyFontStyle(font->element, font->name, as16(font->size), font->style, font->flag);
    }

    // P: runs the element's procedure as a click would.
    void runAsClicked()
    {
        const auto a = io.numbers(2, true);
        if (!a)
            return;
        forms::Control* box = element((*a)[0]);
        if (!box || !box->isShownFlag())
            return;
        if (clamped16((*a)[1], 0, 1) == 1 && !box->isEnabledFlag())
            return;
        const TagValues t = tag(box);
        if (t.key != 0)
            io.runAfterStatement(static_cast<std::int16_t>(t.key), static_cast<std::int16_t>(t.argument));
    }

    void run(char option)
    {
        switch (option) {
        case 'A': create(); return;
        case 'B': setNonZero("Enabled"); return;
        case 'C': setNonZero("Visible"); return;
        case 'D': setZOrder(); return;
        case 'E': placeElement(); return;
        case 'F': setText("Caption"); return;
        case 'G': bindTag(); return;
        case 'H':
            if (const auto box = elementAlone()) {
                const TagValues t = tag(*box);
                io.storeNumber(t.key) && io.storeNumber(t.argument);
            }
            return;
        case 'I': storeTextMatches("Caption"); return;
        case 'J': storeShown(); return;
        case 'K': storeEnabled(); return;
        case 'L':
            if (const auto box = elementAlone()) {
                io.storeNumber(as16(reportedX(host, layer, numberProperty(*box, "Left"))))
                    && io.storeNumber(as16(numberProperty(*box, "Top")))
                    && io.storeNumber(as16(numberProperty(*box, "Width")))
                    && io.storeNumber(as16(numberProperty(*box, "Height")));
            }
            return;
        case 'M': storeText("Caption"); return;
        case 'N':
            if (const auto flag = io.numbers(1, true)) {
                const bool enabled = clamped16((*flag)[0], 0, 1) == 1;
                for (int i = 0; i <= host.pool().upperBoundOfKind(kind); ++i)
                    if (forms::Control* box = host.element(kind, i); box && box->isShownFlag())
                        setProperty(box, "Enabled", enabled);
            }
            return;
        case 'O': findByVisibility(); return;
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

int kindOf(ChoiceKind choice, Layer layer)
{
    if (choice == ChoiceKind::CheckBox)
        return layer == Layer::Sheet ? kind::Check : kind::Check1;
    return layer == Layer::Sheet ? kind::Options : kind::Options1;
}

}

void execChoice(StatementIo& io, StatementHost& host, ChoiceKind choice, Layer layer)
{
    Choice statement { { io, host, layer, kindOf(choice, layer) }, choice };
    statement.run(io.option());
}

}
