#pragma once

// What the icon view and list view statements share: both drive a controls::ListView.

#include "runwindow/statements/sheet_protocol.h"
#include "base/number_text.h"
#include "runwindow/statements/sheet_statement.h"
#include "runwindow/statements/views/view_create.h"
#include "runwindow/statements/views/view_pictures.h"

#include "controls/list_view.h"

namespace runwindow {

struct ListViewFamily : SheetStatement {
    static controls::ListView* view(forms::Control* element) { return dynamic_cast<controls::ListView*>(element); }

    // The view of a new create, its columns and items cleared; null when the element is no view.
    static controls::ListView* clearedView(forms::Control* element)
    {
        controls::ListView* v = view(element);
        if (v) {
            v->clearColumns();
            v->clearItems();
        }
        return v;
    }

    // n, x, y, w, h, the look that setLook sets from the numbers, the image list last; then the font
    // and the tag. The view is cleared, placed, in front and shown.
    template <typename SetLook>
    void createView(std::size_t count, SetLook setLook)
    {
        const auto p = io.numbers(count, true);
        if (!p)
            return;
        forms::Control* found = element((*p)[0]);
        controls::ListView* v = clearedView(found);
        place(host, layer, found, *p, 1);
        setLook(found, *p);
        bindViewImages(host, v, p->back());
        finishViewCreate(io, found);
    }

    // n: stores the number of items.
    void storeItemCount()
    {
        if (const auto found = elementAlone()) {
            const controls::ListView* v = view(*found);
            io.storeNumber(v ? v->itemCount() : 0);
        }
    }

    // n, flag: Sorted := flag 1.
    void setSorted()
    {
        if (const auto p = io.numbers(2, true))
            setProperty(element((*p)[0]), "Sorted", kiv::wholeInRange((*p)[1], 0, 1) == 1);
    }

    // n, i, flag: item i selected when flag is 1.
    void setItemSelected()
    {
        onItem(3, [](controls::ListView& v, int i, const std::vector<double>& p) {
            v.setItemSelected(i, kiv::wholeInRange(p[2], 0, 1) == 1);
        });
    }

    // n, i, colour: item i's text colour.
    void setItemColour()
    {
        onItem(3, [](controls::ListView& v, int i, const std::vector<double>& p) {
            v.setItemForeColor(i, static_cast<gfx::Rgb>(toInt32(p[2])));
        });
    }

    // n, alignment, path: the background picture of a file.
    void setPictureFile()
    {
        if (const auto p = io.numbers(2, true)) {
            controls::ListView* v = view(element((*p)[0]));
            const int alignment = kiv::wholeInRange((*p)[1], 0, 5);
            if (const auto path = io.text())
                setViewPictureFile(io, v, alignment, io.filePath(trimSpaces(*path)));
        }
    }

    // n, i, ...: item i of element n with the rest of the group.
    template <typename Act>
    void onItem(int count, Act act)
    {
        if (const auto p = io.numbers(count, true))
            if (controls::ListView* v = view(element((*p)[0])))
                act(*v, toInt32((*p)[1]), *p);
    }
};

}
