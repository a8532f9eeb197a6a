/*
 * Runs the statements of tab strips and the procedures behind their tabs. execTabStrip picks the
 * control array from the layer and run sends the option letter to a handler, which reads its
 * operands and calls select before using index and strip. The procedures live outside the control,
 * in a table per strip held by the pool's side arrays; captionAndProcedure fills it, and callTab
 * and tabStripClicked read it. Tabs are numbered from 1 in statements and in the table, but from 0
 * in the CurrentTab property.
 */
#include "runwindow/statements/buttons/tab_strip_statements.h"

#include "base/number_text.h"
#include "runwindow/control_pool.h"
#include "runwindow/handler_tag.h"
#include "runwindow/statements/statement_host.h"
#include "runwindow/statements/sheet_protocol.h"

#include "forms/control.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace runwindow {

namespace {

constexpr int sheetStrips = 21;
constexpr int fixedStrips = 22;
constexpr int maxTabs = 32;

// The colour properties of option G's selectors 0 to 7.
constexpr std::array<std::string_view, 8> colourNames { "BackColor", "DarkColor3D", "HighlightColor3D",
    "LowlightColor3D", "SelectedTabColor", "SelectedTextColor", "TabColor", "TextColor" };

std::vector<TabHandlerTable>& handlerTables(StatementHost& host, int kind)
{
    ControlSideArrays& sides = host.pool().sideArrays();
    return kind == sheetStrips ? sides.ongletTabHandlers : sides.sOngletTabHandlers;
}

struct TabStrip {
    StatementIo& io;
    StatementHost& host;
    Layer layer;
    int kind;

    int index = 0;
    forms::Control* strip = nullptr;

    // Keeps the index that ensureElement returns, because both the control and its table row are
    // looked up by it.
    void select(double n)
    {
        index = host.ensureElement(kind, toInt32(n));
        strip = host.element(kind, index);
    }

    // The strip's row of the handler table, made when missing.
    TabHandlerTable& handlers()
    {
        std::vector<TabHandlerTable>& tables = handlerTables(host, kind);
        // Growing the vector can move its rows, so a reference to one row must not be kept across
        // a call that may add another. New rows start without procedures.
        if (tables.size() <= std::size_t(index))
            tables.resize(std::size_t(index) + 1, TabHandlerTable {});
        return tables[std::size_t(index)];
    }

    // At least 1, so that the range in clampedTab is never empty.
    int tabCount() const { return std::max(1, static_cast<int>(numberProperty(strip, "Tabs"))); }
    int clampedTab(double t) const { return kiv::wholeInRange(t, 1, tabCount()); }

    void callTab(int t)
    {
        const auto& entry = handlers()[std::size_t(t)];
        // A first half of 0 means that the tab has no procedure; the second half is passed on as
        // its argument.
        if (entry[0] != 0)
            io.runAfterStatement(entry[0], entry[1]);
    }

    void setUp()
    {
        const auto a = io.numbers(7, true);
        if (!a)
            return;
        const auto& p = *a;
        select(p[0]);
        const int tabs = kiv::wholeInRange(p[6], 1, maxTabs);
        setProperty(strip, "Tabs", tabs);
        setProperty(strip, "Left", toInt32(placedX(host, layer, p[1])));
        setProperty(strip, "Top", toInt32(p[2]));
        setProperty(strip, "Width", toInt32(p[3]));
        setProperty(strip, "Height", toInt32(p[4]));
        for (const char* colour : { "BackColor", "TabColor", "SelectedTabColor" })
            setProperty(strip, colour, toInt32(p[5]));
        // Caption belongs to the tab that is current, so each tab is made current in turn to get
        // its number as caption; then the first is selected again.
        for (int i = 1; i <= tabs; ++i) {
            setProperty(strip, "CurrentTab", i - 1);
            setProperty(strip, "Caption", base::Text(std::to_string(i)));
        }
        setProperty(strip, "CurrentTab", 0);
        zOrder(strip, 0);
        setProperty(strip, "Visible", true);
    }

    // Puts the caption on first and reads the procedure afterwards, so an error in the last two
    // numbers leaves the new caption, with tab t current and its old procedure.
    void captionAndProcedure()
    {
        const auto a = io.numbers(2, true);
        if (!a)
            return;
        select((*a)[0]);
        const int t = clampedTab((*a)[1]);
        const auto caption = io.text();
        if (!caption)
            return;
        setProperty(strip, "CurrentTab", t - 1);
        setProperty(strip, "Caption", trimSpaces(*caption));
        const auto handler = io.numbers(2, true);
        if (!handler)
            return;
        auto& entry = handlers()[std::size_t(t)];
        for (std::size_t half = 0; half < 2; ++half) {
            const double v = (*handler)[half];
            // Each half is checked on its own: 40000 for the key keeps the old key, while a valid
            // argument beside it is still stored.
            if (v >= -32768 && v <= 32767)
                entry[half] = static_cast<std::int16_t>(v);
        }
    }

    void flag(std::string_view what)
    {
        const auto a = io.numbers(2, true);
        if (!a)
            return;
        select((*a)[0]);
        const bool on = kiv::wholeInRange((*a)[1], 0, 1) == 1;
        // The operand is turned round: 1 asks zOrder for 0, the value setUp also uses, and 0 asks
        // for 1.
        if (what == "ZOrder")
            zOrder(strip, on ? 0 : 1);
        else
            setProperty(strip, what, on);
    }

    void selectTab()
    {
        const auto a = io.numbers(3, true);
        if (!a)
            return;
        select((*a)[0]);
        const int t = clampedTab((*a)[1]);
        const bool run = kiv::wholeInRange((*a)[2], 0, 1) == 1;
        setProperty(strip, "CurrentTab", t - 1);
        if (run)
            callTab(t);
    }

    void colour()
    {
        const auto a = io.numbers(3, true);
        if (!a)
            return;
        select((*a)[0]);
        setProperty(strip, colourNames[std::size_t(kiv::wholeInRange((*a)[1], 0, 7))], toInt32((*a)[2]));
    }

    // The strip number alone, read as any operand and truncated.
    bool stripAlone()
    {
        const auto n = io.number();
        if (!n)
            return false;
        select(truncated(*n));
        return true;
    }

    void currentTab()
    {
        if (!stripAlone())
            return;
        // CurrentTab counts from 0, so the third tab, 2, is stored as 3. The caption follows only
        // if that store succeeded.
        if (!io.storeNumber(numberProperty(strip, "CurrentTab") + 1))
            return;
        io.storeText(textProperty(strip, "Caption"));
    }

    void clearProcedures()
    {
        if (!stripAlone())
            return;
        auto& table = handlers();
        // Only the tabs the strip has now are cleared: after a change from ten tabs to four,
        // entries 5 to 10 keep their procedures.
        for (int t = 1; t <= std::min(tabCount(), maxTabs); ++t)
            table[std::size_t(t)] = { 0, 0 };
    }

    void innerArea()
    {
        const auto a = io.numbers(3, true);
        if (!a)
            return;
        select((*a)[0]);
        const double dx = (*a)[1];
        const double dy = (*a)[2];
        // The offsets dx and dy shrink the area on both sides: with dx 2 and a width of 200, left
        // moves by 5 and the width becomes 200 - 6 - 4 = 190.
        const double left = numberProperty(strip, "Left") + 3 + dx;
        io.storeNumber(toInt32(reportedX(host, layer, left)));
        io.storeNumber(toInt32(numberProperty(strip, "Top") + 25 + dy));
        io.storeNumber(toInt32(numberProperty(strip, "Width") - 6 - 2 * dx));
        io.storeNumber(toInt32(numberProperty(strip, "Height") - 28 - 2 * dy));
    }

    void callProcedure()
    {
        const auto a = io.numbers(2, true);
        if (!a)
            return;
        select((*a)[0]);
        callTab(clampedTab((*a)[1]));
    }

    // n, t, then the back, dark, highlight, lowlight, tab and text colours: when the tab has a
    // procedure it is called and the eight colours are set, the tab colour serving both tab
    // colours and the text colour both text colours.
    void callAndColour()
    {
        const auto a = io.numbers(8, true);
        if (!a)
            return;
        const auto& p = *a;
        select(p[0]);
        const int t = clampedTab(p[1]);
        if (handlers()[std::size_t(t)][0] == 0)
            return;
        callTab(t);
        // Must stay in the order of colourNames, whose places 4 and 6 are the tab colours and 5
        // and 7 the text colours.
        const double colours[8] = { p[2], p[3], p[4], p[5], p[6], p[7], p[6], p[7] };
        for (std::size_t i = 0; i < colourNames.size(); ++i)
            setProperty(strip, colourNames[i], toInt32(colours[i]));
    }

    void run(char option)
    {
        switch (option) {
        case 'A': setUp(); return;
        case 'B': captionAndProcedure(); return;
        case 'C': flag("Visible"); return;
        case 'D': flag("Enabled"); return;
        case 'E': flag("ZOrder"); return;
        case 'F': selectTab(); return;
        case 'G': colour(); return;
        case 'H': currentTab(); return;
        case 'I': clearProcedures(); return;
        case 'J': innerArea(); return;
        case 'K': callProcedure(); return;
        case 'L': callAndColour(); return;
        default: return;
        }
    }
};

}

void execTabStrip(StatementIo& io, StatementHost& host, Layer layer)
{
    TabStrip strip { io, host, layer, layer == Layer::Sheet ? sheetStrips : fixedStrips };
    strip.run(io.option());
}

void tabStripClicked(StatementHost& host, int kind, const forms::Control& strip)
{
    const int index = strip.index();
    const std::vector<TabHandlerTable>& tables = handlerTables(host, kind);
    const int t = static_cast<int>(strip.property("CurrentTab").toNumber()) + 1;
    // The table is only read here, not grown, so a strip that never got a procedure may have no
    // row; that counts as no procedure, like a tab number out of range.
    if (index < 0 || std::size_t(index) >= tables.size() || t < 1 || t > maxTabs) {
        host.hideMessagePanel();
        return;
    }
    const auto& entry = tables[std::size_t(index)][std::size_t(t)];
    if (entry[0] == 0)
        host.hideMessagePanel();
    else
        host.runEventProcedure(entry[0], entry[1]);
}

}
