/*
 * Runs one option of the statement on an image viewer made of a frame, a picture and two scroll
 * bars. select() comes first for every option: it settles the viewer number, has the controls made
 * if needed and looks them up for the methods that follow. Places count from the page, so the page
 * offset is added when a viewer is placed and taken off when its place is read; the fixed viewer
 * uses no offset.
 */
#include "runwindow/statements/pictures/strimage_statement.h"

#include "base/number_text.h"
#include "runwindow/statements/statement_host.h"
#include "runwindow/sheet_pages.h"
#include "forms/control.h"
#include "runwindow/statements/surfaces/image_viewers.h"
#include "runwindow/statements/surfaces/picture_frames.h"
#include "runwindow/statements/sheet_protocol.h"

#include "forms/picture_box.h"

#include <algorithm>

namespace runwindow {

namespace {

struct StrImage {
    StatementIo& io;
    StatementHost& host;
    bool fixed;

    int v = 0;
    forms::Control* frame = nullptr;
    forms::Control* vertical = nullptr;
    forms::Control* horizontal = nullptr;

    // With an offset of 640, a left of 10 is set as 650 and read back by option B as 10.
    int offset() const { return fixed ? 0 : host.pages().pageOffset; }
    forms::Control* bar(double which) const { return kiv::wholeInRange(which, 0, 1) == 1 ? horizontal : vertical; }
    static int number(const forms::Control* c, std::string_view name) { return toInt32(numberProperty(c, name)); }

    bool select()
    {
        if (!fixed) {
            const auto k = io.number();
            if (!k)
                return false;
            // Viewer 0 is the fixed one, so a program's numbers move up by one: 0 becomes viewer
            // 1, and imageViewerCount - 2 becomes the last.
            v = kiv::wholeInRange(*k, 0, imageViewerCount - 2) + 1;
        }
        // The viewers are made with the picture frames, on first use.
        pictureFrame(host, firstViewerFrame + v);
        frame = host.namedControl("Strimage", v);
        vertical = host.namedControl("VScroll2", v);
        horizontal = host.namedControl("HScroll2", v);
        return true;
    }

    // Leaves the corner where the bars meet free. For 200 by 150 with bars 16 thick, the
    // horizontal bar is 184 wide at top 134 and the vertical one 134 high at left 184.
    void placeBars(double width, double height)
    {
        setProperty(horizontal, "Width", width - number(vertical, "Width"));
        setProperty(horizontal, "Top", height - number(horizontal, "Height"));
        setProperty(vertical, "Height", height - number(horizontal, "Height"));
        setProperty(vertical, "Left", width - number(vertical, "Width"));
    }

    void placeFrame(const std::vector<double>& p)
    {
        setProperty(frame, "Left", p[0] + offset());
        setProperty(frame, "Top", p[1]);
        setProperty(frame, "Width", p[2]);
        setProperty(frame, "Height", p[3]);
    }

    void setUp()
    {
        const auto p = io.numbers(6, true);
        if (!p)
            return;
        placeFrame(*p);
        setProperty(frame, "BackColor", toInt32((*p)[4]));
        setProperty(frame, "BorderStyle", kiv::wholeInRange((*p)[5], 0, 1));
        // The picture and bars are hidden first and the frame is shown last, once all is in place.
        setProperty(host.namedControl("OPicture", firstViewerFrame + v), "Visible", false);
        setProperty(horizontal, "Visible", false);
        setProperty(vertical, "Visible", false);
        placeBars((*p)[2], (*p)[3]);
        zOrder(frame, 0);
        setProperty(frame, "Visible", true);
    }

    void scroll()
    {
        const auto p = io.numbers(2, true);
        if (!p)
            return;
        // The inner max keeps the upper bound from falling below 0, which std::clamp does not
        // allow. With Max at 300, 500 becomes 300 and -5 becomes 0.
        const double down = std::clamp<double>((*p)[0], 0, std::max(0, number(vertical, "Max")));
        const double across = std::clamp<double>((*p)[1], 0, std::max(0, number(horizontal, "Max")));
        // A hidden bar keeps its value.
        if (vertical && vertical->isShownFlag())
            setProperty(vertical, "Value", down);
        if (horizontal && horizontal->isShownFlag())
            setProperty(horizontal, "Value", across);
    }

    // Empties the picture and hides it with both bars; the viewer's frame stays shown or hidden as
    // it was.
    void clear()
    {
        if (forms::PictureBox* picture = pictureFrame(host, firstViewerFrame + v)) {
            picture->setPicture(QImage());
            picture->setVisible(false);
        }
        setProperty(vertical, "Visible", false);
        setProperty(horizontal, "Visible", false);
    }

    // Operand 1 asks about the horizontal bar, 0 about the vertical. Visible is answered as 1 or 0
    // from the shown flag, a missing bar giving 0.
    void barQuery(std::string_view what)
    {
        const auto which = io.number();
        if (!which)
            return;
        const forms::Control* b = bar(*which);
        if (what == "Visible")
            io.storeNumber(b && b->isShownFlag() ? 1 : 0);
        else
            io.storeNumber(number(b, what));
    }

    void run(char option)
    {
        if (!select())
            return;
        switch (option) {
        case 'A': setUp(); return;
        case 'B':
            // Each value is stored only if the one before it was, in the order left, top, width,
            // height.
            if (io.storeNumber(number(frame, "Left") - offset()) && io.storeNumber(number(frame, "Top"))
                && io.storeNumber(number(frame, "Width")))
                io.storeNumber(number(frame, "Height"));
            return;
        case 'C':
            if (const auto p = io.numbers(4, true); p) {
                placeFrame(*p);
                placeBars((*p)[2], (*p)[3]);
            }
            return;
        case 'D':
            if (const auto n = io.number(); n)
                setProperty(frame, "Visible", kiv::wholeInRange(*n, 0, 1) == 1);
            return;
        case 'E': io.storeNumber(frame && frame->isShownFlag() ? 1 : 0); return;
        case 'F':
            if (const auto n = io.number(); n)
                zOrder(frame, kiv::wholeInRange(*n, 0, 1));
            return;
        case 'G':
            if (const auto n = io.number(); n)
                setProperty(frame, "BackColor", toInt32(*n));
            return;
        case 'H':
            if (const auto n = io.number(); n)
                setProperty(frame, "BorderStyle", kiv::wholeInRange(*n, 0, 1));
            return;
        case 'I': clear(); return;
        case 'J': layOutImageViewer(host, v); return;
        case 'K': barQuery("Visible"); return;
        case 'L': barQuery("Max"); return;
        case 'M': barQuery("Value"); return;
        case 'N': scroll(); return;
        default: return;
        }
    }
};

}

void execStrImage(StatementIo& io, StatementHost& host, bool fixed)
{
    StrImage { io, host, fixed }.run(io.option());
}

}
