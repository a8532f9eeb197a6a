/*
 * Runs the image statement: one option letter places, fills, draws on, saves, prints or queries a
 * picture target chosen by number. Frames 0 to 19 are placed relative to the sheet's current page,
 * frames 20 to 24 lie in image viewers that are laid out again when their frame changes, and
 * options with a limit of 25 also reach the sheet. Operands are read in the order the script gives
 * them, and an action ends at the first one that fails. What lasts is kept in the controls and the
 * host, not in the statement object.
 */
#include "runwindow/statements/pictures/image_statement.h"

#include "base/number_text.h"
#include "base/text.h"
#include "runwindow/statements/statement_host.h"
#include "runwindow/sheet_pages.h"
#include "runwindow/control_pool.h"
#include "runwindow/statements/surfaces/frame_edit.h"
#include "runwindow/statements/surfaces/image_viewers.h"
#include "runwindow/statements/surfaces/picture_frames.h"
#include "common/print_picture.h"
#include "runwindow/statements/sheet_protocol.h"

#include "forms/picture_box.h"
#include "forms/shapes.h"
#include "gfx/image_drawing.h"
#include "gfx/picture.h"
#include "gfx/picture_path.h"

#include <algorithm>
#include <system_error>

namespace runwindow {

namespace {

// The last four characters, enough for a dot and three letters: "Photo.JPG" gives ".jpg". A
// shorter path is taken whole, so the substr start cannot wrap below zero.
base::Text lowerEnding(const base::Text& path)
{
    return base::lowerCase(path.size() < 4 ? path : path.substr(path.size() - 4));
}

struct Image {
    StatementIo& io;
    StatementHost& host;

    // Frames 0..19 are placed in page coordinates of the sheet.
    int pageOffset(int n) const { return n < 20 ? host.pages().pageOffset : 0; }

    // Folder for the work file used when a .cbm picture is saved.
    std::filesystem::path tempFolder() const { return host.installFolder() / "temp"; }

    // Reads a target number and limits it to 0..high; nothing after an operand error, in which
    // case the callers return without storing an answer.
    std::optional<int> target(int high)
    {
        const auto n = io.number();
        if (!n)
            return std::nullopt;
        return kiv::wholeInRange(*n, 0, high);
    }

    // A picture file's path as the statements give it: trimmed; the path to load through the resolver.
    QImage loadResolved(const base::Text& path) const
    {
        // The loader gets the opened file together with its path. Callers test the result for a
        // null image, which stands for a picture that could not be loaded.
        const std::filesystem::path file = io.filePath(path);
        return gfx::loadPicture(io.openFoundFile(file), file);
    }

    // Works in two stages: nine operands for the look and place, then two for the handler. The
    // frame has already been moved when the second read fails, but it is then neither bound nor
    // brought to the front nor shown by this call.
    void place()
    {
        const auto v = io.numbers(9, true);
        if (!v)
            return;
        const int n = kiv::wholeInRange((*v)[0], 0, 19);
        forms::PictureBox* frame = pictureFrame(host, n);
        frame->setProperty("Appearance", kiv::wholeInRange((*v)[5], 0, 1));
        frame->setProperty("BorderStyle", kiv::wholeInRange((*v)[6], 0, 1));
        frame->setProperty("AutoSize", (*v)[7] == 1);
        frame->setBackColor(static_cast<gfx::Rgb>(toInt32((*v)[8])));
        // The script's left position counts from the current page, so the page offset is added
        // here and taken off again in storePlace.
        frame->setProperty("Left", (*v)[1] + pageOffset(n));
        frame->setProperty("Top", (*v)[2]);
        frame->setProperty("Width", (*v)[3]);
        frame->setProperty("Height", (*v)[4]);
        const auto tag = io.numbers(2, true);
        if (!tag)
            return;
        bindHandlerTag(frame, (*tag)[0], (*tag)[1]);
        zOrder(frame, 0);
        frame->setVisible(true);
        forms::Control* selection = selectionShape(host, n);
        // A selection left over from the frame's earlier use is hidden, and its end handler is
        // cleared below, so neither carries over to the new placement.
        setProperty(selection, "Visible", false);
        setProperty(selection, "FillStyle", 1);
        frameEditState(host).clearEndHandler(n);
    }

    void resize()
    {
        const auto v = io.numbers(5, true);
        if (!v)
            return;
        const int n = kiv::wholeInRange((*v)[0], 0, 24);
        forms::PictureBox* frame = pictureFrame(host, n);
        // The picture is dropped when the size changes but kept for a plain move. The operands are
        // compared without their fraction, so a width of 120.7 matches a frame 120 wide.
        if (frame->property("Width").toInt() != truncated((*v)[3]) || frame->property("Height").toInt() != truncated((*v)[4]))
            frame->setPicture(QImage());
        frame->setProperty("Left", (*v)[1] + pageOffset(n));
        frame->setProperty("Top", (*v)[2]);
        frame->setProperty("Width", (*v)[3]);
        frame->setProperty("Height", (*v)[4]);
        layOutViewerOf(n);
    }

    // Frames 20 to 24 lie in an image viewer, which follows their size.
    void layOutViewerOf(int n)
    {
        // Frame numbers become viewer numbers by taking off the first viewer frame: 22 is viewer
        // 2. Other frames are ignored, so callers need no test of their own.
        if (n >= firstViewerFrame && n < firstViewerFrame + imageViewerCount)
            layOutImageViewer(host, n - firstViewerFrame);
    }

    void storePlace()
    {
        const auto n = target(25);
        if (!n)
            return;
        const forms::PictureBox* t = pictureTarget(host, *n);
        // The sheet itself has no page offset; a frame's is taken off, so the script reads back
        // the left position it gave.
        const int offset = *n == sheetTarget ? 0 : pageOffset(*n);
        // Left, top, width and height are stored in that order, and the chain stops at the first
        // store that fails.
        if (io.storeNumber(t->property("Left").toNumber() - offset) && io.storeNumber(t->property("Top").toNumber())
            && io.storeNumber(t->property("Width").toNumber()))
            io.storeNumber(t->property("Height").toNumber());
    }

    // n and a value, the value clamped to low..high (no range when low > high).
    std::optional<std::pair<forms::PictureBox*, double>> targetAndValue(int highTarget)
    {
        const auto v = io.numbers(2, true);
        if (!v)
            return std::nullopt;
        // The value is handed back as it was read; callers apply the range that fits their
        // property.
        return std::pair(pictureTarget(host, kiv::wholeInRange((*v)[0], 0, highTarget)), (*v)[1]);
    }

    void save()
    {
        // Tested before any operand is read, so a refused save has no effect on the target or the
        // file.
        if (io.refusedInRestrictedMode())
            return;
        const auto v = io.numbers(2, true);
        if (!v)
            return;
        const auto text = io.text();
        if (!text)
            return;
        const int n = kiv::wholeInRange((*v)[0], 0, 25);
        int format = kiv::wholeInRange((*v)[1], 0, 5);
        const base::Text path = kiv::trimSpaces(*text);
        if (path.empty())
            return;
        bool compressed = false;
        // Format 5 lets the path's ending decide: "a.PNG" gives 2, and an unknown ending gives -1,
        // which writes nothing. A .cbm ending passes the format test as 0 but takes its own way
        // out at the end.
        if (format == 5) {
            const base::Text end = lowerEnding(path);
            compressed = end == ".cbm";
            format = compressed || end == ".bmp" ? 0 : end == ".jpg" ? 1 : end == ".png" ? 2 : end == ".gif" ? 3 : -1;
        }
        // A format that names no encoder writes nothing and leaves an existing file.
        if (format < 0 || format > 3)
            return;
        // The old file is replaced only once the new one is complete, so a failed save keeps it.
        const std::filesystem::path target = io.filePath(path);
        // Waiting messages are handled before the image is taken, so what they draw is part of the
        // saved picture.
        host.pumpMessages();
        const QImage& image = pictureTarget(host, n)->surface().image();
        if (!compressed) {
            // The encoder counts formats from 1, so the script's 0 for .bmp is passed as 1. Empty
            // bytes mean the encoding failed, and the file is then left alone.
            const std::string bytes = gfx::encodedPicture(image, format + 1, 75);
            if (!bytes.empty())
                io.writeFoundFile(target, bytes);
            return;
        }
        gfx::saveCbmThroughWorkFile(io.heldFolder(), image, target, tempFolder());
    }

    void load()
    {
        const auto n = target(25);
        if (!n)
            return;
        const auto text = io.text();
        if (!text)
            return;
        forms::PictureBox* t = pictureTarget(host, *n);
        // Viewer frames are made visible and self-sizing before the file is read, so they show up
        // even when no picture can be loaded.
        if (*n >= 20 && *n <= 24) {
            t->setProperty("AutoSize", true);
            t->setProperty("BorderStyle", 0);
            t->setVisible(true);
        }
        const QImage picture = loadResolved(kiv::trimSpaces(*text));
        if (!picture.isNull()) {
            // The frame holds the picture and a surface of its size; past the pictures' budget this
            // throws, the frame as it was.
            t->surface().reserve(static_cast<std::size_t>(picture.width()) * static_cast<std::size_t>(picture.height()) * 4 * 2);
            t->setPicture(picture);
        }
        // Runs after a failed load too, since the frame may just have become visible.
        layOutViewerOf(*n);
    }

    void clearPicture()
    {
        const auto n = target(25);
        if (!n)
            return;
        forms::PictureBox* t = pictureTarget(host, *n);
        t->setPicture(QImage());
        // An emptied viewer frame is hidden, the counterpart of load showing it; the other targets
        // stay visible with no picture.
        if (*n >= 20 && *n <= 24)
            t->setVisible(false);
        layOutViewerOf(*n);
    }

    void findByVisibility()
    {
        const auto v = io.numbers(2, true);
        if (!v)
            return;
        const bool shown = kiv::wholeInRange((*v)[1], 0, 1) == 1;
        // The search starts at the given frame and does not wrap round: from 15 it looks at 15 to
        // 19 and answers -1 if none of them matches.
        for (int n = kiv::wholeInRange((*v)[0], 0, 19); n <= 19; ++n)
            if (pictureFrame(host, n)->isShownFlag() == shown) {
                io.storeNumber(n);
                return;
            }
        io.storeNumber(-1);
    }

    void drawFile()
    {
        const auto v = io.numbers(7, true);
        if (!v)
            return;
        const auto text = io.text();
        if (!text)
            return;
        const base::Text path = kiv::trimSpaces(*text);
        if (path.empty())
            return;
        forms::PictureBox* t = pictureTarget(host, kiv::wholeInRange((*v)[0], 0, 25));
        // Draws into the target's surface and leaves its stored picture alone; option V makes the
        // drawing part of the picture. Operand v[5] is a percentage passed on as a fraction, so 25
        // becomes 0.25.
        gfx::drawPicture(t->surface().image(), loadResolved(path), pixelCoordinate((*v)[1]),
            pixelCoordinate((*v)[2]), pixelCoordinate((*v)[3]), pixelCoordinate((*v)[4]), kiv::wholeInRange((*v)[5], 0, 100) / 100.0,
            kiv::wholeInRange((*v)[6], 0, 360));
    }

    void print()
    {
        if (io.refusedInRestrictedMode())
            return;
        const auto orientation = target(1);
        if (!orientation)
            return;
        const auto text = io.text();
        if (!text)
            return;
        const base::Text path = kiv::trimSpaces(*text);
        const QImage picture = path.empty() ? QImage() : loadResolved(path);
        // An empty path or an unreadable file prints nothing. The script's orientation 0 or 1 is
        // passed to the printer as 1 or 2.
        if (!picture.isNull())
            common::printPictureOnDefaultPrinter(picture, *orientation + 1);
    }

    void copyImage()
    {
        const auto v = io.numbers(2, true);
        if (!v)
            return;
        const int n = kiv::wholeInRange((*v)[0], 0, 24), m = kiv::wholeInRange((*v)[1], 0, 24);
        if (m == n)
            return;
        forms::PictureBox* from = pictureFrame(host, n);
        // Drawings live on the surface, so they are first made part of the source's picture;
        // without this step the copy would lack them. The source frame is changed by it as well.
        from->surface().keepImageAsPicture();
        pictureFrame(host, m)->setPicture(from->picture());
    }

    void run(char option)
    {
        switch (option) {
        case 'A': place(); return;
        case 'B': resize(); return;
        case 'C': storePlace(); return;
        case 'D':
            // Any value other than 0 shows the frame; most other switches here are limited to 0..1
            // first.
            if (const auto v = targetAndValue(24))
                v->first->setVisible(v->second != 0);
            return;
        case 'E':
            if (const auto n = target(24))
                io.storeNumber(pictureFrame(host, *n)->isShownFlag() ? 1 : 0);
            return;
        case 'F':
            // 0 brings the frame to the front and 1 sends it to the back.
            if (const auto v = targetAndValue(24))
                zOrder(v->first, kiv::wholeInRange(v->second, 0, 1));
            return;
        case 'G':
            if (const auto v = targetAndValue(25))
                v->first->setBackColor(static_cast<gfx::Rgb>(toInt32(v->second)));
            return;
        case 'H':
            if (const auto n = target(25))
                io.storeNumber(static_cast<double>(pictureTarget(host, *n)->backColor()));
            return;
        case 'I':
            if (const auto v = targetAndValue(25))
                v->first->setProperty("Appearance", kiv::wholeInRange(v->second, 0, 1));
            return;
        case 'J':
            if (const auto v = targetAndValue(25))
                v->first->setProperty("BorderStyle", kiv::wholeInRange(v->second, 0, 1));
            return;
        case 'K':
            if (const auto v = io.numbers(2, true)) {
                // The upper limit is at least 0, so the range stays valid when there are no
                // thumbnails.
                const int m = kiv::wholeInRange((*v)[1], 0, std::max<int>(host.pool().upperBoundOfKind(kind::Vignette), 0));
                // A number with no thumbnail behind it gives null, and the frame then keeps its
                // picture.
                if (const auto* thumbnail = qobject_cast<const forms::Image*>(host.element(kind::Vignette, m)))
                    pictureFrame(host, kiv::wholeInRange((*v)[0], 0, 24))->setPicture(thumbnail->picture());
            }
            return;
        case 'L': save(); return;
        case 'M': load(); return;
        case 'N': clearPicture(); return;
        case 'O': findByVisibility(); return;
        case 'P': drawFile(); return;
        case 'Q': copyImage(); return;
        case 'R':
            if (const auto v = io.numbers(3, true))
                bindHandlerTag(pictureFrame(host, kiv::wholeInRange((*v)[0], 0, 24)), (*v)[1], (*v)[2]);
            return;
        case 'S':
            if (const auto n = target(24))
                storeHandlerTag(io, pictureFrame(host, *n));
            return;
        case 'T':
            // The frame's bound handler runs for a value of 1; 0 reads both operands and does
            // nothing.
            if (const auto v = targetAndValue(24); v && kiv::wholeInRange(v->second, 0, 1) == 1)
                runHandlerTag(io, v->first);
            return;
        case 'U': print(); return;
        case 'V':
            // Makes what was drawn on the surface part of the frame's picture, as copyImage does
            // for its source.
            if (const auto n = target(24))
                pictureFrame(host, *n)->surface().keepImageAsPicture();
            return;
        case 'W':
            if (const auto v = targetAndValue(24))
                v->first->setProperty("AutoSize", kiv::wholeInRange(v->second, 0, 1) == 1);
            return;
        case 'X':
            if (const auto n = target(24))
                io.storeNumber(pictureFrame(host, *n)->property("AutoSize").toBool() ? 1 : 0);
            return;
        case 'Y':
            if (const auto v = targetAndValue(24))
                v->first->setProperty("AutoRedraw", kiv::wholeInRange(v->second, 0, 1) == 1);
            return;
        case 'Z':
            if (const auto n = target(24))
                io.storeNumber(pictureFrame(host, *n)->property("AutoRedraw").toBool() ? 1 : 0);
            return;
        default: return;
        }
    }
};

}

void execImage(StatementIo& io, StatementHost& host)
{
    Image { io, host }.run(io.option());
}

}
