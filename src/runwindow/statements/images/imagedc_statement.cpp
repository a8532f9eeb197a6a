/*
 * Runs one IMAGEDC statement, chosen by its option letter, on a table of numbered bitmaps that
 * outlives the statement. Operands are read from the io object in script order, brought into
 * range, and turned into a table slot and a picture box; pixels then pass between the two. Options
 * that answer the script store their numbers through the same io object. Creating a bitmap can
 * grow the table, while the other options work on the slots that are there.
 */
#include "runwindow/statements/images/imagedc_statement.h"

#include "runwindow/control_kind.h"
#include "runwindow/statements/statement_host.h"
#include "runwindow/statements/surfaces/memory_dcs.h"
#include "runwindow/statements/surfaces/picture_frames.h"
#include "runwindow/statements/sheet_protocol.h"
#include "runwindow/statements/statement_io.h"

#include "base/install_folder.h"
#include "base/number_text.h"
#include "forms/picture_box.h"
#include "gfx/block_transfer.h"
#include "gfx/picture.h"

#include <QCoreApplication>

#include <filesystem>

namespace runwindow {

namespace {

constexpr int maxSlot = 65535;

// Built afresh for each statement from io and host. The table reference is initialised from host,
// so host must stay declared before dcs.
struct ImageDc {
    StatementIo& io;
    StatementHost& host;
    MemoryDcs& dcs = memoryDcs(host);

    // Frames 0..24, then the loaded picture bases from 25; nullptr for a base not loaded.
    forms::PictureBox* target(double t)
    {
        // With 25 frames, number 30 means element 5 of the picture bases. The cast also gives
        // nullptr when the element is not a picture box, so callers test the result.
        const int n = kiv::wholeInRange(t, 0, 160);
        if (n < pictureFrameCount)
            return pictureFrame(host, n);
        return qobject_cast<forms::PictureBox*>(host.element(0, n - pictureFrameCount));
    }

    // Replaces whatever slot n held by an empty bitmap, growing the table up to n if needed. The
    // table keeps ownership; the caller gets a reference to fill.
    gfx::GrowingBitmap& fresh(int n, bool letMessagesRun)
    {
        if (static_cast<std::size_t>(n) >= dcs.entries.size())
            dcs.entries.resize(static_cast<std::size_t>(n) + 1);
        auto& entry = dcs.entries[static_cast<std::size_t>(n)];
        // The old bitmap is dropped before the new one is made, so the two do not take up memory
        // together.
        entry.reset();
        if (letMessagesRun)
            QCoreApplication::processEvents();
        entry = std::make_unique<gfx::GrowingBitmap>();
        return *entry;
    }

    // Mode 1 leaves out the table's current transparent colour; mode 0 passes no key, for an
    // opaque copy.
    std::optional<gfx::Rgb> key(double mode) const
    {
        return kiv::wholeInRange(mode, 0, 1) == 1 ? std::optional(dcs.transparentColor) : std::nullopt;
    }

    // Option E. The operands are the direction (1 slot to picture, 0 picture to slot), the slot
    // and the picture number. The script receives 1 on completion and 0 when the slot lies beyond
    // the table or, in direction 1, is empty.
    void exchange()
    {
        const auto a = io.numbers(3, true);
        if (!a)
            return;
        const int n = kiv::wholeInRange((*a)[1], 0, maxSlot);
        // This test covers both directions, so copying into a slot does not grow the table here;
        // option A must have made room for it first.
        if (static_cast<std::size_t>(n) >= dcs.entries.size()) {
            io.storeNumber(0);
            return;
        }
        forms::PictureBox* t = target((*a)[2]);
        if (kiv::wholeInRange((*a)[0], 0, 1) == 1) {
            gfx::GrowingBitmap* bitmap = dcs.slot(n);
            if (!bitmap) {
                io.storeNumber(0);
                return;
            }
            if (t) {
                const int w = bitmap->width(), h = bitmap->height();
                // The box and its surface take the bitmap's size before the transfer, so that the
                // whole bitmap fits.
                t->setPicture(QImage());
                t->resize(w, h);
                t->surface().resize(w, h);
                gfx::blockTransfer(t->surface().image(), 0, 0, bitmap->image(), 0, 0, w, h);
            }
        } else {
            // An empty slot within the table is filled here too, since a new bitmap is made in
            // either case.
            gfx::GrowingBitmap& bitmap = fresh(n, true);
            if (t) {
                bitmap.setWidth(t->width());
                bitmap.setHeight(t->height());
                gfx::blockTransfer(bitmap.image(), 0, 0, t->surface().image(), 0, 0, t->width(), t->height());
            }
        }
        io.storeNumber(1);
    }

    // F, G, I: slot then target; H: target then slot.
    void draw(char option)
    {
        const int counts[] = { 5, 9, 9, 6 };
        const auto a = io.numbers(counts[option - 'F'], true);
        if (!a)
            return;
        std::vector<double> v = *a;
        if (option == 'I') {
            const auto b = io.numbers(5, true);
            if (!b)
                return;
            v.insert(v.end(), b->begin(), b->end());
        }
        const bool intoSlot = option == 'H';
        gfx::GrowingBitmap* bitmap = dcs.slot(kiv::wholeInRange(v[intoSlot ? 1 : 0], 0, maxSlot));
        forms::PictureBox* t = target(v[intoSlot ? 0 : 1]);
        if (!bitmap || !t || bitmap->isNull())
            return;
        QImage& surface = t->surface().image();
        const int x = toInt32(v[2]), y = toInt32(v[3]);
        switch (option) {
        case 'F': gfx::blockTransfer(surface, x, y, bitmap->image(), 0, 0, bitmap->width(), bitmap->height(), key(v[4])); break;
        case 'G':
            gfx::blockTransfer(surface, x, y, bitmap->image(), toInt32(v[6]), toInt32(v[7]), toInt32(v[4]), toInt32(v[5]), key(v[8]));
            break;
        case 'H':
            gfx::blockTransfer(bitmap->image(), x, y, surface, toInt32(v[6]), toInt32(v[7]), toInt32(v[4]), toInt32(v[5]), key(v[8]));
            return;
        default:
            gfx::stretchTransfer(surface, x, y, toInt32(v[4]), toInt32(v[5]), bitmap->image(), toInt32(v[6]), toInt32(v[7]),
                toInt32(v[8]), toInt32(v[9]), static_cast<gfx::Rgb>(toInt32(v[10])));
            break;
        }
    }

    void load()
    {
        const auto a = io.numbers(1, true);
        if (!a)
            return;
        // The slot is replaced before the file name is read, so a missing name or file leaves an
        // empty bitmap there rather than the earlier picture.
        gfx::GrowingBitmap& bitmap = fresh(kiv::wholeInRange((*a)[0], 0, maxSlot), false);
        const auto text = io.text();
        if (!text)
            return;
        const std::filesystem::path file = io.filePath(kiv::trimSpaces(*text));
        // The error_code overload reports a failed lookup as false instead of throwing.
        std::error_code ignored;
        if (!std::filesystem::is_regular_file(file, ignored))
            return;
        bitmap.createFromPicture(gfx::loadPicture(io.openFoundFile(file), file));
    }

    void run(char option)
    {
        switch (option) {
        case 'A':
            if (const auto a = io.numbers(2, true)) {
                const int n = kiv::wholeInRange((*a)[1], 0, maxSlot);
                // Operand 1 makes a new bitmap and may grow the table; 0 empties the slot but
                // leaves the table's length alone, and a slot beyond the end is ignored.
                if (kiv::wholeInRange((*a)[0], 0, 1) == 1)
                    fresh(n, true);
                else if (static_cast<std::size_t>(n) < dcs.entries.size())
                    dcs.entries[static_cast<std::size_t>(n)].reset();
            }
            return;
        case 'B':
            if (const auto a = io.numbers(3, true)) {
                gfx::GrowingBitmap* bitmap = dcs.slot(kiv::wholeInRange((*a)[0], 0, maxSlot));
                bool sized = bitmap != nullptr;
                if (bitmap) {
                    // A size refused (too large a picture) is a failure.
                    const bool widthSet = bitmap->setWidth(kiv::wholeInRange((*a)[1], 1, 65535));
                    // The height is set first in this expression, so it is tried even when the
                    // width was refused; the answer is 1 only if both succeeded.
                    sized = bitmap->setHeight(kiv::wholeInRange((*a)[2], 1, 65535)) && widthSet;
                }
                io.storeNumber(sized ? 1 : 0);
            }
            return;
        case 'C':
            if (const auto a = io.numbers(1, true)) {
                const gfx::GrowingBitmap* bitmap = dcs.slot(kiv::wholeInRange((*a)[0], 0, maxSlot));
                // An empty slot reports 0 by 0. The height is stored only after the width has been
                // stored successfully.
                if (io.storeNumber(bitmap ? bitmap->width() : 0))
                    io.storeNumber(bitmap ? bitmap->height() : 0);
            }
            return;
        case 'D':
            if (const auto a = io.numbers(1, true))
                io.storeNumber(dcs.slot(kiv::wholeInRange((*a)[0], 0, maxSlot)) ? 1 : 0);
            return;
        case 'E': exchange(); return;
        case 'F': case 'G': case 'H': case 'I': draw(option); return;
        // The answer is the highest slot number in the table, whether or not that slot is filled.
        case 'J': io.storeNumber(static_cast<double>(dcs.entries.size() - 1)); return;
        case 'K': load(); return;
        case 'L':
            dcs.entries.clear();
            // One empty entry is put back so that option J gives 1 - 1 = 0 after clearing; with no
            // entries the unsigned subtraction would wrap.
            dcs.entries.emplace_back();
            return;
        default: return;
        }
    }
};

}

void execImageDc(StatementIo& io, StatementHost& host)
{
    ImageDc statement { io, host };
    statement.run(io.option());
}

}
