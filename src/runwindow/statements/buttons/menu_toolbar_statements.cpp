/*
 * Runs the statements of menu toolbars and answers the choice of a menu entry. execMenuToolbar
 * picks the control array from the layer and hands the option letter to run; a handler usually
 * reads its operands, calls select with the toolbar number and then changes or reports a button or
 * an entry. select gives the toolbar its fixed shape first, and button and entry rely on that when
 * they clamp their numbers. A tag of key and argument ties an entry to its procedure, which runs
 * by option S or through menuToolbarEntryChosen.
 */
#include "runwindow/statements/buttons/menu_toolbar_statements.h"

#include "base/number_text.h"
#include "controls/toolbar.h"
#include "runwindow/handler_tag.h"
#include "runwindow/statements/statement_host.h"
#include "runwindow/statements/buttons/toolbar_statements.h"
#include "runwindow/statements/sheet_protocol.h"

#include "forms/control.h"

#include <string_view>

namespace runwindow {

namespace {

constexpr int sheetMenuToolbars = kind::LToolb;
constexpr int fixedMenuToolbars = kind::LLToolb;
constexpr int buttonCount = 20;
constexpr int entryCount = 20;

// A cleared entry is hidden but enabled, and its tag has key 0, which runEntry treats as no
// procedure.
controls::Toolbar::Entry clearedEntry()
{
    return { base::Text("a"), base::Text("0:0"), false, true };
}

// Every menu toolbar has twenty drop-down buttons of twenty entries from its first use.
void giveFixedShape(controls::Toolbar& bar)
{
    // A toolbar that already has twenty buttons keeps its contents; with any other count it is
    // emptied and rebuilt.
    if (bar.count() == buttonCount)
        return;
    // Removing from the end keeps the remaining positions valid; buttons are numbered from 1.
    while (bar.count() > 0)
        bar.remove(bar.count());
    for (int b = 1; b <= buttonCount; ++b)
        bar.add(b, { base::Text("Ic" + std::to_string(b)), {}, {}, 0, {}, false, true,
                       std::vector<controls::Toolbar::Entry>(entryCount, clearedEntry()) });
}

struct MenuToolbarStatement {
    StatementIo& io;
    StatementHost& host;
    Layer layer;
    int kind;

    controls::Toolbar* bar = nullptr;

    // Finds the toolbar of number n through ensuredElement and shapes it before its buttons are
    // touched. False means that no Toolbar was found, and bar is then null even if an earlier
    // select had succeeded.
    bool select(double n)
    {
        bar = dynamic_cast<controls::Toolbar*>(host.ensuredElement(kind, toInt32(n)));
        if (bar)
            giveFixedShape(*bar);
        return bar != nullptr;
    }

    // Clamps rather than rejects: 0 selects button 1 and 25 selects button 20. The result is null
    // only when there is no toolbar.
    controls::Toolbar::Button* button(double b) const
    {
        return bar ? &bar->button(kiv::wholeInRange(b, 1, buttonCount)) : nullptr;
    }

    controls::Toolbar::Entry* entry(double b, double m) const
    {
        controls::Toolbar::Button* owner = button(b);
        // Entry numbers count from 1 and the vector from 0, so entry 20 is element 19.
        return owner ? &owner->entries[std::size_t(kiv::wholeInRange(m, 1, entryCount) - 1)] : nullptr;
    }

    void refresh() const
    {
        if (bar)
            bar->refreshButtons();
    }

    void setUp()
    {
        const auto a = io.numbers(9, true);
        if (!a)
            return;
        select((*a)[0]);
        layOutToolbar(host, layer, bar, *a);
        setProperty(bar, "Visible", true);
        zOrder(bar, 0);
        refresh();
    }

    // G and H: caption and picture; G also clears the menu and shows the button.
    void captionAndPicture(bool clear)
    {
        const auto a = io.numbers(3, true);
        if (!a)
            return;
        const auto text = io.text();
        if (!text)
            return;
        // Nothing is touched until both the numbers and the text have been read, so an operand
        // error leaves the button as it was.
        select((*a)[0]);
        controls::Toolbar::Button* b = button((*a)[1]);
        if (!b)
            return;
        b->caption = *text;
        b->image = kiv::wholeInRange((*a)[2], 0, 65535);
        if (clear) {
            // The menu goes back to twenty cleared entries; its length must stay twenty because
            // entry indexes it without looking at the size.
            b->entries.assign(entryCount, clearedEntry());
            b->visible = true;
        }
        refresh();
    }

    void buttonFlag(bool enabling)
    {
        const auto a = io.numbers(3, true);
        if (!a)
            return;
        select((*a)[0]);
        if (controls::Toolbar::Button* b = button((*a)[1])) {
            (enabling ? b->enabled : b->visible) = kiv::wholeInRange((*a)[2], 0, 1) == 1;
            refresh();
        }
    }

    void clearEntries()
    {
        const auto a = io.numbers(2, true);
        if (!a)
            return;
        select((*a)[0]);
        if (controls::Toolbar::Button* b = button((*a)[1])) {
            b->entries.assign(entryCount, clearedEntry());
            refresh();
        }
    }

    // The entry of the first three numbers, its text set from the text operand that follows.
    controls::Toolbar::Entry* entryWithText()
    {
        const auto a = io.numbers(3, true);
        if (!a)
            return nullptr;
        const auto text = io.text();
        if (!text)
            return nullptr;
        select((*a)[0]);
        controls::Toolbar::Entry* e = entry((*a)[1], (*a)[2]);
        if (!e)
            return nullptr;
        const base::Text trimmed = trimSpaces(*text);
        // Blank text becomes three dots, so an entry set here never ends up with empty text.
        e->text = trimmed.empty() ? base::Text("...") : trimmed;
        refresh();
        return e;
    }

    // The text is already stored and refreshed when the tag is read, so an error in the last two
    // numbers leaves the new text with the old tag and visibility.
    void fillEntry()
    {
        controls::Toolbar::Entry* e = entryWithText();
        if (!e)
            return;
        const auto tag = io.numbers(2, true);
        if (!tag)
            return;
        e->tag = formatHandlerTag((*tag)[0], (*tag)[1]);
        e->visible = true;
        refresh();
    }

    void entryFlag(bool enabling)
    {
        const auto a = io.numbers(4, true);
        if (!a)
            return;
        select((*a)[0]);
        if (controls::Toolbar::Entry* e = entry((*a)[1], (*a)[2])) {
            (enabling ? e->enabled : e->visible) = kiv::wholeInRange((*a)[3], 0, 1) == 1;
            refresh();
        }
    }

    void storeEntryText()
    {
        const auto a = io.numbers(3, true);
        if (!a)
            return;
        select((*a)[0]);
        const controls::Toolbar::Entry* e = entry((*a)[1], (*a)[2]);
        io.storeText(e ? e->text : base::Text());
    }

    static HandlerTag tagOf(const controls::Toolbar::Entry& e)
    {
        return parseHandlerTag(e.tag);
    }

    void storeEntryTag()
    {
        const auto a = io.numbers(3, true);
        if (!a)
            return;
        select((*a)[0]);
        const controls::Toolbar::Entry* e = entry((*a)[1], (*a)[2]);
        const HandlerTag tag = e ? tagOf(*e) : HandlerTag {};
        if (io.storeNumber(tag.key))
            io.storeNumber(tag.argument);
    }

    void setEntryTag()
    {
        const auto a = io.numbers(5, true);
        if (!a)
            return;
        select((*a)[0]);
        if (controls::Toolbar::Entry* e = entry((*a)[1], (*a)[2]))
            e->tag = formatHandlerTag((*a)[3], (*a)[4]);
    }

    // Runs the procedure of a visible entry only. With 1 as the fourth number the entry must be
    // enabled too; with 0 a disabled entry still runs.
    void runEntry()
    {
        const auto a = io.numbers(4, true);
        if (!a)
            return;
        select((*a)[0]);
        const controls::Toolbar::Entry* e = entry((*a)[1], (*a)[2]);
        const bool onlyEnabled = kiv::wholeInRange((*a)[3], 0, 1) == 1;
        if (!e || !e->visible || (onlyEnabled && !e->enabled))
            return;
        const HandlerTag tag = tagOf(*e);
        if (tag.key != 0)
            io.runAfterStatement(tag.key, tag.argument);
    }

    void run(char option)
    {
        switch (option) {
        case 'A': setUp(); return;
        case 'B':
            if (const auto a = io.numbers(2, true); a && select((*a)[0]))
                setProperty(bar, "Visible", kiv::wholeInRange((*a)[1], 0, 1) == 1);
            return;
        case 'C':
            if (const auto a = io.numbers(2, true); a && select((*a)[0]))
                zOrder(bar, kiv::wholeInRange((*a)[1], 0, 1));
            return;
        case 'D':
            if (const auto a = io.numbers(5, true); a && select((*a)[0]))
                place(host, layer, bar, *a, 1);
            return;
        case 'E':
            if (const auto n = io.number(); n && select(truncated(*n)))
                storePlace(io, host, layer, bar);
            return;
        // The shared background is set through a static function, so no toolbar number is read.
        case 'F':
            if (const auto c = io.number())
                controls::Toolbar::setSharedBackground(static_cast<gfx::Rgb>(toInt32(truncated(*c))));
            return;
        case 'G': captionAndPicture(true); return;
        case 'H': captionAndPicture(false); return;
        case 'I': buttonFlag(false); return;
        case 'J': buttonFlag(true); return;
        case 'K': clearEntries(); return;
        case 'L': fillEntry(); return;
        case 'M': entryFlag(false); return;
        case 'N': entryFlag(true); return;
        case 'O': entryWithText(); return;
        case 'P': storeEntryText(); return;
        case 'Q': storeEntryTag(); return;
        case 'R': setEntryTag(); return;
        case 'S': runEntry(); return;
        default: return;
        }
    }
};

}

void execMenuToolbar(StatementIo& io, StatementHost& host, Layer layer)
{
    MenuToolbarStatement statement { io, host, layer, layer == Layer::Sheet ? sheetMenuToolbars : fixedMenuToolbars };
    statement.run(io.option());
}

void menuToolbarEntryChosen(StatementHost& host, const forms::Control& toolbar, const forms::Event& event)
{
    const auto* bar = dynamic_cast<const controls::Toolbar*>(&toolbar);
    if (!bar || event.args.size() < 2)
        return;
    const int b = event.args[0].toInt();
    const int m = event.args[1].toInt();
    // These numbers come from the event and are tested instead of clamped, against the real sizes:
    // a button without entries refuses any m.
    if (b < 1 || b > bar->count() || m < 1 || m > int(bar->button(b).entries.size()))
        return;
    const base::Text tag = trimSpaces(bar->button(b).entries[std::size_t(m - 1)].tag);
    // Only a blank tag stops here; 0:0 still goes to runTagProcedure.
    if (!tag.empty())
        host.runTagProcedure(tag);
}

}
