#include "runwindow/statements/lists/styled_list_statements.h"

#include "base/number_text.h"
#include "runwindow/handler_tag.h"
#include "runwindow/statements/statement_host.h"
#include "runwindow/statements/lists/image_list_choice.h"
#include "runwindow/statements/sheet_protocol.h"
#include "runwindow/statements/sheet_statement.h"

#include "base/text.h"
#include "controls/cool_list.h"

namespace runwindow {

namespace {

constexpr int highestPosition = 65535;

// An icon number the list holds: a 16-bit one.
std::optional<std::int16_t> iconNumber(double value)
{
    if (!(value >= -32768 && value <= 32767)) // NaN included
        return std::nullopt;
    return static_cast<std::int16_t>(value);
}

struct StyledList : SheetStatement {
    controls::CoolList* list(forms::Control* element) { return dynamic_cast<controls::CoolList*>(element); }

    void create()
    {
        const auto p = io.numbers(7, true);
        if (!p)
            return;
        forms::Control* found = element((*p)[0]);
        setProperty(found, "Appearance", kiv::wholeInRange((*p)[5], 0, 1));
        setProperty(found, "BorderStyle", kiv::wholeInRange((*p)[6], 0, 1));
        const auto font = io.text();
        if (!font)
            return;
        setProperty(found, "FontName", *font);
        const auto rest = io.numbers(5, true);
        if (!rest)
            return;
        setProperty(found, "FontSize", (*rest)[0]);
        setProperty(found, "BackNormal", toInt32((*rest)[2]));
        bindHandlerTag(found, (*rest)[3], (*rest)[4]);
        const int choice = imageListChoice(host, (*rest)[1]);
        // The run window's own image lists have no picture width here: the margin stays.
        if (choice <= 1)
            setProperty(found, "ItemTextLeft", choice == 0 ? 20 : 38);
        if (controls::CoolList* l = list(found))
            l->setImageList(imageListPictures(host, choice));
        place(host, layer, found, *p, 1);
        zOrder(found, 0);
        setProperty(found, "Visible", true);
    }

    // n, position 0..65535 (when positioned); text; icon, selected icon.
    struct ItemOperands {
        controls::CoolList* list = nullptr;
        int position = 0;
        base::Text text;
        std::optional<std::int16_t> icon;
        std::optional<std::int16_t> iconSelected;
    };
    std::optional<ItemOperands> itemOperands(bool positioned)
    {
        const auto p = io.numbers(positioned ? 2 : 1, true);
        if (!p)
            return std::nullopt;
        ItemOperands item;
        item.list = list(element((*p)[0]));
        if (positioned)
            item.position = kiv::wholeInRange((*p)[1], 0, highestPosition);
        auto text = io.text();
        if (!text)
            return std::nullopt;
        item.text = std::move(*text);
        const auto icons = io.numbers(2, true);
        if (!icons)
            return std::nullopt;
        item.icon = iconNumber((*icons)[0]);
        item.iconSelected = iconNumber((*icons)[1]);
        return item;
    }

    void append()
    {
        const auto item = itemOperands(false);
        if (!item || !item->list || !item->icon || !item->iconSelected)
            return;
        const base::Text text = trimSpaces(item->text);
        if (!text.empty())
            item->list->addItem(text, *item->icon, *item->iconSelected);
    }

    void insert()
    {
        const auto item = itemOperands(true);
        if (!item)
            return;
        const base::Text text = trimSpaces(item->text);
        controls::CoolList* l = item->list;
        const bool fits = l && !text.empty() && l->listCount() > 0 && item->position < l->listCount() && item->icon && item->iconSelected;
        const bool inserted = fits && l->insertItem(item->position, text, *item->icon, *item->iconSelected);
        io.storeNumber(inserted ? 1 : 0);
    }

    // K modifies the selected item, L the item at the position; the text is passed as it is.
    void modify(bool positioned)
    {
        const auto item = itemOperands(positioned);
        if (!item || !item->list || !item->icon || !item->iconSelected)
            return;
        controls::CoolList* l = item->list;
        const int index = positioned ? item->position : l->listIndex();
        if (l->listCount() > 0 && index >= 0 && index < l->listCount())
            l->modifyItem(index, item->text, *item->icon, *item->iconSelected);
    }

    // M removes the selected item, N the item at the position; stores 1 when one went.
    void remove(bool positioned)
    {
        const auto p = io.numbers(positioned ? 2 : 1, true);
        if (!p)
            return;
        controls::CoolList* l = list(element((*p)[0]));
        const int index = !l ? -1 : positioned ? kiv::wholeInRange((*p)[1], 0, highestPosition) : l->listIndex();
        const bool removed = l && l->listCount() > 0 && index >= 0 && index < l->listCount() && l->removeItem(index);
        io.storeNumber(removed ? 1 : 0);
    }

    // Stores the text, the icon and the selected icon of an item, or "", 0 and 0.
    bool storeItem(const controls::CoolList* l, int index)
    {
        controls::CoolListItem item;
        if (l && index >= 0 && index < l->listCount())
            item = l->item(index);
        return io.storeText(item.text) && io.storeNumber(item.icon) && io.storeNumber(item.iconSelected);
    }

    void findText()
    {
        const auto found = elementAlone();
        if (!found)
            return;
        const auto text = io.text();
        if (!text)
            return;
        const controls::CoolList* l = list(*found);
        const base::Text wanted = base::upperCase(trimSpaces(*text));
        int result = -1;
        if (l && !wanted.empty())
            for (int i = 0; i < l->listCount() && result < 0; ++i)
                if (base::upperCase(trimSpaces(l->item(i).text)) == wanted)
                    result = i;
        io.storeNumber(result);
    }

    // Stores the icon number sought when an item from start on carries it, else -1.
    void findIcon()
    {
        const auto p = io.numbers(3, true);
        if (!p)
            return;
        const controls::CoolList* l = list(element((*p)[0]));
        const int icon = kiv::wholeInRange((*p)[1], 0, highestPosition);
        const int start = kiv::wholeInRange((*p)[2], 0, highestPosition);
        int result = -1;
        if (l)
            for (int i = start; i < l->listCount() && result < 0; ++i)
                if (l->item(i).icon == icon)
                    result = icon;
        io.storeNumber(result);
    }

    void run(char option)
    {
        switch (option) {
        case 'A': create(); return;
        case 'B':
            if (const auto p = io.numbers(2, true))
                setProperty(element((*p)[0]), "Visible", kiv::wholeInRange((*p)[1], 0, 1) == 1);
            return;
        case 'C':
            if (const auto p = io.numbers(2, true))
                setProperty(element((*p)[0]), "Enabled", kiv::wholeInRange((*p)[1], 0, 1) == 1);
            return;
        case 'D':
            if (const auto p = io.numbers(2, true))
                zOrder(element((*p)[0]), kiv::wholeInRange((*p)[1], 0, 1) == 1 ? 0 : 1);
            return;
        case 'E': append(); return;
        case 'F': insert(); return;
        case 'G':
            if (const auto found = elementAlone()) {
                const controls::CoolList* l = list(*found);
                io.storeNumber(l ? l->listCount() : 0);
            }
            return;
        case 'H':
            if (const auto found = elementAlone()) {
                const controls::CoolList* l = list(*found);
                io.storeNumber(l ? l->listIndex() : -1);
            }
            return;
        case 'I':
            if (const auto found = elementAlone()) {
                const controls::CoolList* l = list(*found);
                const int index = l && l->listCount() > 0 ? l->listIndex() : -1;
                if (storeItem(l, index))
                    io.storeNumber(index);
            }
            return;
        case 'J':
            if (const auto p = io.numbers(2, true))
                storeItem(list(element((*p)[0])), kiv::wholeInRange((*p)[1], 0, highestPosition));
            return;
        case 'K': modify(false); return;
        case 'L': modify(true); return;
        case 'M': remove(false); return;
        case 'N': remove(true); return;
        case 'O':
            if (const auto found = elementAlone())
                if (controls::CoolList* l = list(*found))
                    l->clear();
            return;
        case 'P': findText(); return;
        case 'Q': findIcon(); return;
        case 'R':
            if (const auto font = fontOperands())
                setFontStyle(font->element, font->name, font->size, font->style, font->flag);
            return;
        case 'S':
            if (const auto p = io.numbers(3, true)) {
                forms::Control* found = element((*p)[0]);
                setProperty(found, "FontNormal", toInt32((*p)[1]));
                setProperty(found, "FontSelected", toInt32((*p)[2]));
            }
            return;
        case 'T':
            if (const auto p = io.numbers(2, true))
                setProperty(element((*p)[0]), "SelectModeStyle", kiv::wholeInRange((*p)[1], 0, 5));
            return;
        case 'U':
            if (const auto p = io.numbers(3, true)) {
                forms::Control* found = element((*p)[0]);
                setProperty(found, "BackSelected", toInt32((*p)[1]));
                setProperty(found, "BackSelectedG1", toInt32((*p)[1]));
                setProperty(found, "BackSelectedG2", toInt32((*p)[2]));
            }
            return;
        case 'V':
            if (const auto p = io.numbers(5, true)) {
                forms::Control* found = element((*p)[0]);
                setProperty(found, "ItemHeightAuto", kiv::wholeInRange((*p)[1], 0, 1) == 1);
                setProperty(found, "ItemHeight", kiv::wholeInRange((*p)[2], 8, 255));
                setProperty(found, "ItemOffset", kiv::wholeInRange((*p)[3], 0, 255));
                setProperty(found, "ItemTextLeft", kiv::wholeInRange((*p)[4], 0, 255));
            }
            return;
        default: return;
        }
    }
};

}

void execStyledList(StatementIo& io, StatementHost& host, Layer layer)
{
    StyledList statement { { io, host, layer, layer == Layer::Sheet ? kind::Cool : kind::Coolf } };
    statement.run(io.option());
}

}
