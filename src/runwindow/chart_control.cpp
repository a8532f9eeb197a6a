#include "runwindow/chart_control.h"

#include "forms/property_bag.h"

#include <QAreaSeries>
#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QHorizontalBarSeries>
#include <QLineSeries>
#include <QPieSeries>
#include <QScatterSeries>
#include <QValueAxis>

#include <algorithm>

namespace runwindow {

ChartControl::ChartControl(QWidget* parent)
    : forms::Control(parent)
    , m_view(new QChartView(this))
{
    resize(300, 200);
    setInner(m_view);
    toDefaults();
}

QChart* ChartControl::chart() const
{
    return m_view->chart();
}

void ChartControl::toDefaults()
{
    m_data.clear();
    m_rowLabels.clear();
    m_columnLabels.clear();
    m_columns = 0;
    resizeGrid(5, 4);
    m_row = m_column = 1;
    m_type = 1;
    m_showLegend = false;
    m_title.clear();
    m_footnote.clear();
    titleFont = footnoteFont = legendFont = QFont(QStringLiteral("DejaVu Sans"), 10);
    refresh();
}

void ChartControl::resizeGrid(int rows, int columns)
{
    m_data.resize(std::size_t(rows));
    for (auto& row : m_data)
        row.resize(std::size_t(columns), 0.0);
    const int oldRows = int(m_rowLabels.size()), oldColumns = int(m_columnLabels.size());
    m_rowLabels.resize(std::size_t(rows));
    for (int r = oldRows; r < rows; ++r)
        m_rowLabels[std::size_t(r)] = "R" + std::to_string(r + 1);
    m_columnLabels.resize(std::size_t(columns));
    for (int c = oldColumns; c < columns; ++c)
        m_columnLabels[std::size_t(c)] = "C" + std::to_string(c + 1);
    m_columns = columns;
    m_row = std::min(m_row, rows);
    m_column = std::min(m_column, columns);
}

void ChartControl::selected(int series, int point)
{
    raiseEvent("PointSelected", { series, point, 0, 0 });
}

namespace {

constexpr int maxDrawnRows = 1000;
constexpr int maxDrawnColumns = 100;

QString label(const std::string& text)
{
    return forms::toQString(text);
}

}

void ChartControl::refresh()
{
    auto* chart = new QChart();
    chart->setTitle(label(m_title + (m_footnote.empty() ? "" : "\n" + m_footnote)));
    chart->setTitleFont(titleFont);
    chart->legend()->setVisible(m_showLegend);
    chart->legend()->setFont(legendFont);
    // A grid past what a chart can show is kept whole but drawn in part.
    const int rows = std::min(rowCount(), maxDrawnRows);
    const int shownColumns = std::min(m_columns, maxDrawnColumns);
    QStringList categories;
    for (int r = 0; r < rows; ++r)
        categories << label(m_rowLabels[std::size_t(r)]);
    auto addAxes = [&](QAbstractSeries* series, bool categoryAxis, bool horizontal) {
        chart->addSeries(series);
        if (categoryAxis) {
            auto* axis = new QBarCategoryAxis(chart);
            axis->append(categories);
            chart->addAxis(axis, horizontal ? Qt::AlignLeft : Qt::AlignBottom);
            series->attachAxis(axis);
        } else {
            auto* axis = new QValueAxis(chart);
            chart->addAxis(axis, Qt::AlignBottom);
            series->attachAxis(axis);
        }
        auto* values = new QValueAxis(chart);
        chart->addAxis(values, horizontal ? Qt::AlignBottom : Qt::AlignLeft);
        series->attachAxis(values);
    };
    auto bars = [&](QAbstractBarSeries* series) {
        for (int c = 0; c < shownColumns; ++c) {
            auto* set = new QBarSet(label(m_columnLabels[std::size_t(c)]));
            for (int r = 0; r < rows; ++r)
                *set << m_data[std::size_t(r)][std::size_t(c)];
            connect(set, &QBarSet::clicked, this, [this, c](int index) { selected(c + 1, index + 1); });
            series->append(set);
        }
        return series;
    };
    auto lines = [&](bool steps, bool area, int firstColumn) {
        for (int c = firstColumn; c < shownColumns; ++c) {
            auto* series = new QLineSeries();
            series->setName(label(m_columnLabels[std::size_t(c)]));
            for (int r = 0; r < rows; ++r) {
                const double v = m_data[std::size_t(r)][std::size_t(c)];
                if (steps && r > 0)
                    series->append(r - 0.5, m_data[std::size_t(r - 1)][std::size_t(c)]), series->append(r - 0.5, v);
                series->append(r, v);
            }
            connect(series, &QLineSeries::clicked, this,
                [this, c, rows](const QPointF& p) { selected(c + 1, std::clamp(int(std::lround(p.x())) + 1, 1, rows)); });
            if (area) {
                auto* filled = new QAreaSeries(series);
                filled->setName(series->name());
                addAxes(filled, false, false);
            } else {
                addAxes(series, false, false);
            }
        }
    };
    switch (m_type) {
    case 2: case 3: lines(false, false, 0); break;
    case 4: case 5: lines(false, true, 0); break;
    case 6: case 7: lines(true, false, 0); break;
    case 8: case 9: {
        // The first column as bars, the others as lines.
        auto* series = new QBarSeries();
        if (m_columns > 0) {
            auto* set = new QBarSet(label(m_columnLabels[0]));
            for (int r = 0; r < rows; ++r)
                *set << m_data[std::size_t(r)][0];
            connect(set, &QBarSet::clicked, this, [this](int index) { selected(1, index + 1); });
            series->append(set);
        }
        addAxes(series, true, false);
        lines(false, false, 1);
        break;
    }
    case 10: case 11: addAxes(bars(new QHorizontalBarSeries()), true, true); break;
    case 13: case 14: case 15: {
        auto* pie = new QPieSeries();
        if (m_type == 15)
            pie->setHoleSize(0.35);
        for (int r = 0; r < rows; ++r) {
            QPieSlice* slice = pie->append(label(m_rowLabels[std::size_t(r)]), m_columns > 0 ? m_data[std::size_t(r)][0] : 0);
            connect(slice, &QPieSlice::clicked, this, [this, r] { selected(1, r + 1); });
        }
        chart->addSeries(pie);
        break;
    }
    case 16: {
        // Columns in pairs: x then y.
        for (int c = 0; c + 1 < shownColumns; c += 2) {
            auto* series = new QScatterSeries();
            series->setName(label(m_columnLabels[std::size_t(c + 1)]));
            for (int r = 0; r < rows; ++r)
                series->append(m_data[std::size_t(r)][std::size_t(c)], m_data[std::size_t(r)][std::size_t(c + 1)]);
            connect(series, &QScatterSeries::clicked, this, [this, c, series](const QPointF& p) {
                const auto points = series->points();
                const auto at = std::find(points.begin(), points.end(), p);
                selected(c / 2 + 1, int(at - points.begin()) + 1);
            });
            addAxes(series, false, false);
        }
        break;
    }
    default: addAxes(bars(new QBarSeries()), true, false); break;
    }
    QChart* old = m_view->chart();
    m_view->setChart(chart);
    delete old;
}

bool ChartControl::call(std::string_view method, std::vector<forms::Value>& args, forms::Value& result)
{
    if (forms::equalsIgnoringCase(method, "ToDefaults")) {
        toDefaults();
        return true;
    }
    if (forms::equalsIgnoringCase(method, "Refresh")) {
        refresh();
        return true;
    }
    return forms::Control::call(method, args, result);
}

bool ChartControl::getOwnProperty(std::string_view name, forms::Value& out) const
{
    using forms::equalsIgnoringCase;
    if (equalsIgnoringCase(name, "RowCount")) out = rowCount();
    else if (equalsIgnoringCase(name, "ColumnCount")) out = m_columns;
    else if (equalsIgnoringCase(name, "Row")) out = m_row;
    else if (equalsIgnoringCase(name, "Column")) out = m_column;
    else if (equalsIgnoringCase(name, "Data")) out = m_data[std::size_t(m_row - 1)][std::size_t(m_column - 1)];
    else if (equalsIgnoringCase(name, "RowLabel")) out = m_rowLabels[std::size_t(m_row - 1)];
    else if (equalsIgnoringCase(name, "ColumnLabel")) out = m_columnLabels[std::size_t(m_column - 1)];
    else if (equalsIgnoringCase(name, "ChartType")) out = m_type;
    else if (equalsIgnoringCase(name, "ShowLegend")) out = m_showLegend;
    else if (equalsIgnoringCase(name, "TitleText")) out = m_title;
    else if (equalsIgnoringCase(name, "FootnoteText")) out = m_footnote;
    else return false;
    return true;
}

bool ChartControl::setOwnProperty(std::string_view name, const forms::Value& v)
{
    using forms::equalsIgnoringCase;
    const double n = v.toNumber();
    if (equalsIgnoringCase(name, "RowCount") || equalsIgnoringCase(name, "ColumnCount")) {
        if (n < 1 || n > 65535)
            return true;
        const bool rows = equalsIgnoringCase(name, "RowCount");
        resizeGrid(rows ? int(n) : rowCount(), rows ? m_columns : int(n));
    } else if (equalsIgnoringCase(name, "Row")) {
        if (n >= 1 && n <= rowCount())
            m_row = int(n);
    } else if (equalsIgnoringCase(name, "Column")) {
        if (n >= 1 && n <= m_columns)
            m_column = int(n);
    } else if (equalsIgnoringCase(name, "Data")) {
        m_data[std::size_t(m_row - 1)][std::size_t(m_column - 1)] = n;
    } else if (equalsIgnoringCase(name, "RowLabel")) {
        m_rowLabels[std::size_t(m_row - 1)] = v.toText();
    } else if (equalsIgnoringCase(name, "ColumnLabel")) {
        m_columnLabels[std::size_t(m_column - 1)] = v.toText();
    } else if (equalsIgnoringCase(name, "ChartType")) {
        if (n >= 0 && n <= 16)
            m_type = int(n);
    } else if (equalsIgnoringCase(name, "ShowLegend")) {
        m_showLegend = v.toBool();
    } else if (equalsIgnoringCase(name, "TitleText")) {
        m_title = v.toText();
    } else if (equalsIgnoringCase(name, "FootnoteText")) {
        m_footnote = v.toText();
    } else {
        return false;
    }
    return true;
}

std::vector<std::string_view> ChartControl::ownPropertyNames() const
{
    return { "RowCount", "ColumnCount", "Row", "Column", "Data", "RowLabel", "ColumnLabel", "ChartType", "ShowLegend",
        "TitleText", "FootnoteText" };
}

}
