#include "runwindow/statements/drawing/graphique_statement.h"

#include "qttext/qt_text.h"
#include "runwindow/chart_control.h"
#include "runwindow/control_pool.h"
#include "runwindow/handler_tag.h"
#include "runwindow/statements/statement_host.h"
#include "runwindow/statements/sheet_protocol.h"
#include "runwindow/statements/statement_io.h"

#include "base/number_text.h"

#include <cmath>

namespace runwindow {

namespace {
namespace graphique {

struct Graphique {
    StatementIo& io;
    StatementHost& host;
    int index = 0;
    ChartControl* chart = nullptr;

    bool select(double n)
    {
        index = host.ensureElement(chartKind, toInt32(n));
        chart = qobject_cast<ChartControl*>(host.element(chartKind, index));
        return chart != nullptr;
    }

    // The element and count - 1 more numbers, truncated unless told.
    std::optional<std::vector<double>> read(int count, bool truncate = true)
    {
        auto a = io.numbers(count, truncate);
        if (!a || !select(std::trunc((*a)[0])))
            return std::nullopt;
        return a;
    }

    bool elementOnly()
    {
        const auto n = io.number();
        return n && select(std::trunc(*n));
    }

    std::array<std::int16_t, 2>& selections()
    {
        auto& all = host.pool().sideArrays().chartSelections;
        if (all.size() <= std::size_t(index))
            all.resize(std::size_t(index) + 1, { 0, 0 });
        return all[std::size_t(index)];
    }

    void place(const std::vector<double>& a)
    {
        setProperty(chart, "Left", placedX(host, Layer::Sheet, a[1]));
        setProperty(chart, "Top", a[2]);
        setProperty(chart, "Width", a[3]);
        setProperty(chart, "Height", a[4]);
    }

    void fonts()
    {
        const auto a = io.numbers(2, true);
        if (!a || !select((*a)[0]))
            return;
        const int part = kiv::wholeInRange((*a)[1], 0, 2);
        const auto name = io.text();
        if (!name)
            return;
        const base::Text trimmed = kiv::trimSpaces(*name);
        const auto b = io.numbers(3, true);
        if (!b)
            return;
        // Name and size go to the title's font whatever the part; the styles follow the part.
        chart->titleFont.setFamily(qttext::toQString(trimmed));
        if ((*b)[0] > 0)
            chart->titleFont.setPointSizeF((*b)[0]);
        QFont& font = part == 0 ? chart->titleFont : part == 1 ? chart->footnoteFont : chart->legendFont;
        const bool on = kiv::wholeInRange((*b)[2], 0, 1) == 1;
        switch (kiv::wholeInRange((*b)[1], 0, 4)) {
        case 0:
            font.setStrikeOut(false), font.setBold(false), font.setItalic(false), font.setUnderline(false);
            break;
        case 1: font.setStrikeOut(on); break;
        case 2: font.setBold(on); break;
        case 3: font.setItalic(on); break;
        default: font.setUnderline(on); break;
        }
        chart->refresh();
    }

    void run(char option)
    {
        switch (option) {
        case 'A':
            if (const auto a = read(8)) {
                selections() = { 0, 0 };
                chart->toDefaults();
                place(*a);
                setProperty(chart, "ShowLegend", kiv::wholeInRange((*a)[5], 0, 1) == 1);
                chart->setTag(formatHandlerTag((*a)[6], (*a)[7]));
                chart->refresh();
                zOrder(chart, 0);
                setProperty(chart, "Visible", true);
            }
            return;
        case 'B':
            if (const auto a = read(5))
                place(*a);
            return;
        case 'C':
            if (const auto a = read(2))
                setProperty(chart, "Visible", kiv::wholeInRange((*a)[1], 0, 1) == 1);
            return;
        case 'D':
            if (const auto a = read(2))
                zOrder(chart, kiv::wholeInRange((*a)[1], 0, 1) == 1 ? 0 : 1);
            return;
        case 'E':
            if (const auto a = read(2))
                setProperty(chart, "Enabled", kiv::wholeInRange((*a)[1], 0, 1) == 1);
            return;
        case 'F':
            if (elementOnly())
                chart->refresh();
            return;
        case 'G':
            if (const auto a = read(3)) {
                const bool columns = kiv::wholeInRange((*a)[1], 0, 1) == 1;
                setProperty(chart, columns ? "Column" : "Row", 1);
                setProperty(chart, columns ? "ColumnCount" : "RowCount", kiv::wholeInRange((*a)[2], 1, 65535));
                chart->refresh();
            }
            return;
        case 'H':
            if (elementOnly() && io.storeNumber(chart->rowCount()))
                io.storeNumber(chart->columnCount());
            return;
        case 'I':
            if (const auto a = read(3)) {
                const bool columns = kiv::wholeInRange((*a)[1], 0, 1) == 1;
                const int high = columns ? chart->columnCount() : chart->rowCount();
                setProperty(chart, columns ? "Column" : "Row", kiv::wholeInRange((*a)[2], 1, high));
                chart->refresh();
            }
            return;
        case 'J':
            if (elementOnly() && io.storeNumber(numberProperty(chart, "Row")))
                io.storeNumber(numberProperty(chart, "Column"));
            return;
        case 'K':
            if (const auto a = read(2, false)) {
                setProperty(chart, "Data", (*a)[1]);
                chart->refresh();
            }
            return;
        case 'L':
            if (elementOnly())
                io.storeNumber(numberProperty(chart, "Data"));
            return;
        case 'M':
            if (const auto a = read(2))
                if (const auto text = io.text()) {
                    setProperty(chart, kiv::wholeInRange((*a)[1], 0, 1) == 1 ? "ColumnLabel" : "RowLabel", *text);
                    chart->refresh();
                }
            return;
        case 'N':
            if (const auto a = read(2)) {
                setProperty(chart, "ChartType", kiv::wholeInRange((*a)[1], 0, 16));
                chart->refresh();
            }
            return;
        case 'O':
            if (const auto a = read(2))
                if (const auto text = io.text()) {
                    setProperty(chart, kiv::wholeInRange((*a)[1], 0, 1) == 1 ? "FootnoteText" : "TitleText", *text);
                    chart->refresh();
                }
            return;
        case 'P': fonts(); return;
        case 'Q':
            if (elementOnly() && io.storeNumber(selections()[0]))
                io.storeNumber(selections()[1]);
            return;
        default: return;
        }
    }
};

}
}

void execGraphique(StatementIo& io, StatementHost& host)
{
    graphique::Graphique statement { io, host };
    statement.run(io.option());
}

void chartPointSelected(StatementHost& host, const forms::Control& chart, int series, int point)
{
    const int index = chart.index();
    auto& all = host.pool().sideArrays().chartSelections;
    if (index >= 0) {
        if (all.size() <= std::size_t(index))
            all.resize(std::size_t(index) + 1, { 0, 0 });
        all[std::size_t(index)] = { static_cast<std::int16_t>(series), static_cast<std::int16_t>(point) };
    }
    if (!chart.tag().empty())
        host.runTagProcedure(chart.tag());
}

}
