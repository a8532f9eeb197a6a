/*
 * Carries out one option of the statement, A to Z, on an image object of the sheet or on the click
 * settings these objects share. A short-lived helper is built for each statement; run() picks the
 * option, and the chosen method reads its operands in order, giving up when one cannot be read.
 * Copies go through side(), which turns a number into an image with its size and offset. The click
 * settings live with the host and are also used by the objects' mouse events, so they outlast the
 * helper.
 */
#include "runwindow/statements/pictures/objetx_statement.h"

#include "base/number_text.h"
#include "runwindow/statements/statement_host.h"
#include "runwindow/sheet_pages.h"
#include "runwindow/control_pool.h"
#include "runwindow/statements/surfaces/memory_dcs.h"
#include "runwindow/statements/pictures/image_objects.h"
#include "runwindow/statements/surfaces/picture_frames.h"
#include "runwindow/statements/sheet_protocol.h"

#include "base/install_folder.h"
#include "forms/picture_box.h"
#include "forms/shapes.h"
#include "gfx/block_transfer.h"
#include "gfx/image_drawing.h"
#include "gfx/picture.h"

#include <algorithm>
#include <cmath>
#include <system_error>

namespace runwindow {

namespace {

int whole(const forms::Control* c, const char* name)
{
    return static_cast<int>(numberProperty(c, name));
}

// The other side of a copy: 0..24 a frame, 25 the sheet, 26.. a memory bitmap.
struct CopySide {
    QImage* image = nullptr;
    int width = 0;
    int height = 0;
    // Added to x on the sheet so that a program's x counts from the page; 0 for frames and
    // bitmaps. With a page offset of 640, x = 10 lands at 650.
    int xOffset = 0;
};

struct ObjetX {
    StatementIo& io;
    StatementHost& host;
    ImageObjectClicks& clicks;

    std::optional<std::vector<double>> operands(int count) { return io.numbers(count, true); }

    // Reads one number, cuts its fraction and finds the object; nothing comes back when the
    // operand cannot be read. Options that take only an object, or an object and then a text,
    // start here.
    std::optional<forms::PictureBox*> objectOperand()
    {
        const auto n = io.number();
        if (!n)
            return std::nullopt;
        return imageObject(host, kiv::wholeInRange(std::trunc(*n), 0, maxElementIndex));
    }

    forms::PictureBox* object(double n) { return imageObject(host, kiv::wholeInRange(n, 0, maxElementIndex)); }

    std::filesystem::path tempFolder() const { return host.installFolder() / "temp"; }

    // Nothing for a memory bitmap that is missing or empty.
    std::optional<CopySide> side(int t)
    {
        if (t >= 26) {
            // Bitmap slots count from 0, so t = 28 means slot 2.
            gfx::GrowingBitmap* bitmap = memoryDcs(host).slot(t - 26);
            if (!bitmap || bitmap->isNull())
                return std::nullopt;
            return CopySide { &bitmap->image(), bitmap->width(), bitmap->height(), 0 };
        }
        forms::PictureBox* target = pictureTarget(host, t);
        return CopySide { &target->surface().image(), whole(target, "Width"), whole(target, "Height"),
            t == sheetTarget ? host.pages().pageOffset : 0 };
    }

    // Mode 1 gives the one transparent colour kept with the memory bitmaps; any other mode gives
    // none, for a plain copy.
    std::optional<gfx::Rgb> key(int mode) const
    {
        return mode == 1 ? std::optional(memoryDcs(host).transparentColor) : std::nullopt;
    }

    // Option A reads seven operands: the object, AutoSize, four for the place and the back colour.
    // Option B reads five, the object and its place, and sets neither AutoSize, colour, stacking
    // nor visibility.
    void place(bool keepPictureOfSameSize)
    {
        const auto v = operands(keepPictureOfSameSize ? 5 : 7);
        if (!v)
            return;
        forms::PictureBox* o = object((*v)[0]);
        if (!keepPictureOfSameSize) {
            o->setProperty("AutoSize", kiv::wholeInRange((*v)[1], 0, 1) == 1);
            o->setBackColor(static_cast<gfx::Rgb>(toInt32((*v)[6])));
            runwindow::place(host, Layer::Sheet, o, *v, 2);
            zOrder(o, 0);
            o->setVisible(true);
            return;
        }
        // The size is compared before the object is placed anew, and the picture is dropped when
        // width or height differs. An object of 100 by 80 keeps its picture for operands 100 and
        // 80 and loses it for 100 and 81.
        if (whole(o, "Width") != truncated((*v)[3]) || whole(o, "Height") != truncated((*v)[4]))
            o->setPicture(QImage());
        runwindow::place(host, Layer::Sheet, o, *v, 1);
    }

    void loadFile()
    {
        const auto o = objectOperand();
        if (!o)
            return;
        const auto text = io.text();
        if (!text)
            return;
        const base::Text path = kiv::trimSpaces(*text);
        // A blank path empties the object, whereas a file that gives no picture leaves the present
        // one.
        if (path.empty()) {
            (*o)->setPicture(QImage());
            return;
        }
        const std::filesystem::path file = io.filePath(path);
        const QImage picture = gfx::loadPicture(io.openFoundFile(file), file);
        if (!picture.isNull())
            (*o)->setPicture(picture);
    }

    void drawFile()
    {
        const auto v = operands(7);
        if (!v)
            return;
        forms::PictureBox* o = object((*v)[0]);
        const auto text = io.text();
        if (!text)
            return;
        const base::Text path = kiv::trimSpaces(*text);
        const std::filesystem::path file = io.filePath(path);
        if (path.empty())
            return;
        // Operand 5, counting from 0, becomes a fraction, so 50 is passed as 0.5. The drawing goes
        // onto the object's image; option T can then keep the result as its picture.
        gfx::drawPicture(o->surface().image(), gfx::loadPicture(io.openFoundFile(file), file), pixelCoordinate((*v)[1]), pixelCoordinate((*v)[2]),
            pixelCoordinate((*v)[3]), pixelCoordinate((*v)[4]), kiv::wholeInRange((*v)[5], 0, 100) / 100.0, kiv::wholeInRange((*v)[6], 0, 360));
    }

    void fromThumbnail()
    {
        const auto v = operands(2);
        if (!v)
            return;
        forms::PictureBox* o = object((*v)[0]);
        // The floor of 0 keeps the range valid should the pool report a negative bound. When no
        // thumbnail is found the cast gives null and the object keeps its picture.
        const int highest = std::max<int>(host.pool().upperBoundOfKind(kind::Vignette), 0);
        if (const auto* thumbnail = qobject_cast<const forms::Image*>(host.element(kind::Vignette, kiv::wholeInRange((*v)[1], 0, highest))))
            o->setPicture(thumbnail->picture());
    }

    void fromFrame()
    {
        const auto v = operands(2);
        if (!v)
            return;
        forms::PictureBox* o = object((*v)[0]);
        forms::PictureBox* frame = pictureFrame(host, kiv::wholeInRange((*v)[1], 0, 24));
        // Drawing done on the frame sits in its image; keeping that as the picture first lets
        // picture() bring it along.
        frame->surface().keepImageAsPicture();
        o->setPicture(frame->picture());
    }

    void fromObject()
    {
        const auto v = operands(2);
        if (!v)
            return;
        // The target is ensured before the highest index is read, so the range for the source
        // already takes it into account.
        const int n = host.ensureElement(imageObjectKind, kiv::wholeInRange((*v)[0], 0, maxElementIndex));
        const int highest = std::max<int>(host.pool().upperBoundOfKind(imageObjectKind), 0);
        const int m = kiv::wholeInRange((*v)[1], 0, highest);
        if (m == n)
            return;
        forms::PictureBox* source = imageObject(host, m);
        source->surface().keepImageAsPicture();
        imageObject(host, n)->setPicture(source->picture());
    }

    // Q: the whole object onto t at (x, y).
    void copyOut()
    {
        const auto v = operands(5);
        if (!v)
            return;
        const int t = kiv::wholeInRange((*v)[0], 0, 65535);
        forms::PictureBox* o = object((*v)[1]);
        const int mode = kiv::wholeInRange((*v)[4], 0, 1);
        const auto to = side(t);
        if (!to)
            return;
        int w = whole(o, "Width"), h = whole(o, "Height");
        // Frames and bitmaps limit the copy to their own size: an object 100 wide copied to a
        // bitmap 60 wide gives 60 columns. The sheet sets no such limit.
        if (t != sheetTarget) {
            w = kiv::wholeInRange(w, 0, to->width);
            h = kiv::wholeInRange(h, 0, to->height);
        }
        gfx::blockTransfer(*to->image, pixelCoordinate((*v)[2]) + to->xOffset, pixelCoordinate((*v)[3]),
            o->surface().image(), 0, 0, w, h, key(mode));
    }

    // R: from s at (x, y) as much as the object holds; S: a w × h rectangle to (dx, dy).
    void copyIn(bool rectangle)
    {
        // S puts width, height and the two destination coordinates between the source place and
        // the mode, which moves the mode from operand 4 to operand 8, counting from 0.
        const auto v = operands(rectangle ? 9 : 5);
        if (!v)
            return;
        forms::PictureBox* o = object((*v)[0]);
        const int s = kiv::wholeInRange((*v)[1], 0, 65535);
        const int mode = kiv::wholeInRange((*v)[rectangle ? 8 : 4], 0, 1);
        const auto from = side(s);
        if (!from)
            return;
        int w = rectangle ? kiv::wholeInRange((*v)[4], 0, from->width) : from->width;
        int h = rectangle ? kiv::wholeInRange((*v)[5], 0, from->height) : from->height;
        // The size is limited by the source first and then by the object. Asking S for 80 columns
        // from a source 200 wide into an object 50 wide gives 80, then 50.
        w = kiv::wholeInRange(w, 0, whole(o, "Width"));
        h = kiv::wholeInRange(h, 0, whole(o, "Height"));
        const int dx = rectangle ? pixelCoordinate((*v)[6]) : 0, dy = rectangle ? pixelCoordinate((*v)[7]) : 0;
        gfx::blockTransfer(o->surface().image(), dx, dy, *from->image, pixelCoordinate((*v)[2]) + from->xOffset,
            pixelCoordinate((*v)[3]), w, h, key(mode));
    }

    void setClickProcedure()
    {
        const auto v = operands(2);
        if (!v)
            return;
        const std::int32_t k = toInt32((*v)[0]);
        // Integer division drops the last digit: 1234 is kept as 1230, and that is what option V
        // returns.
        clicks.key = static_cast<std::int16_t>(k / 10 * 10);
        // Arguments above 32767 wrap to 16 bits, as the run window passes them on.
        clicks.argument = static_cast<std::int16_t>(kiv::wholeInRange((*v)[1], 0, 65535));
        // A new procedure starts with no click on record and with clicks enabled, whatever option
        // Y had set.
        clicks.lastClicked = 0;
        clicks.enabled = 1;
    }

    void run(char option)
    {
        switch (option) {
        case 'A': place(false); return;
        case 'B': place(true); return;
        case 'C':
            if (const auto o = objectOperand())
                storePlace(io, host, Layer::Sheet, *o);
            return;
        case 'D':
            if (const auto v = operands(2))
                object((*v)[0])->setVisible((*v)[1] != 0);
            return;
        case 'E':
            if (const auto o = objectOperand())
                io.storeNumber((*o)->isShownFlag() ? 1 : 0);
            return;
        case 'F':
            if (const auto v = operands(2))
                zOrder(object((*v)[0]), kiv::wholeInRange((*v)[1], 0, 1));
            return;
        case 'G':
            if (const auto v = operands(2))
                object((*v)[0])->setBackColor(static_cast<gfx::Rgb>(toInt32((*v)[1])));
            return;
        case 'H':
            if (const auto o = objectOperand())
                io.storeNumber(static_cast<double>(static_cast<std::int32_t>((*o)->backColor())));
            return;
        case 'I':
            if (const auto o = objectOperand())
                (*o)->setPicture(QImage());
            return;
        case 'J': loadFile(); return;
        case 'K': drawFile(); return;
        case 'L': fromThumbnail(); return;
        case 'M': fromFrame(); return;
        case 'N': fromObject(); return;
        case 'O':
            if (const auto o = objectOperand())
                if (const auto text = io.text())
                    (*o)->setTag(*text);
            return;
        case 'P':
            if (const auto o = objectOperand())
                io.storeText((*o)->tag());
            return;
        case 'Q': copyOut(); return;
        case 'R': copyIn(false); return;
        case 'S': copyIn(true); return;
        case 'T':
            if (const auto o = objectOperand())
                (*o)->surface().keepImageAsPicture();
            return;
        case 'U': setClickProcedure(); return;
        case 'V':
            if (io.storeNumber(clicks.key))
                io.storeNumber(clicks.argument);
            return;
        case 'W': io.storeNumber(clicks.lastClicked); return;
        case 'X': clicks.lastClicked = 0; return;
        case 'Y':
            // The fraction is cut first, so 0.9 disables the clicks.
            if (const auto flag = io.number())
                clicks.enabled = static_cast<std::int16_t>(kiv::wholeInRange(std::trunc(*flag), 0, 1));
            return;
        case 'Z': io.storeNumber(clicks.enabled); return;
        default: return;
        }
    }
};

}

void execObjetX(StatementIo& io, StatementHost& host)
{
    ObjetX { io, host, imageObjectClicks(host) }.run(io.option());
}

}
