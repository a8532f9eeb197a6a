/*
 * Runs one PAGE option on the run window: its size and place, its frame, the viewport, and the
 * sheet that moves inside the viewport. Pages are strips of equal width lying side by side on the
 * sheet, with their count, width and current number kept in the window's SheetPages. Code that
 * changes the viewport's width must therefore renew the page width, and the scroll bars are fitted
 * after the sizes are set. Options that report several numbers store them in order and stop at the
 * first store that fails.
 */
#include "runwindow/statements/window/page_statement.h"

#include "base/number_text.h"
#include "runwindow/handler_tag.h"
#include "runwindow/message_panel.h"
#include "runwindow/run_window.h"
#include "runwindow/statements/sheet_protocol.h"

#include "common/window_shape.h"
#include "controls/velmo.h"
#include "forms/control.h"
#include "base/install_folder.h"
#include "gfx/picture.h"

#include <QGuiApplication>
#include <QScreen>

#include <filesystem>

namespace runwindow {

namespace {

constexpr int plainBackColour = 0xEDEDED;

// The task bar belongs to the desktop session: the run window only keeps what PAGE W reads back,
// across runs.
bool taskbarHidden = false;

// Gives the primary screen's full area, or the part left free by task bars and the like when
// available is true. With no screen it falls back to 800 by 600, so callers always get a usable
// size.
QRect screenArea(bool available)
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen)
        return { 0, 0, 800, 600 };
    return available ? screen->availableGeometry() : screen->geometry();
}

struct Page {
    StatementIo& io;
    RunWindow& window;

    forms::Control* visual() const { return window.viewport(); }
    forms::Control* sheet() const { return window.sheet(); }

    void setBarValue(forms::Control* bar, int value)
    {
        // A missing bar is skipped, so callers need not test for one.
        if (bar)
            bar->setProperty("Value", value);
    }

    void placeBars() { window.placeScrollBars(); }

    // A and B: the window at an outer size; viewport and sheet fill it.
    void open(int width, int height)
    {
        // Each size below follows from the one before: the client area from this resize, the
        // viewport from the client area, the sheet from the viewport. The order must stay. Sizes
        // under 1 are raised to 1.
        window.resize(std::max(1, width), std::max(1, height));
        visual()->setGeometry(0, 0, window.clientWidth(), window.clientHeight());
        sheet()->setGeometry(0, 0, visual()->width(), visual()->height());
        setBarValue(window.horizontalBar(), 0);
        setBarValue(window.verticalBar(), 0);
        placeBars();
        window.messagePanel().centre(window.clientWidth(), window.clientHeight());
        // The page width follows the viewport, while the page count stays as it was until option L
        // sets it.
        window.pages().pageWidth = visual()->width();
        window.pages().layoutPending = 1;
        window.markOpened();
    }

    // The window's picture from a file; a name that finds no file changes nothing.
    void windowPicture(const base::Text& path)
    {
        const std::filesystem::path file = io.filePath(path);
        std::error_code ignored;
        // The error_code form of the check does not throw, so a path that cannot be examined is
        // treated like a missing file.
        if (path.empty() || !std::filesystem::is_regular_file(file, ignored))
            return;
        window.surface().setPicture(gfx::loadPicture(io.openFoundFile(file), file));
    }

    void setBackColours(double colour)
    {
        // The cast gives the list a single element type, which the loop needs because the window's
        // pointer type differs from the others.
        for (forms::Control* c : { static_cast<forms::Control*>(&window), visual(), sheet() })
            c->setProperty("BackColor", colour);
    }

    void frameStyle()
    {
        const auto n = io.number();
        if (!n)
            return;
        const int style = kiv::wholeInRange(*n, 0, 100);
        // The frame can be chosen once per window. After that the option only reports the current
        // background colour, and the number read is ignored.
        if (window.frameStyle() != 0) {
            io.storeNumber(window.property("BackColor").toNumber());
            return;
        }
        // Stored one higher than the style, so 0 can mean that none was chosen yet. Styles 1 to 4
        // become 2 to 5, the skins; 0 and anything above 4 become 1. Option D relies on 2 and
        // above meaning a skin.
        window.frameStyle() = static_cast<std::int16_t>(style <= 4 ? style + 1 : 1);
        window.pumpMessages();
        double colour = plainBackColour;
        if (style >= 1 && style <= 4) {
            if (controls::Velmo* skins = window.skinBinder())
                skins->Attach(&window, style - 1);
            // Messages must keep running until the skin is attached, so they are pumped at least
            // once and then until the busy flag is 0. The skin's colour is read only after that.
            do
                window.pumpMessages();
            while (controls::SkinAttachBusy != 0);
            colour = controls::SkinBackColour;
        } else {
            // Style 0 gives a radius of 0. From 5 up the number is itself the radius, raised to at
            // least 15: 8 gives 15 and 40 stays 40.
            window.cornerRadius() = static_cast<std::int16_t>(style == 0 ? 0 : kiv::wholeInRange(style, 15, 100));
            colour = plainBackColour;
        }
        setBackColours(colour);
        io.storeNumber(colour);
    }

    void viewport()
    {
        // The numbers are appearance, border, left, top, width and height. A negative width or
        // height becomes 0.
        const auto a = io.numbers(6, true);
        if (!a)
            return;
        setProperty(visual(), "Appearance", kiv::ClampValue((*a)[0], 0, 1));
        setProperty(visual(), "BorderStyle", kiv::ClampValue((*a)[1], 0, 1));
        visual()->setGeometry(pixelCoordinate((*a)[2]), pixelCoordinate((*a)[3]), std::max(0, pixelCoordinate((*a)[4])),
            std::max(0, pixelCoordinate((*a)[5])));
        // The sheet returns to the origin together with both bar values, so the bars agree with
        // what is in view.
        sheet()->move(0, 0);
        setBarValue(window.horizontalBar(), 0);
        setBarValue(window.verticalBar(), 0);
        placeBars();
        setProperty(visual(), "BackColor", window.property("BackColor").toNumber());
        // Renewed because page sums use this width and the viewport has just changed.
        window.pages().pageWidth = visual()->width();
        window.fitSheetScrollBars();
    }

    void sheetSize()
    {
        const auto a = io.numbers(4, true);
        if (!a)
            return;
        setProperty(sheet(), "Appearance", kiv::ClampValue((*a)[0], 0, 1));
        setProperty(sheet(), "BorderStyle", kiv::ClampValue((*a)[1], 0, 1));
        clearSheetPicture();
        sheet()->setGeometry(0, 0, std::max(0, pixelCoordinate((*a)[2])), std::max(0, pixelCoordinate((*a)[3])));
        setProperty(sheet(), "BackColor", window.property("BackColor").toNumber());
        // The bars are fitted last because they depend on the sheet's new size.
        window.fitSheetScrollBars();
    }

    void clearSheetPicture()
    {
        std::vector<forms::Value> args;
        forms::Value result;
        // Cls is called by name without arguments, and its result is not used.
        sheet()->call("Cls", args, result);
    }

    void setSheetWidth(int width)
    {
        // The drawing is cleared before the width changes, so changing the number of pages also
        // empties the sheet.
        clearSheetPicture();
        sheet()->resize(std::max(0, width), sheet()->height());
    }

    void pages()
    {
        const auto n = io.number();
        if (!n)
            return;
        SheetPages& pages = window.pages();
        const int count = kiv::wholeInRange(*n, 0, maxSheetPages);
        pages.pageCount = static_cast<std::int16_t>(count);
        pages.pageOffset = 0;
        pages.pageWidth = visual()->width();
        // Character cells of 120 twips: 8 pixels.
        const int border = visual()->property("BorderStyle").toInt() == 1 ? 1 : 0;
        // A border takes one pixel on each side: a bordered viewport 802 pixels wide has (802 - 2)
        // / 8 = 100 cells.
        pages.pageWidthCells = static_cast<std::int32_t>(rounded((visual()->width() - 2 * border) / 8.0));
        if (count > 0) {
            pages.currentPage = 1;
            // Three pages of 800 pixels make a sheet of 2400. With a count of 0 the sheet keeps
            // its width and its drawing.
            setSheetWidth(pages.pageWidth * count);
        } else {
            pages.currentPage = 0;
        }
        sheet()->move(0, 0);
        window.fitSheetScrollBars();
    }

    void currentPage()
    {
        const auto a = io.numbers(2, true);
        if (!a)
            return;
        SheetPages& pages = window.pages();
        // Without pages the range 1 to pageCount used next would be empty.
        if (pages.pageCount == 0)
            return;
        const int page = kiv::wholeInRange((*a)[0], 1, pages.pageCount);
        // The page that is already current is left alone, even when the second number asks to show
        // it.
        if (page == pages.currentPage)
            return;
        const bool show = kiv::wholeInRange((*a)[1], 0, 1) == 1;
        if (show) {
            window.showPage(page);
        } else {
            // Only the record of the current page changes here; the window is not asked to bring
            // the page into view.
            pages.makeCurrent(page);
        }
    }

    void pageOffsets()
    {
        const auto n = io.number();
        if (!n)
            return;
        const SheetPages& pages = window.pages();
        if (pages.pageCount == 0) {
            // Two zeros are stored so that both of the program's variables receive a value when
            // there are no pages.
            io.storeNumber(0) && io.storeNumber(0);
            return;
        }
        const int page = kiv::wholeInRange(*n, 0, pages.pageCount);
        // Page 0 asks for the end of the pages, answered with the sheet's full width. Other
        // numbers give the offset of that page.
        const double offset = page == 0 ? sheet()->width() : pages.offsetOfPage(page);
        io.storeNumber(pages.pageWidth) && io.storeNumber(offset);
    }

    void addOrRemovePage()
    {
        const auto n = io.number();
        if (!n)
            return;
        SheetPages& pages = window.pages();
        const bool add = kiv::wholeInRange(*n, 0, 1) == 1;
        // Refuses to add at the limit or to remove the last page. The 0 stored then cannot be
        // mistaken for a result, since an accepted change leaves at least one page.
        if ((add && pages.pageCount == sheetTabCount) || (!add && pages.pageCount <= 1)) {
            io.storeNumber(0);
            return;
        }
        pages.pageCount = static_cast<std::int16_t>(pages.pageCount + (add ? 1 : -1));
        // The sheet grows or shrinks by one page width: going from 3 to 4 pages of 800 pixels
        // widens it from 2400 to 3200.
        setSheetWidth(pages.pageCount * pages.pageWidth);
        io.storeNumber(pages.pageCount);
    }

    void sizes()
    {
        const auto n = io.number();
        if (!n)
            return;
        double w = 0;
        double h = 0;
        // 0 asks for the screen, 1 for the window's inner area, 2 for the viewport and 3 for the
        // sheet.
        switch (kiv::wholeInRange(*n, 0, 3)) {
        case 0: w = screenArea(false).width(), h = screenArea(false).height(); break;
        case 1:
            // The user scale set by Q 1 when there is one, else the inner area in pixels.
            if (window.surface().scaleMode() == 0)
                w = rounded(window.property("ScaleWidth").toNumber()),
                h = rounded(window.property("ScaleHeight").toNumber());
            else
                w = window.clientWidth(), h = window.clientHeight();
            break;
        case 2: w = visual()->width(), h = visual()->height(); break;
        default: w = sheet()->width(), h = sheet()->height(); break;
        }
        io.storeNumber(w) && io.storeNumber(h);
    }

    void font()
    {
        const auto name = io.text();
        if (!name)
            return;
        const auto a = io.numbers(3, true);
        if (!a)
            return;
        // The size is held between 6 and 26, so 40 gives 26. The font goes to the window and the
        // sheet, not to the viewport.
        const int size = kiv::wholeInRange((*a)[0], 6, 26);
        for (forms::Control* c : { static_cast<forms::Control*>(&window), sheet() })
            setFontStyle(c, *name, size, (*a)[1], (*a)[2]);
    }

    void run(char option)
    {
        switch (option) {
        case 'A':
            if (const auto a = io.numbers(2, true))
                open(pixelCoordinate((*a)[0]), pixelCoordinate((*a)[1]));
            return;
        case 'B':
            if (const auto n = io.number()) {
                const QRect screen = screenArea(false);
                // 1 leaves room for a task bar: on a screen 1080 high with 40 reserved, the window
                // becomes 1040 high. The width is that of the full screen either way.
                const int height = kiv::wholeInRange(*n, 0, 1) == 1 ? screenArea(true).height() : screen.height();
                open(screen.width(), height);
                window.move(0, 0);
            }
            return;
        case 'C':
            if (const auto n = io.number())
                window.setProperty("AutoRedraw", kiv::wholeInRange(*n, 0, 1) == 1);
            return;
        case 'D':
            if (const auto caption = io.text()) {
                window.setCaption(trimSpaces(*caption));
                // A skin gets the caption as well, here with its outer spaces. The test on the
                // style keeps plain frames out.
                if (window.frameStyle() >= 2 && window.skinBinder())
                    window.skinBinder()->Caption(*caption);
            }
            return;
        case 'E':
            window.activateWindow();
            window.setFocus();
            window.update();
            return;
        case 'F': frameStyle(); return;
        case 'G': viewport(); return;
        case 'H': sheetSize(); return;
        case 'I':
            if (const auto a = io.numbers(2, true))
                (kiv::wholeInRange((*a)[0], 0, 1) == 1 ? sheet() : visual())->setVisible(kiv::wholeInRange((*a)[1], 0, 1) == 1);
            return;
        case 'J':
            if (const auto n = io.number())
                zOrder(visual(), kiv::wholeInRange(*n, 0, 1));
            return;
        case 'K': sizes(); return;
        case 'L': pages(); return;
        case 'M': currentPage(); return;
        case 'N':
            io.storeNumber(window.pages().pageCount != 0 ? window.pages().currentPage : 0);
            return;
        case 'O': pageOffsets(); return;
        case 'P':
            if (const auto a = io.numbers(2, true)) {
                forms::Control* target = kiv::wholeInRange((*a)[0], 0, 1) == 1 ? sheet() : visual();
                target->resize(target->width(), std::max(0, pixelCoordinate((*a)[1])));
                window.fitSheetScrollBars();
            }
            return;
        case 'Q':
            if (const auto a = io.numbers(5, true)) {
                // 0 moves and resizes the window in pixels. 1 sets the user scale instead and
                // leaves the window where it is.
                if (kiv::wholeInRange((*a)[0], 0, 1) == 0) {
                    window.move(pixelCoordinate((*a)[1]), pixelCoordinate((*a)[2]));
                    window.resize(std::max(1, pixelCoordinate((*a)[3])), std::max(1, pixelCoordinate((*a)[4])));
                } else {
                    // The names follow the order of the operands, so name i takes number i + 1;
                    // number 0 was the selector.
                    const char* sides[] = { "ScaleLeft", "ScaleTop", "ScaleWidth", "ScaleHeight" };
                    for (std::size_t i = 0; i < 4; ++i)
                        window.setProperty(sides[i], (*a)[i + 1]);
                }
            }
            return;
        case 'R':
            if (const auto n = io.number()) {
                if (kiv::wholeInRange(*n, 0, 1) == 1) {
                    // The scale is set unrounded by Q, but is reported here as whole numbers.
                    const auto side = [this](const char* name) { return rounded(window.property(name).toNumber()); };
                    io.storeNumber(side("ScaleLeft")) && io.storeNumber(side("ScaleTop")) && io.storeNumber(side("ScaleWidth"))
                        && io.storeNumber(side("ScaleHeight"));
                } else {
                    io.storeNumber(window.x()) && io.storeNumber(window.y()) && io.storeNumber(window.width())
                        && io.storeNumber(window.height());
                }
            }
            return;
        case 'S': font(); return;
        case 'T':
            if (const auto n = io.number()) {
                if (kiv::wholeInRange(*n, 0, 1) == 1)
                    common::SetWindowTopmost(window);
                else
                    common::ClearWindowTopmost(window);
            }
            return;
        case 'U':
            if (const auto path = io.text())
                windowPicture(trimSpaces(*path));
            return;
        case 'V': {
            const QRect screen = screenArea(false);
            // A window 1000 wide on a screen 1920 wide goes to x 460. One larger than the screen
            // goes to 0, which keeps its top left corner in view.
            window.move(screen.width() > window.width() ? (screen.width() - window.width()) / 2 : 0,
                screen.height() > window.height() ? (screen.height() - window.height()) / 2 : 0);
            return;
        }
        case 'W':
            if (const auto n = io.number()) {
                // 0 and 1 only record the wish and report it back, and 2 reports the record: 0
                // when hidden, 1 when not. No call here touches a real task bar.
                switch (kiv::wholeInRange(*n, 0, 3)) {
                case 0: taskbarHidden = true, io.storeNumber(0); break;
                case 1: taskbarHidden = false, io.storeNumber(1); break;
                case 2: io.storeNumber(taskbarHidden ? 0 : 1); break;
                default: io.storeNumber(0); break; // there is no task bar of our own
                }
            }
            return;
        case 'X': addOrRemovePage(); return;
        case 'Y':
            if (const auto a = io.numbers(2, true)) {
                forms::Control* targets[] = { &window, visual(), sheet() };
                // 0 is the window, 1 the viewport and 2 the sheet. The clamp keeps the index
                // inside the array.
                targets[kiv::wholeInRange((*a)[0], 0, 2)]->setProperty("BackColor", (*a)[1]);
            }
            return;
        case 'Z':
            io.storeNumber(visual()->x()) && io.storeNumber(visual()->y()) && io.storeNumber(visual()->width())
                && io.storeNumber(visual()->height());
            return;
        default: return;
        }
    }
};

}

void execPage(StatementIo& io, RunWindow& window)
{
    Page page { io, window };
    page.run(io.option());
}

}
