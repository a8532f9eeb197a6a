/*
 * Runs one option on the run window: A sets up the whole window, and the other options change or
 * report one part of it, such as the background, the item list, the close image or the viewport.
 * Operands are taken from the StatementIo in a fixed order, and a read that yields nothing ends
 * the option. The background is drawn on the window first and then copied to the sheet, so the two
 * steps must stay in that order.
 */
#include "runwindow/statements/window/box_statement.h"

#include "runwindow/desktop_box.h"
#include "runwindow/handler_tag.h"
#include "runwindow/message_panel.h"
#include "runwindow/run_window.h"
#include "runwindow/statements/sheet_protocol.h"

#include "base/install_folder.h"
#include "base/number_text.h"
#include "common/host_window.h"
#include "common/user_messages.h"
#include "forms/control.h"
#include "gfx/picture.h"

#include <QGuiApplication>
#include <QImage>
#include <QScreen>

#include <filesystem>

namespace runwindow {

namespace {

constexpr double sheetBackColour = 0xFAF8F7;

struct Box {
    StatementIo& io;
    RunWindow& window;

    // Cuts the fraction before limiting, so 15.9 with the limits 0 and 15 gives 15.
    static int clamp(double v, int low, int high) { return kiv::wholeInRange(truncated(v), low, high); }
    // Operands below 10 are raised to 10 before the key is made. The cast keeps 16 bits, so a key
    // of 40000 would become -25536.
    static std::int16_t procedureKeyOf(double v) { return static_cast<std::int16_t>(procedureKey(clamp(v, 10, 65535))); }

    void drawBackground(const base::Text& path)
    {
        // With an error_code the file check reports a failure as false instead of throwing, so an
        // unreadable path counts as no file.
        std::error_code ignored;
        const std::filesystem::path file = io.filePath(path);
        if (path.empty() || !std::filesystem::is_regular_file(file, ignored))
            return;
        // A compressed or converted picture is read from its expanded copy.
        const QImage picture = gfx::loadPicture(io.openFoundFile(file), file);
        if (picture.isNull())
            return;
        // The area leaves out the bottom boxBarHeight pixels, just as the full-size viewport in
        // open() does.
        window.drawBackground(picture, window.clientWidth(), window.clientHeight() - boxBarHeight);
    }

    void open()
    {
        // All nine operands are read before anything changes, so a failed read leaves the window
        // as it was.
        const auto first = io.numbers(3, true);
        if (!first)
            return;
        const auto path = io.text();
        if (!path)
            return;
        const auto place = io.numbers(5, true);
        if (!place)
            return;
        const int pages = clamp((*first)[0], 0, 15);
        const int listHeight = clamp((*first)[1], 100, 600);
        const int mode = clamp((*place)[0], 0, 2);
        // The operands run left, width, top, height, so the width is at index 2 and the top at
        // index 3.
        int left = clamp((*place)[1], 0, 65535), width = clamp((*place)[2], 0, 65535);
        int top = clamp((*place)[3], 0, 65535), height = clamp((*place)[4], 0, 65535);

        window.setProperty("BackColor", (*first)[2]);
        forms::Control* visual = window.viewport();
        forms::Control* sheet = window.sheet();
        setProperty(visual, "BackColor", sheetBackColour);
        setProperty(sheet, "BackColor", sheetBackColour);
        const QScreen* screen = QGuiApplication::primaryScreen();
        const QRect area = screen ? screen->geometry() : QRect(0, 0, 800, 600);
        // The window is sized first because the client sizes read next follow from it.
        window.setGeometry(0, 0, area.width(), area.height());
        const int innerWidth = window.clientWidth();
        const int innerHeight = window.clientHeight();
        // Mode 2 or four zeros fill the area above the box bar. Mode 0 takes the size as given.
        // Mode 1 reads width and height as right and bottom margins: an inner width of 1000 with
        // left 100 and width 50 gives a viewport 850 wide.
        if (left + width + top + height == 0 || mode == 2)
            visual->setGeometry(0, 0, innerWidth, innerHeight - boxBarHeight);
        else if (mode == 0)
            visual->setGeometry(left, top, width, height);
        else
            visual->setGeometry(left, top, std::max(0, innerWidth - width - left),
                std::max(0, innerHeight - boxBarHeight - height - top));
        window.desktopBox().layOut(innerWidth, innerHeight, listHeight);
        sheet->setGeometry(0, 0, visual->width(), visual->height() + 1);
        for (forms::Control* bar : { window.horizontalBar(), window.verticalBar() })
            setProperty(bar, "Value", 0);
        window.placeScrollBars();
        window.messagePanel().centre(innerWidth, innerHeight);
        drawBackground(*path);

        SheetPages& p = window.pages();
        p.pageCount = static_cast<std::int16_t>(pages);
        p.pageOffset = 0;
        p.pageWidth = visual->width();
        // A cell is 8 pixels wide: a viewport of 1001 pixels gives 125.125, stored as 125.
        p.pageWidthCells = static_cast<std::int32_t>(rounded(visual->width() / 8.0));
        if (pages == 0) {
            p.currentPage = 0;
        } else {
            p.currentPage = 1;
            // Pages lie side by side on one sheet, so 3 pages of 800 pixels need 2400. With no
            // pages the sheet keeps the viewport's width.
            sheet->resize(p.pageWidth * pages, sheet->height());
        }
        // Comes after the drawing and the resize, so the copy is made with the new background and
        // the final sheet size.
        window.copyBackgroundToSheet();
        sheet->move(0, 0);
        window.fitSheetScrollBars();
        p.layoutPending = 1;
        window.markOpened();
        visual->setVisible(false);
    }

    void addItem()
    {
        const auto text = io.text();
        if (!text)
            return;
        const auto v = io.numbers(3, true);
        if (!v)
            return;
        const int icons = common::frmTol::instance().ImageList3.count();
        window.desktopBox().addItem(common::CapitalizeFirst(*text), static_cast<std::int16_t>(clamp((*v)[0], 0, icons)),
            procedureKeyOf((*v)[1]),
            static_cast<std::int16_t>(clamp((*v)[2], 0, 6535)));
    }

    void run(char option)
    {
        switch (option) {
        case 'A': open(); return;
        case 'B': io.storeNumber(window.pages().pageCount); return;
        case 'C': addItem(); return;
        case 'D':
            if (const auto v = io.numbers(2, true))
                window.desktopBox().closeImage()->setTag(
                    formatHandlerTag(procedureKeyOf((*v)[0]), clamp((*v)[1], 0, 65535)));
            return;
        case 'E':
            if (const auto path = io.text()) {
                const base::Text trimmed = trimSpaces(*path);
                std::error_code ignored;
                // The file is checked here as well because drawBackground returns no result, and
                // the sheet copy must be skipped when there is no file.
                if (trimmed.empty() || !std::filesystem::is_regular_file(io.filePath(trimmed), ignored))
                    return;
                drawBackground(trimmed);
                window.copyBackgroundToSheet();
            }
            return;
        case 'F': window.copyBackgroundToSheet(); return;
        case 'G':
            if (const auto v = io.numbers(1, true))
                window.viewport()->setVisible(clamp((*v)[0], 0, 1) == 1);
            return;
        // isVisibleTo leaves the window's own visibility out, so the viewport can count as shown
        // while the window is hidden.
        case 'H': io.storeNumber(window.viewport()->isVisibleTo(&window) ? 1 : 0); return;
        default: return;
        }
    }
};

}

void execBox(StatementIo& io, RunWindow& window)
{
    Box { io, window }.run(io.option());
}

}
