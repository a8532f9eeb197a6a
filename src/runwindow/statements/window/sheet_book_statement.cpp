/*
 * Carries out one FEUILLE statement: the option letter picks an operation on the tab strip, the
 * viewport and the sheet, and that operation reads its own operands. A SheetBook lives for a
 * single statement, so what must last is held in the strip's properties and in the window's page
 * table. Option A lays out the book and resets the table; B and J change its entries, and C, H and
 * K read them. The strip numbers its tabs from 0, while programs and the table number them from 1,
 * hence the steps of one between them.
 */
#include "runwindow/statements/window/sheet_book_statement.h"

#include "runwindow/handler_tag.h"
#include "runwindow/run_window.h"
#include "runwindow/statements/sheet_protocol.h"

#include "base/number_text.h"
#include "forms/control.h"

#include <cmath>

namespace runwindow {

namespace {

// The order is part of the language: option E picks a colour by its place here, 0 to 7, and L
// takes its eight operands in this order.
constexpr const char* stripColours[] = { "BackColor", "DarkColor3D", "HighlightColor3D", "LowlightColor3D",
    "SelectedTabColor", "SelectedTextColor", "TabColor", "TextColor" };

// Nothing for a value that does not fit 16 bits, so that callers keep the old one. The limits are
// tested before the fraction is cut: 12.9 gives 12, but 32767.5 is refused.
std::optional<std::int16_t> whole16(double value)
{
    if (!std::isfinite(value) || value < -32768 || value > 32767)
        return std::nullopt;
    return static_cast<std::int16_t>(value);
}

struct SheetBook {
    StatementIo& io;
    RunWindow& window;
    forms::Control* strip = window.sheetTabStrip();

    // Never below 1, so the range 1 to tabCount() is valid even for a strip without tabs.
    int tabCount() const { return std::max(1, static_cast<int>(numberProperty(strip, "Tabs"))); }
    int clamp(double v, int low, int high) const { return kiv::wholeInRange(truncated(v), low, high); }
    // No bounds check: callers limit the tab number first.
    SheetTab& row(int tab) { return window.pages().tabs[static_cast<std::size_t>(tab)]; }

    void create()
    {
        const auto a = io.numbers(6, true);
        if (!a)
            return;
        const int left = pixelCoordinate((*a)[0]), top = pixelCoordinate((*a)[1]);
        const int width = pixelCoordinate((*a)[2]), height = pixelCoordinate((*a)[3]);
        const double colour = (*a)[4];
        const int count = clamp((*a)[5], 1, sheetTabCount);
        setProperty(strip, "Tabs", count);
        strip->setGeometry(left, top, std::max(0, width), std::max(0, height));
        for (const char* property : { "BackColor", "TabColor", "SelectedTabColor" })
            setProperty(strip, property, colour);
        forms::Control* visual = window.viewport();
        forms::Control* sheet = window.sheet();
        for (forms::Control* c : { visual, sheet }) {
            setProperty(c, "BorderStyle", 0);
            setProperty(c, "BackColor", colour);
        }
        // Room of 3 pixels at the sides and bottom and 25 above for the tabs: a book of 400 by 300
        // leaves 394 by 272.
        visual->setGeometry(left + 3, top + 25, std::max(0, width - 6), std::max(0, height - 28));
        window.placeScrollBars();
        SheetPages& pages = window.pages();
        pages.pageCount = static_cast<std::int16_t>(count);
        pages.pageOffset = 0;
        pages.pageWidth = visual->width();
        // Character cells of 120 twips: 8 pixels.
        pages.pageWidthCells = static_cast<std::int32_t>(rounded(visual->width() / 8.0));
        std::vector<forms::Value> none;
        forms::Value ignored;
        sheet->call("Cls", none, ignored);
        // The pages lie side by side on one wide sheet: three pages of 394 pixels make it 1182
        // wide.
        sheet->setGeometry(0, 0, pages.pageWidth * count, visual->height());
        window.fitSheetScrollBars();
        for (int i = 1; i <= count; ++i) {
            // Caption goes to the current tab, so the tab is selected first.
            setProperty(strip, "CurrentTab", i - 1);
            setProperty(strip, "Caption", base::Text(std::to_string(i)));
            row(i) = { 0, 0, static_cast<std::int16_t>(i) };
        }
        setProperty(strip, "CurrentTab", 0);
        zOrder(strip, 1);
        setProperty(strip, "Visible", true);
        pages.currentPage = 1;
    }

    void name()
    {
        const auto tab = io.number();
        if (!tab)
            return;
        const auto caption = io.text();
        if (!caption)
            return;
        const auto handler = io.numbers(2, true);
        if (!handler)
            return;
        const int t = clamp(*tab, 1, tabCount());
        setProperty(strip, "CurrentTab", t - 1);
        setProperty(strip, "Caption", trimSpaces(*caption));
        SheetTab& r = row(t);
        if (const auto key = whole16((*handler)[0]))
            r.key = *key;
        if (const auto argument = whole16((*handler)[1]))
            r.argument = *argument;
        // Naming a tab also gives it back its own page, undoing option J.
        r.page = static_cast<std::int16_t>(t);
    }

    void choose()
    {
        const auto a = io.numbers(2, true);
        if (!a)
            return;
        const int tab = clamp((*a)[0], 1, tabCount());
        const bool call = clamp((*a)[1], 0, 1) == 1;
        const int page = row(tab).page;
        // Choosing the page already shown only puts the strip back on it; the handler is not
        // called.
        if (page == window.pages().currentPage) {
            setProperty(strip, "CurrentTab", page - 1);
            return;
        }
        window.showPage(page);
        setProperty(strip, "CurrentTab", page - 1);
        // The handler is that of the page shown, not of the tab chosen: if J sent tab 2 to page 5,
        // entry 5 is used.
        const SheetTab& target = row(std::clamp(page, 0, sheetTabCount));
        if (target.key != 0 && call)
            io.runAfterStatement(target.key, target.argument);
    }

    void run(char option)
    {
        switch (option) {
        case 'A': create(); return;
        case 'B': name(); return;
        case 'C': choose(); return;
        case 'D':
            if (const auto v = io.numbers(1, true)) {
                const bool on = clamp((*v)[0], 0, 1) == 1;
                setProperty(window.viewport(), "Visible", on);
                setProperty(strip, "Visible", on);
            }
            return;
        case 'E':
            if (const auto v = io.numbers(2, true))
                setProperty(strip, stripColours[clamp((*v)[0], 0, 7)], (*v)[1]);
            return;
        case 'F':
            if (const auto v = io.numbers(1, true)) {
                // The strip and viewport are moved in opposite order in the two branches, so the
                // viewport ends on the same side of the strip either way.
                if (clamp((*v)[0], 0, 1) == 1) {
                    zOrder(strip, 0);
                    zOrder(window.viewport(), 0);
                } else {
                    zOrder(window.viewport(), 1);
                    zOrder(strip, 1);
                }
            }
            return;
        case 'G': io.storeNumber(numberProperty(strip, "CurrentTab") + 1); return;
        case 'H':
            if (const auto v = io.numbers(1, true)) {
                // Runs the tab's own handler without changing the page.
                const SheetTab& r = row(clamp((*v)[0], 1, tabCount()));
                if (r.key != 0)
                    io.runAfterStatement(r.key, r.argument);
            }
            return;
        case 'I':
            if (const auto v = io.numbers(1, true)) {
                const bool on = clamp((*v)[0], 0, 1) == 1;
                setProperty(strip, "Enabled", on);
                setProperty(window.sheet(), "Enabled", on);
            }
            return;
        case 'J':
            if (const auto v = io.numbers(2, true)) {
                const int tab = clamp((*v)[0], 1, tabCount());
                row(tab).page = static_cast<std::int16_t>(clamp((*v)[1], 1, std::max<int>(1, window.pages().pageCount)));
            }
            return;
        case 'K':
            if (const auto v = io.numbers(1, true))
                io.storeNumber(row(clamp((*v)[0], 1, tabCount())).page);
            return;
        case 'L':
            if (const auto v = io.numbers(8, true))
                for (std::size_t i = 0; i < 8; ++i)
                    setProperty(strip, stripColours[i], (*v)[i]);
            return;
        default: return;
        }
    }
};

}

void execSheetBook(StatementIo& io, RunWindow& window)
{
    SheetBook { io, window }.run(io.option());
}

}
