/*
 * Copies, stretches and measures pictures between frames, the sheet and memory bitmaps, and
 * captures the screen. A number is first turned into a surface through a target table, and the
 * same number may mean different surfaces in different options because their tables differ. Copies
 * then pass through one transfer step, or straight to a stretch where the destination has been
 * resized first. The transparent colour is kept with the memory bitmaps, so it set once and
 * applies to later copies that ask for it.
 */
#include "runwindow/statements/images/bitmap_statement.h"

#include "base/text_encoding.h"
#include "runwindow/statements/statement_host.h"
#include "runwindow/sheet_pages.h"
#include "runwindow/statements/surfaces/memory_dcs.h"
#include "runwindow/statements/surfaces/picture_targets.h"
#include "runwindow/statements/sheet_protocol.h"
#include "runwindow/statements/statement_io.h"

#include "base/install_folder.h"
#include "base/number_text.h"
#include "base/text.h"
#include "forms/picture_box.h"
#include "gfx/block_transfer.h"
#include "gfx/picture.h"
#include "gfx/raster_op.h"
#include "gfx/rounding.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QScreen>
#include <QWindow>

#include <cmath>
#include <filesystem>

namespace runwindow {

namespace {

// A surface of the statement: its pixels, its size as a source, its x origin on the sheet.
struct Surface {
    DrawingTarget target;
    // Set for a memory bitmap, null for a control's surface. It is borrowed from the memory slots,
    // not owned.
    gfx::GrowingBitmap* bitmap = nullptr;
    int width = 0;
    int height = 0;
    // Added to x on the sheet to reach the current page; 0 on other surfaces.
    int origin = 0;
    explicit operator bool() const { return target.image != nullptr || bitmap != nullptr; }
    // Valid only after the bool test has passed, since without a bitmap the target's image is
    // dereferenced.
    QImage& image() { return bitmap ? bitmap->image() : *target.image; }
    bool isFrame() const { return target.kind == SurfaceKind::Frame; }
    bool isMemory() const { return bitmap != nullptr; }
};

struct Bitmap {
    StatementIo& io;
    StatementHost& host;
    // Bound from host, which must stay declared above it.
    MemoryDcs& dcs = memoryDcs(host);

    Surface surface(TargetTable table, double n)
    {
        Surface s;
        const ResolvedTarget r = resolveTarget(table, kiv::wholeInRange(n, 0, 65535));
        // A memory bitmap has no control, so it is answered before drawingTarget is asked. An
        // empty slot gives a surface that tests false.
        if (r.kind == SurfaceKind::MemoryDc) {
            s.bitmap = dcs.slot(r.index);
            if (s.bitmap) {
                s.width = s.bitmap->width();
                s.height = s.bitmap->height();
            }
            return s;
        }
        s.target = drawingTarget(host, table, kiv::wholeInRange(n, 0, 65535));
        if (!s.target.control)
            return s;
        s.width = s.target.control->width();
        s.height = s.target.control->height();
        if (s.target.kind == SurfaceKind::Sheet) {
            // With pages, the source width is that of one page instead of the whole sheet, and the
            // origin selects the page shown.
            if (host.pages().pageCount != 0)
                s.width = host.pages().pageWidth;
            s.origin = host.pages().pageOffset;
        }
        return s;
    }

    std::optional<gfx::Rgb> key(double mode) const
    {
        // Mode 1 leaves out the transparent colour, mode 0 copies every pixel.
        return kiv::wholeInRange(mode, 0, 1) == 1 ? std::optional(dcs.transparentColor) : std::nullopt;
    }

    // Copies at the same size, or stretched when the sizes differ.
    void transfer(Surface& to, int dx, int dy, int w, int h, Surface& from, int sx, int sy, int sw, int sh, std::optional<gfx::Rgb> k)
    {
        if (to.image().isNull() || from.image().isNull())
            return;
        // When both sides are one image, the source is copied first, so overlapping areas do not
        // read pixels that were just written. Otherwise the assignment shares the data and costs
        // little.
        const QImage source = &to.image() == &from.image() ? from.image().copy() : from.image();
        if (w == sw && h == sh)
            gfx::blockTransfer(to.image(), dx, dy, source, sx, sy, w, h, k);
        else
            gfx::stretchTransfer(to.image(), dx, dy, w, h, source, sx, sy, sw, sh, k);
    }

    void resize(Surface& s, int w, int h)
    {
        if (s.isMemory()) {
            s.bitmap->setWidth(w);
            s.bitmap->setHeight(h);
        } else if (s.target.control) {
            // The control and its drawing surface are separate and have to be given the same size.
            // Negative sizes become 0.
            s.target.control->resize(std::max(w, 0), std::max(h, 0));
            s.target.surface->resize(std::max(w, 0), std::max(h, 0));
        }
    }

    void whole()
    {
        const auto a = io.numbers(5, true);
        // Source and destination must differ. The numbers are compared after being brought into
        // range, as surface() will do, so two operands that end up equal are caught here.
        if (!a || kiv::wholeInRange((*a)[0], 0, 65535) == kiv::wholeInRange((*a)[1], 0, 65535))
            return;
        Surface to = surface(targets::memoryDcsAfterSheet, (*a)[0]);
        Surface from = surface(targets::memoryDcsAfterSheet, (*a)[1]);
        if (!to || !from)
            return;
        // The origin is added on both sides, so x counts from the current page whether the sheet
        // is read or written.
        transfer(to, toInt32((*a)[2]) + to.origin, toInt32((*a)[3]), from.width, from.height, from, from.origin, 0, from.width,
            from.height, key((*a)[4]));
    }

    void rectangle()
    {
        const auto a = io.numbers(9, true);
        if (!a || kiv::wholeInRange((*a)[0], 0, 65535) == kiv::wholeInRange((*a)[1], 0, 65535))
            return;
        Surface to = surface(targets::memoryDcsAfterSheet, (*a)[0]);
        Surface from = surface(targets::memoryDcsAfterSheet, (*a)[1]);
        if (!to || !from)
            return;
        const int w = toInt32((*a)[4]), h = toInt32((*a)[5]);
        // Operands 2 and 3 are the source corner, 4 and 5 the size, 6 and 7 the destination
        // corner. Equal sizes on both sides make this a plain copy.
        transfer(to, toInt32((*a)[6]) + to.origin, toInt32((*a)[7]), w, h, from, toInt32((*a)[2]) + from.origin, toInt32((*a)[3]),
            w, h, key((*a)[8]));
    }

    // C (zoom) and D (size).
    void stretched(bool zoomed)
    {
        const auto a = io.numbers(3, true);
        if (!a)
            return;
        std::optional<std::vector<double>> b;
        if (zoomed) {
            // The zoom is read without truncation because it is rounded below, while the two sizes
            // of D are truncated as they are read.
            const auto z = io.number();
            if (!z)
                return;
            b = std::vector<double> { *z };
        } else {
            b = io.numbers(2, true);
        }
        if (!b)
            return;
        const int s = kiv::wholeInRange((*a)[0], 0, 65535), d = kiv::wholeInRange((*a)[1], 0, 65535);
        // A zoom onto itself is refused, but D may resize a surface in place.
        if (zoomed && s == d)
            return;
        Surface from = surface(targets::memoryDcsAfterFrames, s);
        Surface to = surface(targets::memoryDcsAfterFrames, d);
        if (!from || !to)
            return;
        const int w = from.width, h = from.height;
        int nw = w, nh = h;
        if (zoomed) {
            // Rounded first, then limited: 2.5 is a zoom of 2 and 50 a zoom of 20. Positive values
            // multiply, negative ones divide, and 0 keeps the size.
            const int z = static_cast<int>(std::clamp<long long>(gfx::roundHalfEven((*b)[0]), -20, 20));
            if (z > 0) {
                nw = w * z;
                nh = h * z;
            } else if (z < 0) {
                const bool frames = from.isFrame() && to.isFrame();
                // Between two frames the fraction is dropped, elsewhere it is rounded. A width of
                // 103 at -4 is 25.75, which gives 25 or 26.
                nw = frames ? w / -z : gfx::roundToInt(static_cast<double>(w) / -z);
                nh = frames ? h / -z : gfx::roundToInt(static_cast<double>(h) / -z);
            }
        } else {
            nw = toInt32((*b)[0]);
            nh = toInt32((*b)[1]);
        }
        // Read before the destination is resized: it may be the source itself.
        const QImage source = from.image().copy();
        resize(to, nw, nh);
        // Tested after the resize, since a size of 0 can leave the destination without an image.
        if (to.image().isNull() || source.isNull())
            return;
        gfx::stretchTransfer(to.image(), 0, 0, nw, nh, source, 0, 0, w, h, key((*a)[2]));
    }

    void rectangleStretch()
    {
        const auto a = io.numbers(3, true);
        // The second list is read only if the first succeeded, so a failed statement does not go
        // on consuming operands.
        const auto b = a ? io.numbers(8, true) : std::nullopt;
        if (!b)
            return;
        Surface from = surface(targets::memoryDcsAfterFrames, (*a)[0]);
        Surface to = surface(targets::framesOnly, kiv::wholeInRange((*a)[1], 0, 24));
        if (!from || !to)
            return;
        int sx = toInt32((*b)[0]), sy = toInt32((*b)[1]), sw = toInt32((*b)[2]), sh = toInt32((*b)[3]);
        // For a memory bitmap the part is cut at the right and bottom edges: from 80, a width of
        // 50 in a bitmap of 100 becomes 20. The destination size is not cut with it, so the
        // remaining part is stretched over the full area.
        if (from.isMemory()) {
            if (sx + sw > from.width)
                sw = from.width - sx;
            if (sy + sh > from.height)
                sh = from.height - sy;
        }
        transfer(to, toInt32((*b)[4]), toInt32((*b)[5]), toInt32((*b)[6]), toInt32((*b)[7]), from, sx, sy, sw, sh, key((*a)[2]));
    }

    void paintedZoom()
    {
        // Read with fractions because the zoom is rounded half to even; the other operands are
        // truncated one at a time.
        const auto a = io.numbers(5, false);
        if (!a)
            return;
        const int d = kiv::wholeInRange(std::trunc((*a)[0]), 0, 25), s = kiv::wholeInRange(std::trunc((*a)[1]), 0, 25);
        const int z = static_cast<int>(std::clamp<long long>(gfx::roundHalfEven((*a)[2]), -100, 100));
        // Zooms of -1, 0 and 1 do nothing, and neither does a surface painted onto itself.
        if (d == s || std::abs(z) < 2)
            return;
        const DrawingTarget to = drawingTarget(host, targets::framesAndSheet, d);
        const DrawingTarget from = drawingTarget(host, targets::framesAndSheet, s);
        if (!to.surface || !from.surface)
            return;
        const int W = to.control->width(), H = to.control->height();
        // Sizes come from the destination: a piece of the source as large as the destination is
        // drawn from its top left corner, enlarged or reduced. A width of 200 becomes 600 at 3 and
        // 66 at -3, where the division is between integers.
        const double w = z > 0 ? static_cast<double>(W) * z : W / -z, h = z > 0 ? static_cast<double>(H) * z : H / -z;
        to.surface->paintPicture(from.surface->image().copy(), 0, 0, w, h, std::trunc((*a)[3]), std::trunc((*a)[4]), W, H,
            gfx::SrcCopy);
    }

    void fit()
    {
        const auto a = io.numbers(4, false);
        if (!a)
            return;
        double pw = (*a)[0], ph = (*a)[1];
        const double bw = (*a)[2], bh = (*a)[3];
        // Shrinks a picture to fit a box and keeps its proportions; a smaller picture stays as it
        // is. The second pass is needed when both sides are too large, because the first then fits
        // the height alone. For 400 by 150 in a box of 200 by 100, the first pass gives about
        // 266.67 by 100 and the second 200 by 75.
        for (int pass = 0; pass < 2; ++pass) {
            double w = bw, h = bh;
            bool changed = true;
            if (pw <= bw || ph <= bh) {
                if (pw > bw)
                    h = ph / (pw / bw);
                else if (ph > bh)
                    w = pw / (ph / bh);
                else
                    changed = false;
            } else {
                w = pw / (ph / bh);
                // Uses the new w, so h shrinks by the same ratio as the width.
                h = ph / (pw / w);
            }
            if (changed) {
                pw = w;
                ph = h;
            }
        }
        if (io.storeNumber(pw))
            io.storeNumber(ph);
    }

    void measure()
    {
        const auto text = io.text();
        if (!text)
            return;
        const std::filesystem::path file = io.filePath(kiv::trimSpaces(*text));
        // Passing an error code keeps the test from throwing on a path that cannot be examined.
        std::error_code ignored;
        QImage picture;
        // If this is no regular file, the picture stays null and 0 is stored for both sizes.
        if (std::filesystem::is_regular_file(file, ignored))
            picture = gfx::loadPicture(io.openFoundFile(file), file);
        if (io.storeNumber(picture.width()))
            io.storeNumber(picture.height());
    }

    // A picture's file written beside its target beneath the install folder held open.
    void writePicture(const std::filesystem::path& file, const std::string& bytes)
    {
        // Without bytes nothing is written, so an existing file is not replaced by an empty one.
        if (!bytes.empty())
            io.writeFoundFile(file, bytes);
    }

    // The screen, or the active window, straight from the display; the capture is also left on
    // the clipboard.
    void capture()
    {
        // Comes before operands are read or the screen is grabbed, so a refused statement has no
        // other effect.
        if (io.refusedInRestrictedMode())
            return;
        const auto a = io.numbers(1, true);
        const auto text = a ? io.text() : std::nullopt;
        if (!text)
            return;
        std::filesystem::path file = io.filePath(kiv::trimSpaces(*text));
        // Only the file name is put in lower case, not its folders. The extension tests below rely
        // on this to accept .CBM and .BMP too.
        file.replace_filename(base::fileNamePath(base::TextView(base::lowerCase(base::fileNameText(file.filename())))));
        QScreen* screen = QGuiApplication::primaryScreen();
        if (!screen)
            return;
        QWindow* active = QGuiApplication::focusWindow();
        // Mode 1 needs a focused window of this application; without one the whole screen is
        // taken, which is what window 0 stands for.
        const QImage shot = (kiv::wholeInRange((*a)[0], 0, 1) == 1 && active ? screen->grabWindow(active->winId()) : screen->grabWindow(0))
                                .toImage();
        if (shot.isNull())
            return;
        // Done before the file is written, so the clipboard has the capture even if writing fails.
        QGuiApplication::clipboard()->setImage(shot);
        if (file.extension() == ".cbm") {
            writePicture(file, gfx::compressedPicture(shot));
            return;
        }
        // The extension is added, not replaced: shot.png is written as shot.png.bmp.
        if (file.extension() != ".bmp")
            file += ".bmp";
        writePicture(file, gfx::encodedPicture(shot, gfx::Bmp));
    }

    void run(char option)
    {
        switch (option) {
        case 'A': whole(); return;
        case 'B': rectangle(); return;
        case 'C': stretched(true); return;
        case 'D': stretched(false); return;
        case 'E': rectangleStretch(); return;
        case 'F': paintedZoom(); return;
        case 'G': fit(); return;
        case 'H': measure(); return;
        case 'I': capture(); return;
        case 'J':
            // Kept with the memory bitmaps, not in this object, which ends with the statement.
            if (const auto n = io.number())
                dcs.transparentColor = static_cast<gfx::Rgb>(toInt32(std::trunc(*n)));
            return;
        default: return;
        }
    }
};

}

void execBitmap(StatementIo& io, StatementHost& host)
{
    Bitmap statement { io, host };
    statement.run(io.option());
}

}
