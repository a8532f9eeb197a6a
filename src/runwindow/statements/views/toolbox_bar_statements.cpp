/*
 * Drives toolbox bars, which hold numbered bars that each hold numbered items, both counted from
 * 1. Statements arrive with an option letter and build, change or query a control. Clicks arrive
 * separately, copy the clicked bar and item into a record, and run the procedure named by the
 * entry's handler tag. That record lives in the pool's side arrays, found by kind and element
 * index, and is the link between the two paths: options W, X and Y read, clear and set it. It
 * holds copies, so it stays readable after the bar itself has been removed.
 */
#include "runwindow/statements/views/toolbox_bar_statements.h"

#include "base/number_text.h"
#include "runwindow/control_pool.h"
#include "runwindow/handler_tag.h"
#include "runwindow/statements/statement_host.h"
#include "runwindow/statements/lists/image_list_choice.h"
#include "runwindow/statements/sheet_protocol.h"
#include "runwindow/statements/sheet_statement.h"

#include "controls/toolbox_bar.h"

#include <cmath>

namespace runwindow {

namespace {

// Any kind other than ListB gets the window's array. The result is a reference, so growing it in
// recordOf grows the pool's own array.
std::vector<ToolboxRecord>& recordsOf(StatementHost& host, int kind)
{
    return kind == kind::ListB ? host.pool().sideArrays().listB : host.pool().sideArrays().flistB;
}

// Returns the record of an element, lengthening the array when needed: index 7 with 3 records
// present makes it 8 long. Null comes back only for a negative index. Growing may move the
// records, so do not keep the pointer across another call that could grow the same array.
ToolboxRecord* recordOf(StatementHost& host, int kind, int index)
{
    auto& records = recordsOf(host, kind);
    if (index < 0)
        return nullptr;
    if (static_cast<std::size_t>(index) >= records.size())
        records.resize(static_cast<std::size_t>(index) + 1);
    return &records[static_cast<std::size_t>(index)];
}

struct ToolboxStatement : SheetStatement {
    controls::ToolboxBar* bars(forms::Control* element) { return dynamic_cast<controls::ToolboxBar*>(element); }

    // The element of n and its index.
    std::pair<controls::ToolboxBar*, int> indexed(double n)
    {
        // The index is useful without the control: options W, X and Y take just that half of the
        // pair, so the record can be reached even when the cast gives null.
        const int index = host.ensureElement(kind, toInt32(n));
        return { bars(host.element(kind, index)), index };
    }

    // Nine numbers: the element, its x, y, width and height, then back colour, text colour, border
    // and image list.
    void create()
    {
        const auto p = io.numbers(9, true);
        if (!p)
            return;
        forms::Control* found = element((*p)[0]);
        place(host, layer, found, *p, 1);
        setProperty(found, "BackColor", toInt32((*p)[5]));
        setProperty(found, "ForeColor", toInt32((*p)[6]));
        setProperty(found, "BorderStyle", kiv::wholeInRange((*p)[7], 0, 1));
        if (controls::ToolboxBar* b = bars(found))
            b->setPictures(imageListPictures(host, imageListChoice(host, (*p)[8])));
        if (found)
            found->setTag("");
        zOrder(found, 0);
        // Made visible last, once place, colours, pictures and order are set, so a hidden control
        // does not show up half prepared.
        setProperty(found, "Visible", true);
    }

    static void removeAll(controls::ToolboxBar& b)
    {
        // Counts down so that a removal does not renumber the bars still to go: with three bars it
        // removes 3, then 2, then 1.
        for (int n = b.barCount(); n >= 1; --n)
            b.removeBar(n);
    }

    // The key and the caption of a new bar or item, trimmed, then the two numbers of its handler
    // tag; nothing after an operand error.
    struct EntryOperands {
        base::Text key;
        base::Text caption;
        std::vector<double> tag;
    };
    // Stops at the first operand that fails. Both callers run this before they test the control,
    // so the same operands are consumed whether or not the target exists.
    std::optional<EntryOperands> entryOperands()
    {
        const auto key = io.text();
        if (!key)
            return std::nullopt;
        const auto caption = io.text();
        if (!caption)
            return std::nullopt;
        auto tag = io.numbers(2, true);
        if (!tag)
            return std::nullopt;
        return EntryOperands { trimSpaces(*key), trimSpaces(*caption), std::move(*tag) };
    }

    // Stores the number of the new bar, or 0 when it was refused. After an operand error nothing
    // is stored.
    void addBar()
    {
        const auto p = io.numbers(2, true);
        if (!p)
            return;
        controls::ToolboxBar* b = bars(element((*p)[0]));
        const int style = kiv::wholeInRange((*p)[1], 0, 1);
        const auto entry = entryOperands();
        if (!entry)
            return;
        // A bar needs both a key and a caption. An item, in addItem, may have an empty caption.
        if (entry->key.empty() || entry->caption.empty() || !b) {
            io.storeNumber(0);
            return;
        }
        // Success is judged by the count, and the new bar is taken to be the last one: going from
        // 2 bars to 3 means bar 3 was added, and 3 is stored.
        const int before = b->barCount();
        b->addBar(entry->key, entry->caption);
        const int after = b->barCount();
        if (after <= before) {
            io.storeNumber(0);
            return;
        }
        controls::ToolboxBarEntry* added = b->bar(after);
        added->listStyle = style;
        // The first tag number is rounded down to a multiple of ten, so 1237 becomes 1230, and the
        // second is held within 0 to 65535. Item tags get neither treatment.
        added->tag = formatHandlerTag(std::floor(entry->tag[0] / 10) * 10, kiv::ClampValue(entry->tag[1], 0, 65535));
        added->items.clear();
        io.storeNumber(after);
    }

    void addItem()
    {
        const auto p = io.numbers(3, true);
        if (!p)
            return;
        controls::ToolboxBar* b = bars(element((*p)[0]));
        // The upper limit is the present number of bars, or 0 without a control, so 0 covers both
        // a missing control and one with no bars. Past the test for 0 below, the bar exists and
        // its pointer can be used directly.
        const int bar = kiv::wholeInRange((*p)[1], 0, b ? b->barCount() : 0);
        const int icon = kiv::wholeInRange((*p)[2], 0, 255);
        const auto entry = entryOperands();
        if (!entry)
            return;
        if (entry->key.empty() || bar == 0 || !b) {
            io.storeNumber(0);
            return;
        }
        const int before = static_cast<int>(b->bar(bar)->items.size());
        b->addItem(bar, entry->key, entry->caption, icon);
        const int after = static_cast<int>(b->bar(bar)->items.size());
        if (after <= before) {
            io.storeNumber(0);
            return;
        }
        // The item just added is the last of its bar, so the new count is also its number.
        b->item(bar, after)->tag = formatHandlerTag(entry->tag[0], entry->tag[1]);
        io.storeNumber(after);
    }

    // Stores two texts: a key and a caption.
    void storeTexts(base::TextView key, base::TextView caption) { io.storeText(key) && io.storeText(caption); }

    // Unlike the list and icon views, no shared option handler runs first: placing, visibility and
    // order have their own cases here.
    void run(char option)
    {
        switch (option) {
        case 'A': create(); return;
        case 'B': placeElement(); return;
        case 'C': storeElementPlace(); return;
        case 'D':
            if (const auto p = io.numbers(2, true))
                setProperty(element((*p)[0]), "Visible", kiv::wholeInRange((*p)[1], 0, 1) == 1);
            return;
        case 'E': storeShown(); return;
        case 'F': setZOrder(); return;
        case 'G':
        case 'H':
            if (const auto p = io.numbers(2, true))
                setProperty(element((*p)[0]), option == 'G' ? "BackColor" : "ForeColor", toInt32((*p)[1]));
            return;
        case 'I':
            if (const auto found = elementAlone())
                if (controls::ToolboxBar* b = bars(*found)) {
                    removeAll(*b);
                    refresh(b);
                }
            return;
        case 'J': addBar(); return;
        case 'K': addItem(); return;
        case 'L':
            if (const auto found = elementAlone()) {
                const controls::ToolboxBar* b = bars(*found);
                io.storeNumber(b ? b->barCount() : 0);
            }
            return;
        case 'M':
            if (const auto p = io.numbers(2, true)) {
                const controls::ToolboxBar* b = bars(element((*p)[0]));
                const controls::ToolboxBarEntry* entry = b ? b->bar(toInt32((*p)[1])) : nullptr;
                io.storeNumber(entry ? static_cast<double>(entry->items.size()) : 0);
            }
            return;
        case 'N':
            if (const auto p = io.numbers(2, true))
                if (controls::ToolboxBar* b = bars(element((*p)[0]))) {
                    const int bar = toInt32((*p)[1]);
                    // Zero or a negative number means every bar; a positive one removes just that
                    // bar.
                    if (bar <= 0)
                        removeAll(*b);
                    else
                        b->removeBar(bar);
                }
            return;
        case 'O':
            if (const auto p = io.numbers(3, true))
                if (controls::ToolboxBar* b = bars(element((*p)[0])); b && b->bar(toInt32((*p)[1]))) {
                    const int bar = toInt32((*p)[1]);
                    const int i = toInt32((*p)[2]);
                    // Zero or below empties the bar but keeps the bar itself. The list is changed
                    // directly through the entry, so update() follows in both branches.
                    if (i <= 0)
                        b->bar(bar)->items.clear();
                    else
                        b->removeItem(bar, i);
                    b->update();
                }
            return;
        case 'P':
            if (const auto p = io.numbers(4, true))
                if (controls::ToolboxBar* b = bars(element((*p)[0])))
                    if (controls::ToolboxItem* it = b->item(toInt32((*p)[1]), toInt32((*p)[2]))) {
                        // A disabled item can still be recorded by a click, but its procedure is
                        // not run; see toolboxBarClicked.
                        it->enabled = kiv::wholeInRange((*p)[3], 0, 1) == 1;
                        b->update();
                    }
            return;
        case 'Q':
            if (const auto p = io.numbers(3, true)) {
                controls::ToolboxBar* b = bars(element((*p)[0]));
                const controls::ToolboxItem* it = b ? b->item(toInt32((*p)[1]), toInt32((*p)[2])) : nullptr;
                // Enabled is stored as -1, not 1, so a program should compare with 0. A missing
                // item reads the same as a disabled one.
                io.storeNumber(it && it->enabled ? -1 : 0);
            }
            return;
        case 'R':
            if (const auto p = io.numbers(3, true)) {
                controls::ToolboxBar* b = bars(element((*p)[0]));
                const controls::ToolboxItem* it = b ? b->item(toInt32((*p)[1]), toInt32((*p)[2])) : nullptr;
                // The temporaries behind the two text views last until the end of this statement,
                // which covers both stores.
                storeTexts(it ? it->key : base::Text(), it ? it->caption : base::Text());
            }
            return;
        case 'S':
            if (const auto p = io.numbers(3, true)) {
                controls::ToolboxBar* b = bars(element((*p)[0]));
                // Read before the control is tested, so the operand is consumed even when there is
                // no such bar.
                const auto text = io.text();
                if (!text || !b)
                    return;
                if (controls::ToolboxItem* it = b->item(toInt32((*p)[1]), toInt32((*p)[2]))) {
                    it->caption = trimSpaces(*text);
                    b->update();
                }
            }
            return;
        case 'T':
            if (const auto p = io.numbers(2, true)) {
                const controls::ToolboxBar* b = bars(element((*p)[0]));
                const controls::ToolboxBarEntry* entry = b ? b->bar(toInt32((*p)[1])) : nullptr;
                storeTexts(entry ? entry->key : base::Text(), entry ? entry->caption : base::Text());
            }
            return;
        case 'U':
            if (const auto p = io.numbers(2, true)) {
                controls::ToolboxBar* b = bars(element((*p)[0]));
                const auto text = io.text();
                if (!text || !b)
                    return;
                if (controls::ToolboxBarEntry* entry = b->bar(toInt32((*p)[1]))) {
                    entry->caption = trimSpaces(*text);
                    b->update();
                }
            }
            return;
        case 'V':
            if (const auto p = io.numbers(2, true))
                if (controls::ToolboxBar* b = bars(element((*p)[0])))
                    b->selectBar(toInt32((*p)[1]));
            return;
        case 'W':
            if (const auto p = io.numbers(2, true)) {
                const ToolboxRecord* r = recordOf(host, kind, indexed((*p)[0]).second);
                if (!r)
                    return;
                // Flag 1 picks the bar half of the record, 0 the item half.
                const bool barSide = kiv::wholeInRange((*p)[1], 0, 1) == 1;
                // The order is key, caption, number: in both halves the field ending in 2 holds
                // the key and the one ending in 1 the caption. A failed store ends the chain.
                io.storeText(barSide ? r->barText2 : r->itemText2) && io.storeText(barSide ? r->barText1 : r->itemText1)
                    && io.storeNumber(barSide ? r->barNumber : r->itemNumber);
            }
            return;
        case 'X':
            if (const auto p = io.numbers(2, true))
                if (ToolboxRecord* r = recordOf(host, kind, indexed((*p)[0]).second)) {
                    // Clears one half only, so the program can drop the item and still read the
                    // bar.
                    if (kiv::wholeInRange((*p)[1], 0, 1) == 1) {
                        r->barText2.clear();
                        r->barText1.clear();
                        r->barNumber = 0;
                    } else {
                        r->itemText2.clear();
                        r->itemText1.clear();
                        r->itemNumber = 0;
                    }
                }
            return;
        case 'Y':
            if (const auto p = io.numbers(3, true)) {
                ToolboxRecord* r = recordOf(host, kind, indexed((*p)[0]).second);
                const bool barSide = kiv::wholeInRange((*p)[1], 0, 1) == 1;
                // Converted to the 16-bit type that the click handler also uses for the record's
                // numbers.
                const std::int16_t number = modulo16((*p)[2]);
                const auto key = io.text();
                if (!key || !r)
                    return;
                (barSide ? r->barNumber : r->itemNumber) = number;
                (barSide ? r->barText2 : r->itemText2) = *key;
                // Number and key are already set at this point; if this read fails, the caption
                // keeps its earlier value.
                if (const auto caption = io.text())
                    (barSide ? r->barText1 : r->itemText1) = *caption;
            }
            return;
        case 'Z':
            if (const auto found = elementAlone())
                refresh(*found);
            return;
        default: return;
        }
    }
};

}

void execToolboxBar(StatementIo& io, StatementHost& host, Layer layer)
{
    // The inner braces fill the SheetStatement base directly, one level fewer than for the views
    // because there is no family type between.
    ToolboxStatement statement { { io, host, layer, layer == Layer::Sheet ? kind::ListB : kind::FlistB } };
    statement.run(io.option());
}

// Handles both kinds of click. The first event argument is the bar number and the second, for an
// item, the item number. An event without arguments or for an unknown bar leaves the record's
// contents as they were.
void toolboxBarClicked(StatementHost& host, int kind, forms::Control& source, const forms::Event& event)
{
    auto* b = dynamic_cast<controls::ToolboxBar*>(&source);
    ToolboxRecord* r = recordOf(host, kind, source.index());
    if (!b || !r || event.args.empty())
        return;
    const int bar = event.args[0].toInt();
    const controls::ToolboxBarEntry* entry = b->bar(bar);
    if (!entry)
        return;
    r->barText2 = entry->key;
    r->barText1 = entry->caption;
    r->barNumber = static_cast<std::int16_t>(bar);
    // Any other event name is treated as an item click. For a bar click the item half is emptied,
    // so option W does not report an item from an earlier click.
    if (event.name == "BarClick") {
        r->itemText2.clear();
        r->itemText1.clear();
        r->itemNumber = 0;
        // The record is complete before this call, so the procedure can already read the click
        // with option W.
        host.runTagProcedure(entry->tag);
        return;
    }
    // With only a bar number in the event, the item number is taken as 0.
    const int i = event.args.size() > 1 ? event.args[1].toInt() : 0;
    const controls::ToolboxItem* it = b->item(bar, i);
    if (!it)
        return;
    r->itemText2 = it->key;
    r->itemText1 = it->caption;
    r->itemNumber = static_cast<std::int16_t>(i);
    // Checked after the record is written: a click on a disabled item is remembered but starts
    // nothing.
    if (it->enabled)
        host.runTagProcedure(it->tag);
}

}
