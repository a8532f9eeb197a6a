/*
 * Carries out one icon view statement per call. The entry point builds a short-lived statement
 * object for the sheet or the window, and its option letter picks the action. Options shared with
 * other views are tried first; the rest take operands from io in a fixed order, find the control
 * by its number, then change it or store results back. Text operands are read before the control
 * is tested, so a wrong element number does not shift the reading of later operands. Lasting state
 * is in the control, not in the statement.
 */
#include "runwindow/statements/views/icon_view_statements.h"

#include "base/number_text.h"
#include "runwindow/handler_tag.h"
#include "runwindow/statements/statement_host.h"
#include "runwindow/statements/sheet_protocol.h"
#include "runwindow/statements/sheet_statement.h"
#include "runwindow/statements/views/list_view_family.h"
#include "runwindow/statements/views/view_options.h"
#include "runwindow/statements/views/view_pictures.h"

#include "controls/list_view.h"

namespace runwindow {

namespace {

// Values for the View property. Option H turns its flag into one of them, so flag 1 sets View to
// 2, not to 1.
constexpr int largeIcons = 0;
constexpr int listView = 2;

struct IconViewStatement : ListViewFamily {
    void create()
    {
        // Eight numbers: createView itself uses p[0] to p[4] for the element and its place and
        // p[7], the last, for the image list. That leaves p[5] and p[6] for the look. Adding a
        // number means raising the count and keeping the image list last.
        createView(8, [](forms::Control* found, const std::vector<double>& p) {
            setProperty(found, "Appearance", kiv::wholeInRange(p[5], 0, 1));
            setProperty(found, "BorderStyle", kiv::wholeInRange(p[6], 0, 1));
        });
    }

    // Operands come as n, icon, caption, key, while the control takes the key first. A negative
    // icon number becomes 0, so -3 is passed as 0.
    void addItem()
    {
        const auto p = io.numbers(2, true);
        if (!p)
            return;
        controls::ListView* v = view(element((*p)[0]));
        const auto caption = io.text();
        if (!caption)
            return;
        const auto key = io.text();
        if (key && v)
            v->addItem(trimSpaces(*key), trimSpaces(*caption), std::max(0, toInt32((*p)[1])));
    }

    // Stores item i's caption, then its key, trimmed; empty texts for an item that does not exist.
    void storeItemTexts(const controls::ListView* v, int i)
    {
        const auto caption = v ? v->itemText(i) : std::nullopt;
        const auto key = v ? v->itemKey(i) : std::nullopt;
        // The && stops after a failed store, so the key is not stored once the caption has failed.
        io.storeText(trimSpaces(caption.value_or(base::Text())))
            && io.storeText(trimSpaces(key.value_or(base::Text())));
    }

    void run(char option)
    {
        // A letter that runViewOption accepts never reaches the switch, so a case added below for
        // such a letter would have no effect.
        if (runViewOption(*this, option))
            return;
        switch (option) {
        case 'A': create(); return;
        case 'G':
        case 'W': storeItemCount(); return;
        case 'H':
            if (const auto p = io.numbers(2, true))
                setProperty(element((*p)[0]), "View", kiv::wholeInRange((*p)[1], 0, 1) == 1 ? listView : largeIcons);
            return;
        case 'I': storeShown(); return;
        case 'J':
            if (const auto p = io.numbers(2, true))
                bindViewImages(host, view(element((*p)[0])), (*p)[1]);
            return;
        case 'K': setSorted(); return;
        case 'L': setItemSelected(); return;
        case 'M':
            if (const auto p = io.numbers(2, true)) {
                const controls::ListView* v = view(element((*p)[0]));
                const auto state = v ? v->itemState(toInt32((*p)[1])) : std::nullopt;
                // A read that fails counts as met.
                io.storeNumber(!state || state->selected ? 1 : 0);
            }
            return;
        case 'N': setFont(); return;
        case 'O':
            if (const auto found = elementAlone())
                if (controls::ListView* v = view(*found)) {
                    v->clearColumns();
                    v->clearItems();
                }
            return;
        case 'P': addItem(); return;
        case 'Q':
            if (const auto found = elementAlone())
                refresh(*found);
            return;
        case 'R':
            if (const auto found = elementAlone()) {
                const controls::ListView* v = view(*found);
                // 0 stands for no selection and for an element that is no view. The number is
                // stored first and the two texts follow only if that worked.
                const int selected = v ? v->selectedItem().value_or(0) : 0;
                if (io.storeNumber(selected))
                    storeItemTexts(v, selected);
            }
            return;
        case 'S':
            if (const auto p = io.numbers(2, true))
                storeItemTexts(view(element((*p)[0])), toInt32((*p)[1]));
            return;
        case 'T': setPictureFile(); return;
        case 'U':
            if (const auto p = io.numbers(3, true)) {
                forms::Control* found = element((*p)[0]);
                setProperty(found, "BackColor", toInt32((*p)[1]));
                setProperty(found, "ForeColor", toInt32((*p)[2]));
            }
            return;
        case 'V':
            if (const auto p = io.numbers(2, true)) {
                controls::ListView* v = view(element((*p)[0]));
                const int i = toInt32((*p)[1]);
                const auto caption = io.text();
                if (!caption)
                    return;
                const auto key = io.text();
                if (!key || !v)
                    return;
                // Both texts have been read by now, so a failed key read leaves the caption
                // unchanged too. They are set as given; options R and S trim them when storing
                // them back.
                v->setItemText(i, 0, *caption);
                v->setItemKey(i, *key);
            }
            return;
        case 'X':
            onItem(5, [](controls::ListView& v, int i, const std::vector<double>& p) {
                v.setItemPlace(i, toInt32(p[2]), toInt32(p[3]), toInt32(p[4]));
            });
            return;
        case 'Y':
            if (const auto p = io.numbers(2, true))
                setProperty(element((*p)[0]), "Arrange", kiv::wholeInRange((*p)[1], 0, 2));
            return;
        case 'Z': setItemColour(); return;
        default: return;
        }
    }
};

}

void execIconView(StatementIo& io, StatementHost& host, Layer layer)
{
    // The inner braces fill the SheetStatement base through ListViewFamily, which works because
    // neither derived type declares a constructor or fields. A layer other than Sheet selects the
    // window kind.
    IconViewStatement statement { { { io, host, layer, layer == Layer::Sheet ? kind::BureauV : kind::BureauVF } } };
    statement.run(io.option());
}

}
