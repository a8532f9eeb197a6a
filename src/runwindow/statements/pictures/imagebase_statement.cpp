/*
 * Carries out one IMAGEBASE statement: run picks the action by the option letter, reads its
 * operands from io, then changes or queries the box. Every option but K and O starts with read,
 * which turns the first number into a box and hands back the rest. A box has two images that must
 * be kept apart: the Picture set with setPicture and the image of its surface that K draws on.
 * Before a picture is passed on from a box or frame, fix makes that drawing the Picture, so what
 * was drawn goes along. An unknown letter does nothing.
 */
#include "runwindow/statements/pictures/imagebase_statement.h"

#include "runwindow/control_kind.h"
#include "runwindow/statements/statement_host.h"
#include "runwindow/control_pool.h"
#include "runwindow/statements/surfaces/picture_frames.h"
#include "runwindow/statements/sheet_protocol.h"
#include "runwindow/statements/statement_io.h"

#include "base/install_folder.h"
#include "base/number_text.h"
#include "forms/picture_box.h"
#include "forms/shapes.h"
#include "gfx/image_drawing.h"
#include "gfx/picture.h"

#include <cmath>
#include <filesystem>

namespace runwindow {

namespace {

struct ImageBase {
    StatementIo& io;
    StatementHost& host;

    // The number is cut towards zero, so 3.9 means box 3 and -0.5 box 0. The lookup uses the index
    // ensureElement gives back, and the result is null when the element there is not a PictureBox,
    // so callers test it.
    forms::PictureBox* box(double n)
    {
        const int index = host.ensureElement(kind::Imagebas, toInt32(std::trunc(n)));
        return qobject_cast<forms::PictureBox*>(host.element(kind::Imagebas, index));
    }

    // Operands: the box alone, or the box and count - 1 more numbers.
    std::optional<std::pair<forms::PictureBox*, std::vector<double>>> read(int count)
    {
        std::optional<std::vector<double>> a;
        if (count == 1) {
            if (const auto n = io.number())
                a = std::vector<double> { *n };
        } else {
            a = io.numbers(count, true);
        }
        // Tested before box is called, so a failed read does not bring a box into being.
        if (!a)
            return std::nullopt;
        forms::PictureBox* b = box((*a)[0]);
        if (!b)
            return std::nullopt;
        // The box number stays at position 0 of the list, so an option's own operands start at 1.
        return std::pair(b, *a);
    }

    // Overwrites the Picture with the surface's present image; afterwards picture() returns what
    // had been drawn.
    static void fix(forms::PictureBox& b) { b.setPicture(b.surface().image()); }

    // The picture file text names, read through the file opened beneath the install folder held
    // open; a null picture when it is missing or cannot be read.
    QImage picture(const base::Text& text) const
    {
        const std::filesystem::path file = io.filePath(kiv::trimSpaces(text));
        return file.empty() ? QImage() : gfx::loadPicture(io.openFoundFile(file), file);
    }

    void place()
    {
        const auto r = read(9);
        if (!r)
            return;
        auto& [b, a] = *r;
        // The settings do not follow operand order: BackColor, operand 6, comes after Appearance
        // and BorderStyle, operands 7 and 8, so the colour asked for is the one that stands.
        // Visible comes last, so a hidden box appears with its place and look already set.
        setProperty(b, "AutoSize", kiv::wholeInRange(a[1], 0, 1) == 1);
        setProperty(b, "Left", a[2]);
        setProperty(b, "Top", a[3]);
        setProperty(b, "Width", a[4]);
        setProperty(b, "Height", a[5]);
        setProperty(b, "Appearance", kiv::wholeInRange(a[7], 0, 1));
        setProperty(b, "BorderStyle", kiv::wholeInRange(a[8], 0, 1));
        setProperty(b, "BackColor", toInt32(a[6]));
        zOrder(b, 0);
        setProperty(b, "Visible", true);
    }

    void move()
    {
        const auto r = read(5);
        if (!r)
            return;
        auto& [b, a] = *r;
        // Must come before Width and Height are set, or the comparison would see the new size. A
        // 200 by 100 box moved with 200 and 100 keeps its picture; with 201 and 100 it loses it.
        if (b->width() != toInt32(a[3]) || b->height() != toInt32(a[4]))
            b->setPicture(QImage());
        setProperty(b, "Left", a[1]);
        setProperty(b, "Top", a[2]);
        setProperty(b, "Width", a[3]);
        setProperty(b, "Height", a[4]);
    }

    void drawFile()
    {
        // The statement gives the seven numbers first and the file name last, so the text is read
        // only once the numbers are in.
        const auto a = io.numbers(7, true);
        const auto text = a ? io.text() : std::nullopt;
        if (!text)
            return;
        forms::PictureBox* b = box((*a)[0]);
        if (!b)
            return;
        // Draws on the surface's image and leaves the Picture alone until option R or a copy calls
        // fix. Dividing by 100.0 keeps the fraction: 35 becomes 0.35, where whole division would
        // give 0.
        gfx::drawPicture(b->surface().image(), picture(*text), toInt32((*a)[1]),
            toInt32((*a)[2]), toInt32((*a)[3]), toInt32((*a)[4]), kiv::wholeInRange((*a)[5], 0, 100) / 100.0, kiv::wholeInRange((*a)[6], 0, 360));
    }

    void store(forms::PictureBox* b, double value)
    {
        if (b)
            io.storeNumber(value);
    }

    void run(char option)
    {
        switch (option) {
        case 'A': place(); return;
        case 'B': move(); return;
        case 'C':
            if (const auto r = read(1)) {
                forms::PictureBox* b = r->first;
                // The chain stops at the first store that fails, so the results go out strictly as
                // left, top, width, height.
                if (io.storeNumber(b->x()) && io.storeNumber(b->y()) && io.storeNumber(b->width()))
                    io.storeNumber(b->height());
            }
            return;
        case 'D':
            // Any number but 0 shows the box, -1 included; no range is applied here.
            if (const auto r = read(2))
                setProperty(r->first, "Visible", r->second[1] != 0);
            return;
        case 'E':
            if (const auto r = read(1))
                io.storeNumber(r->first->isShownFlag() ? 1 : 0);
            return;
        case 'F':
            if (const auto r = read(2))
                zOrder(r->first, kiv::wholeInRange(r->second[1], 0, 1));
            return;
        case 'G':
            if (const auto r = read(2))
                setProperty(r->first, "BackColor", toInt32(r->second[1]));
            return;
        case 'H':
            if (const auto r = read(1))
                io.storeNumber(numberProperty(r->first, "BackColor"));
            return;
        case 'I':
            if (const auto r = read(1))
                r->first->setPicture(QImage());
            return;
        case 'J':
            if (const auto r = read(1))
                if (const auto text = io.text()) {
                    const QImage loaded = picture(*text);
                    // A missing or unreadable file leaves the present picture standing instead of
                    // emptying the box.
                    if (!loaded.isNull())
                        r->first->setPicture(loaded);
                }
            return;
        case 'K': drawFile(); return;
        case 'L':
            if (const auto r = read(2)) {
                // The bound is raised to at least 0 so the range stays valid when there are no
                // elements of this kind; the cast then gives null for a missing element and the
                // box keeps its picture.
                const int highest = std::max<int>(host.pool().upperBoundOfKind(kind::Vignette), 0);
                if (auto* v = qobject_cast<forms::Image*>(host.element(kind::Vignette, kiv::wholeInRange(r->second[1], 0, highest))))
                    r->first->setPicture(v->picture());
            }
            return;
        case 'M':
            if (const auto r = read(2))
                if (forms::PictureBox* frame = pictureFrame(host, kiv::wholeInRange(r->second[1], 0, 24))) {
                    fix(*frame);
                    r->first->setPicture(frame->picture());
                }
            return;
        case 'N':
            if (const auto r = read(2)) {
                // Taken after read has ensured the target box. A box named as its own source is
                // skipped, so its Picture is not replaced by its drawing; that is option R's work.
                const int highest = std::max<int>(host.pool().upperBoundOfKind(kind::Imagebas), 0);
                forms::PictureBox* other = box(kiv::wholeInRange(r->second[1], 0, highest));
                if (other && other != r->first) {
                    fix(*other);
                    r->first->setPicture(other->picture());
                }
            }
            return;
        case 'O':
            // The frame comes first here and the box second, so read, which takes the first number
            // for the box, cannot serve. Both must be found before either is changed.
            if (const auto a = io.numbers(2, true)) {
                forms::PictureBox* frame = pictureFrame(host, kiv::wholeInRange((*a)[0], 0, 24));
                forms::PictureBox* b = box((*a)[1]);
                if (frame && b) {
                    fix(*b);
                    frame->setPicture(b->picture());
                }
            }
            return;
        case 'P':
            if (const auto r = read(1))
                if (const auto text = io.text())
                    r->first->setTag(*text);
            return;
        case 'Q':
            if (const auto r = read(1))
                io.storeText(r->first->tag());
            return;
        case 'R':
            if (const auto r = read(1))
                fix(*r->first);
            return;
        case 'S':
            if (const auto r = read(2))
                setProperty(r->first, "BorderStyle", kiv::wholeInRange(r->second[1], 0, 1));
            return;
        case 'T':
            if (const auto r = read(1))
                io.storeNumber(numberProperty(r->first, "BorderStyle"));
            return;
        case 'U':
            if (const auto r = read(2))
                setProperty(r->first, "AutoSize", kiv::wholeInRange(r->second[1], 0, 1) == 1);
            return;
        case 'V':
            // Whatever nonzero number the property reads as, the answer is a plain 1.
            if (const auto r = read(1))
                io.storeNumber(numberProperty(r->first, "AutoSize") != 0 ? 1 : 0);
            return;
        case 'W':
            if (const auto r = read(2))
                r->first->surface().setAutoRedraw(kiv::wholeInRange(r->second[1], 0, 1) == 1);
            return;
        case 'X':
            if (const auto r = read(1))
                io.storeNumber(r->first->surface().autoRedraw() ? 1 : 0);
            return;
        default: return;
        }
    }
};

}

void execImageBase(StatementIo& io, StatementHost& host)
{
    // Holds references alone and lives for this one statement; what lasts is kept in the controls.
    ImageBase statement { io, host };
    statement.run(io.option());
}

}
