/*
 * Carries out one list view statement per call, on the sheet or on the window. After the shared
 * view options have had their turn, the option letter leads to a small method or an inline case
 * that reads numbers, then any text, and applies them to the control. Creation, item lookup,
 * selection and colours come from the family base, which the icon view statement also uses. A
 * missing control generally means that a change is skipped and that a query stores 0 or an empty
 * text, so the program still gets its result.
 */
#include "runwindow/statements/views/list_view_statements.h"

#include "base/number_text.h"
#include "runwindow/handler_tag.h"
#include "runwindow/statements/statement_host.h"
#include "runwindow/statements/surfaces/picture_frames.h"
#include "runwindow/statements/sheet_protocol.h"
#include "runwindow/statements/sheet_statement.h"
#include "runwindow/statements/views/list_view_family.h"
#include "runwindow/statements/views/view_options.h"

#include "controls/list_view.h"
#include "forms/picture_box.h"

namespace runwindow {

namespace {

struct ListViewStatement : ListViewFamily {
    void create()
    {
        // Seven numbers: the element and its place in p[0] to p[4], the border in p[5] and the
        // image list in p[6], which createView takes as the last one.
        createView(7, [](forms::Control* found, const std::vector<double>& p) {
            setProperty(found, "BorderStyle", kiv::wholeInRange(p[5], 0, 1));
        });
    }

    // Sets or reads an item's key, depending on the third number. With n, 4, 0 a text follows and
    // becomes the key of item 4; with n, 4, 1 the key of item 4 is stored instead.
    void key()
    {
        const auto p = io.numbers(3, true);
        if (!p)
            return;
        controls::ListView* v = view(element((*p)[0]));
        const int i = toInt32((*p)[1]);
        if (kiv::wholeInRange((*p)[2], 0, 1) == 0) {
            if (const auto text = io.text(); text && v)
                v->setItemKey(i, trimSpaces(*text));
            return;
        }
        const auto keyText = v ? v->itemKey(i) : std::nullopt;
        io.storeText(trimSpaces(keyText.value_or(base::Text())));
    }

    void addColumn()
    {
        const auto p = io.numbers(4, true);
        if (!p)
            return;
        controls::ListView* v = view(element((*p)[0]));
        // The program counts columns from 0 and the control is given one more: position 0 becomes
        // 1, and 65535 becomes 65536.
        const int position = kiv::wholeInRange((*p)[1], 0, 65535) + 1;
        const auto text = io.text();
        if (!text || !v)
            return;
        // Only the last number is raised to at least 0; the third one is passed on with its sign.
        v->addColumn(position, trimSpaces(*text), toInt32((*p)[2]), std::max(0, toInt32((*p)[3])));
        refresh(v);
    }

    void addItem()
    {
        const auto p = io.numbers(2, true);
        if (!p)
            return;
        controls::ListView* v = view(element((*p)[0]));
        const auto text = io.text();
        // The item starts with an empty key; option N can give it one later.
        if (text && v)
            v->addItem({}, trimSpaces(*text), std::max(0, toInt32((*p)[1])));
    }

    // Copies the picture of a numbered picture frame into the view's background. On the window
    // this also changes the frame, whose stored picture is replaced by its drawing surface.
    void framePicture()
    {
        const auto p = io.numbers(3, true);
        if (!p)
            return;
        controls::ListView* v = view(element((*p)[0]));
        forms::PictureBox* frame = pictureFrame(host, kiv::wholeInRange((*p)[1], 0, pictureFrameCount - 1));
        // This comes before the test of the frame, so the alignment is applied even when no frame
        // is found.
        setProperty(v, "PictureAlignment", kiv::wholeInRange((*p)[2], 0, 5));
        if (!frame || !v)
            return;
        // On the window the frame's drawing comes along; on the sheet its stored picture only.
        if (layer == Layer::Fixed)
            frame->setPicture(frame->surface().image());
        // fromImage makes a pixmap from the picture as it is now, so later drawing in the frame
        // needs another run of this option to appear here.
        v->setBackgroundPicture(QPixmap::fromImage(frame->picture()));
        refresh(v);
    }

    void run(char option)
    {
        if (runViewOption(*this, option))
            return;
        switch (option) {
        case 'A': create(); return;
        case 'G': storeItemCount(); return;
        case 'H': setFont(); return;
        case 'I': storeShown(); return;
        case 'J': storeEnabled(); return;
        case 'K': setSorted(); return;
        case 'L': setItemSelected(); return;
        case 'M':
            if (const auto p = io.numbers(2, true)) {
                const controls::ListView* v = view(element((*p)[0]));
                const auto state = v ? v->itemState(toInt32((*p)[1])) : std::nullopt;
                // A missing view or a failed read stores 0 here, whereas the icon view's option M
                // stores 1 in that case.
                io.storeNumber(state && state->selected ? 1 : 0);
            }
            return;
        case 'N': key(); return;
        case 'O':
            if (const auto found = elementAlone())
                if (controls::ListView* v = view(*found)) {
                    v->clearItems();
                    v->clearColumns();
                }
            return;
        case 'P': addColumn(); return;
        case 'Q': addItem(); return;
        case 'R':
            if (const auto p = io.numbers(3, true)) {
                controls::ListView* v = view(element((*p)[0]));
                if (const auto text = io.text(); text && v)
                    v->setItemText(toInt32((*p)[1]), toInt32((*p)[2]), trimSpaces(*text));
            }
            return;
        case 'S':
            if (const auto found = elementAlone())
                refresh(*found);
            return;
        case 'T':
            if (const auto found = elementAlone()) {
                const controls::ListView* v = view(*found);
                io.storeNumber(v ? v->selectedItem().value_or(0) : 0);
            }
            return;
        case 'U':
            if (const auto p = io.numbers(3, true)) {
                const controls::ListView* v = view(element((*p)[0]));
                const auto text = v ? v->itemText(toInt32((*p)[1]), toInt32((*p)[2])) : std::nullopt;
                io.storeText(trimSpaces(text.value_or(base::Text())));
            }
            return;
        case 'V':
            // The third number picks the state and the fourth switches it: n, 4, 1, 1 ghosts item
            // 4, and n, 4, 2, 0 unchecks it.
            onItem(4, [](controls::ListView& v, int i, const std::vector<double>& p) {
                const bool on = kiv::wholeInRange(p[3], 0, 1) == 1;
                switch (kiv::wholeInRange(p[2], 0, 2)) {
                case 0: v.setItemBold(i, on); return;
                case 1: v.setItemGhosted(i, on); return;
                default: v.setItemChecked(i, on); return;
                }
            });
            return;
        case 'W': setItemColour(); return;
        case 'X': setPictureFile(); return;
        case 'Y': framePicture(); return;
        case 'Z':
            // Writes colour, bold and ghosted together, so a 0 turns off a state that option V had
            // set. The check mark is left alone.
            onItem(5, [](controls::ListView& v, int i, const std::vector<double>& p) {
                v.setItemForeColor(i, static_cast<gfx::Rgb>(toInt32(p[2])));
                v.setItemBold(i, kiv::wholeInRange(p[3], 0, 1) == 1);
                v.setItemGhosted(i, kiv::wholeInRange(p[4], 0, 1) == 1);
            });
            return;
        default: return;
        }
    }
};

}

void execListView(StatementIo& io, StatementHost& host, Layer layer)
{
    // The kind has to match the layer, since elements are looked up by kind and number.
    ListViewStatement statement { { { io, host, layer, layer == Layer::Sheet ? kind::ListV : kind::ListVF } } };
    statement.run(io.option());
}

}
