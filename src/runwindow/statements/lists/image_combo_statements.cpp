/*
 * Carries out a single image-combo statement: run offers the letter to the shared state options
 * and then to its own switch. Text and colours go through control properties, while items and
 * pictures need the ImageCombo itself, which combo gets from the element. Pictures are bound when
 * the box is created, by way of image_list_choice, and add later measures picture numbers against
 * that binding, so a box must be created before items can be added.
 */
#include "runwindow/statements/lists/image_combo_statements.h"

#include "base/number_text.h"
#include "runwindow/handler_tag.h"
#include "runwindow/statements/statement_host.h"
#include "runwindow/statements/lists/image_list_choice.h"
#include "runwindow/statements/lists/list_items.h"
#include "runwindow/statements/lists/list_options.h"
#include "runwindow/statements/sheet_protocol.h"
#include "runwindow/statements/sheet_statement.h"

#include "controls/image_combo.h"

namespace runwindow {

namespace {

constexpr int imageComboHeight = 21;
// A fixed ceiling for item and picture numbers, not the number of items a box holds.
constexpr int highestItem = 255;

// Numbers start at 1, and values outside are brought to the nearest end: 0 becomes 1 and 300
// becomes 255.
int itemNumber(double value) { return kiv::wholeInRange(rounded(value), 1, highestItem); }

struct ImageComboStatement : SheetStatement {
    // Gives null when the element is missing or is not an ImageCombo, so callers test the result
    // before use.
    controls::ImageCombo* combo(forms::Control* element) { return dynamic_cast<controls::ImageCombo*>(element); }

    void create()
    {
        const auto made = createCombo(*this, imageComboHeight);
        if (!made)
            return;
        forms::Control* found = *made;
        // createCombo has already read the opening operands; these are size, back colour, fore
        // colour, image list, key and argument, in that order.
        const auto rest = io.numbers(6, true);
        if (!rest)
            return;
        setProperty(found, "FontSize", (*rest)[0]);
        setProperty(found, "BackColor", toInt32((*rest)[1]));
        setProperty(found, "ForeColor", toInt32((*rest)[2]));
        // The clamped choice is used for both the ImageList property and the pictures, so the two
        // name the same list.
        const int choice = imageListChoice(host, (*rest)[3]);
        setProperty(found, "ImageList", choice);
        if (controls::ImageCombo* c = combo(found))
            c->setPictures(imageListPictures(host, choice));
        bindHandlerTag(found, (*rest)[4], (*rest)[5]);
        zOrder(found, 0);
        setProperty(found, "Visible", true);
        if (controls::ImageCombo* c = combo(found))
            c->clearItems();
    }

    void add()
    {
        const auto p = io.numbers(2, true);
        if (!p)
            return;
        controls::ImageCombo* c = combo(element((*p)[0]));
        // Without a combo the count is 0, and since the picture number is at least 1 nothing can
        // then be added.
        const int count = c ? c->pictures().size() : 0;
        const int picture = itemNumber((*p)[1]);
        const auto text = io.text();
        if (!text)
            return;
        const auto key = io.text();
        // Tested only after text and key are read, so a refused item still uses up its operands.
        // With 3 pictures, picture 4 is refused and the item is not added at all.
        if (!key || !c || count < picture)
            return;
        c->addItem({ trimSpaces(*text), trimSpaces(*key), picture });
    }

    // Stores the picture number, the text and the key of an item, or 0, "" and "".
    void storeItem(const std::optional<controls::ComboItem>& item)
    {
        const controls::ComboItem shown = item.value_or(controls::ComboItem {});
        // Stores run left to right and stop at the first that fails.
        io.storeNumber(shown.picture) && io.storeText(shown.text) && io.storeText(shown.key);
    }

    // n, mode 0..1, text: mode 1 runs the procedure when the box shows exactly the text, mode 0
    // when it shows any other.
    void runOnExactText()
    {
        const auto p = io.numbers(2, true);
        if (!p)
            return;
        forms::Control* found = element((*p)[0]);
        // Clamped before rounding, so a mode of 7 counts as 1 and -2 as 0.
        const bool equal = rounded(kiv::ClampValue((*p)[1], 0, 1)) == 1;
        const auto text = io.text();
        // The comparison must come out as the mode asks: the same text with mode 1 runs the
        // procedure, and so does a different text with mode 0. Neither side is trimmed here.
        if (text && (*text == textProperty(found, "Text")) == equal)
            runHandlerTag(io, found);
    }

    void run(char option)
    {
        // Tried with 'J' and 7 before the switch, which has no cases for J to P.
        if (runStateOption(*this, option, 'J', 7))
            return;
        switch (option) {
        case 'A': create(); return;
        case 'B': add(); return;
        case 'C':
            if (const auto found = elementAlone()) {
                const controls::ImageCombo* c = combo(*found);
                io.storeNumber(c ? c->itemCount() : 0);
            }
            return;
        case 'D':
            if (const auto p = io.numbers(2, true))
                if (controls::ImageCombo* c = combo(element((*p)[0])); c && c->itemCount() > 0)
                    c->removeItem(itemNumber((*p)[1]));
            return;
        case 'E':
            if (const auto found = elementAlone())
                if (controls::ImageCombo* c = combo(*found))
                    c->clearItems();
            return;
        case 'F':
            if (const auto p = io.numbers(2, true)) {
                const controls::ImageCombo* c = combo(element((*p)[0]));
                storeItem(c ? c->item(itemNumber((*p)[1])) : std::nullopt);
            }
            return;
        case 'G':
            if (const auto found = elementAlone()) {
                const controls::ImageCombo* c = combo(*found);
                // Two steps, as selectedItem gives only a number that item then looks up; without
                // a selection the script gets the same empty record as for a missing item.
                const auto selected = c ? c->selectedItem() : std::nullopt;
                storeItem(selected ? c->item(*selected) : std::nullopt);
            }
            return;
        case 'H': placeCombo(*this); return;
        case 'I': storeComboPlace(*this); return;
        case 'Q': runOnExactText(); return;
        case 'R':
            if (const auto p = io.numbers(3, true)) {
                forms::Control* found = element((*p)[0]);
                // The fore colour comes first here, while option A reads the back colour first.
                setProperty(found, "ForeColor", toInt32(rounded((*p)[1])));
                setProperty(found, "BackColor", toInt32(rounded((*p)[2])));
            }
            return;
        case 'S': setFont(); return;
        case 'T': runTagWhenSet(); return;
        case 'U':
            if (const auto found = elementAlone())
                refresh(*found);
            return;
        case 'V': findByVisibility(); return;
        default: return;
        }
    }
};

}

void execImageCombo(StatementIo& io, StatementHost& host, Layer layer)
{
    ImageComboStatement statement { { io, host, layer, layer == Layer::Sheet ? kind::ImageCombo2 : kind::ImageCombo1 } };
    statement.run(io.option());
}

}
