/*
 * Handles the thumbnails of the sheet, one option letter per statement. Each option reads its
 * operands and then asks the host for the thumbnail by number, which makes a missing one, so even
 * a query can add an element. Left is given and reported relative to the page: the page offset is
 * added on the way in and taken off on the way out. Pictures come from a file, another thumbnail
 * or a picture frame, and end in setPicture.
 */
#include "runwindow/statements/pictures/vignette_statement.h"

#include "base/number_text.h"
#include "runwindow/statements/statement_host.h"
#include "runwindow/sheet_pages.h"
#include "runwindow/control_pool.h"
#include "runwindow/statements/surfaces/picture_frames.h"
#include "runwindow/statements/sheet_protocol.h"

#include "base/install_folder.h"
#include "forms/picture_box.h"
#include "forms/shapes.h"
#include "gfx/picture.h"

#include <algorithm>
#include <cmath>

namespace runwindow {

namespace {

struct Vignette {
    StatementIo& io;
    StatementHost& host;

    // With an offset of 800, a Left of 100 is held as 900, and option C reports it as 100 again.
    int offset() const { return host.pages().pageOffset; }

    // Thumbnail n made to exist (n clamped to 0..127).
    forms::Image* thumbnail(double n)
    {
        // ensureElement returns the index it settled on, which can differ from n, so the lookup
        // uses that one. The cast gives null when the element is not an image, so callers test the
        // pointer.
        const int index = host.ensureElement(kind::Vignette, toInt32(n));
        return qobject_cast<forms::Image*>(host.element(kind::Vignette, index));
    }

    // There are two levels of failure: an empty optional means that the operand could not be read,
    // a null pointer inside it that there is no thumbnail to work on. Hence the tests of both t
    // and *t.
    std::optional<forms::Image*> alone()
    {
        const auto n = io.number();
        if (!n)
            return std::nullopt;
        return thumbnail(*n);
    }

    // The picture of a trimmed path, through the resolver; null when no such file exists.
    QImage pictureOf(const base::Text& text) const
    {
        const std::filesystem::path file = io.filePath(kiv::trimSpaces(text));
        std::error_code ignored;
        if (kiv::trimSpaces(text).empty() || !std::filesystem::is_regular_file(file, ignored))
            return {};
        return gfx::loadPicture(io.openFoundFile(file), file);
    }

    // Option A reads eight numbers: n, left, top, width, height, appearance, border style and
    // stretch. Option B reads the first five and leaves the look, tag, stacking and visibility
    // alone.
    void place(bool create)
    {
        const auto v = io.numbers(create ? 8 : 5, true);
        if (!v)
            return;
        forms::Image* t = thumbnail((*v)[0]);
        if (!t)
            return;
        if (create) {
            t->setProperty("Appearance", (*v)[5]);
            t->setProperty("BorderStyle", (*v)[6]);
            t->setProperty("Stretch", (*v)[7] == 1);
        }
        t->setProperty("Left", (*v)[1] + offset());
        t->setProperty("Top", (*v)[2]);
        t->setProperty("Width", (*v)[3]);
        t->setProperty("Height", (*v)[4]);
        if (create) {
            t->setTag("0:0");
            zOrder(t, 0);
            // Shown last, once place and look are set.
            t->setVisible(true);
        }
    }

    // Shrinks the picture's size to fit into mw by mh with its proportions kept, and stores the
    // width and height reached. A picture that already fits is not enlarged. Without a readable
    // picture the results are 0 and 0 and the thumbnail keeps the picture it had.
    void fitted()
    {
        const auto v = io.numbers(3, true);
        if (!v)
            return;
        const auto text = io.text();
        if (!text)
            return;
        forms::Image* t = thumbnail((*v)[0]);
        const double mw = (*v)[1], mh = (*v)[2];
        double w = 0, h = 0;
        const QImage picture = pictureOf(*text);
        if (t && !picture.isNull()) {
            w = picture.width();
            h = picture.height();
            // Two passes are needed because fitting the height can leave the width too large. For
            // 400 x 200 into 50 x 100 the first pass gives 200 x 100 and the second 50 x 25. For
            // 400 x 300 into 100 x 50 the first pass is enough: 66.67 x 50, rounded to 67 x 50
            // below.
            for (int pass = 0; pass < 2; ++pass) {
                if (w > mw && h > mh) { w = w * mh / h; h = mh; }
                else if (w > mw) { h = h * mw / w; w = mw; }
                else if (h > mh) { w = w * mh / h; h = mh; }
            }
            w = std::nearbyint(w);
            h = std::nearbyint(h);
            // Stretch is on while size and picture are set and then gets back the value it had, so
            // the thumbnail's own setting survives.
            const bool stretch = t->property("Stretch").toBool();
            t->setProperty("Stretch", true);
            t->setProperty("Width", w);
            t->setProperty("Height", h);
            t->setPicture(picture);
            t->setProperty("Stretch", stretch);
        }
        if (io.storeNumber(w))
            io.storeNumber(h);
    }

    void run(char option)
    {
        switch (option) {
        case 'A': place(true); return;
        case 'B': place(false); return;
        case 'C':
            if (const auto t = alone(); t && *t) {
                const forms::Image* e = *t;
                // The chain ends at the first result that cannot be stored, so later operands are
                // not filled after a failure.
                if (io.storeNumber(e->property("Left").toNumber() - offset()) && io.storeNumber(e->property("Top").toNumber())
                    && io.storeNumber(e->property("Width").toNumber()))
                    io.storeNumber(e->property("Height").toNumber());
            }
            return;
        case 'D':
            // Here any number other than 0 shows the thumbnail, without the 0..1 range used by the
            // options below.
            if (const auto v = io.numbers(2, true))
                if (forms::Image* t = thumbnail((*v)[0]))
                    t->setVisible((*v)[1] != 0);
            return;
        case 'E':
            if (const auto t = alone(); t && *t)
                io.storeNumber((*t)->isShownFlag() ? 1 : 0);
            return;
        case 'F': case 'G': case 'H': case 'I':
            if (const auto v = io.numbers(2, true))
                if (forms::Image* t = thumbnail((*v)[0])) {
                    const int value = kiv::wholeInRange((*v)[1], 0, 1);
                    if (option == 'F') zOrder(t, value);
                    else if (option == 'G') t->setProperty("Appearance", value);
                    else if (option == 'H') t->setProperty("BorderStyle", value);
                    else t->setProperty("Stretch", value == 1);
                }
            return;
        case 'J':
            if (const auto t = alone(); t && *t)
                (*t)->update();
            return;
        case 'K':
            if (const auto t = alone()) {
                // The path is read even when there is no thumbnail, so the operand is used up
                // either way. A missing file gives a null picture, which is passed on just as
                // option L does, whereas option R would keep the old one.
                const auto text = io.text();
                if (text && *t)
                    (*t)->setPicture(pictureOf(*text));
            }
            return;
        case 'L':
            if (const auto t = alone(); t && *t)
                (*t)->setPicture(QImage());
            return;
        case 'M':
            if (const auto v = io.numbers(2, true)) {
                const int start = host.ensureElement(kind::Vignette, toInt32((*v)[0]));
                const bool shown = kiv::wholeInRange((*v)[1], 0, 1) == 1;
                // Taken after ensureElement, so a thumbnail made just now lies within the search.
                const int last = host.pool().upperBoundOfKind(kind::Vignette);
                // Numbers without an element are skipped. With 3 hidden and 4 shown, a search from
                // 3 for a shown one stores 4, and for a hidden one 3; -1 means that none fits.
                for (int n = start; n <= last; ++n)
                    if (const forms::Control* t = host.element(kind::Vignette, n); t && t->isShownFlag() == shown) {
                        io.storeNumber(n);
                        return;
                    }
                io.storeNumber(-1);
            }
            return;
        case 'N':
            if (const auto v = io.numbers(2, true)) {
                forms::Image* source = thumbnail((*v)[0]);
                forms::Image* target = thumbnail((*v)[1]);
                // A thumbnail is not copied onto itself.
                if (source && target && source != target)
                    target->setPicture(source->picture());
            }
            return;
        case 'O':
            if (const auto v = io.numbers(2, true)) {
                forms::Image* t = thumbnail((*v)[0]);
                forms::PictureBox* frame = pictureFrame(host, kiv::wholeInRange((*v)[1], 0, 24));
                // Has to run before picture() is read, so that the copy has what the surface holds
                // now.
                frame->surface().keepImageAsPicture();
                if (t)
                    t->setPicture(frame->picture());
            }
            return;
        case 'P':
            if (const auto t = alone(); t && *t)
                storeHandlerTag(io, *t);
            return;
        case 'Q':
            if (const auto v = io.numbers(3, true))
                bindHandlerTag(thumbnail((*v)[0]), (*v)[1], (*v)[2]);
            return;
        case 'R': fitted(); return;
        default: return;
        }
    }
};

}

void execVignette(StatementIo& io, StatementHost& host)
{
    Vignette { io, host }.run(io.option());
}

}
