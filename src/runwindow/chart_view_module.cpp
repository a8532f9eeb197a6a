// The chart module: chart views on Qt Charts.

#include "runwindow/chart_view.h"

#include <QAreaSeries>
#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QHorizontalBarSeries>
#include <QLabel>
#include <QLineSeries>
#include <QPieSeries>
#include <QScatterSeries>
#include <QVBoxLayout>
#include <QValueAxis>

#include <algorithm>
#include <cmath>
#include <type_traits>

namespace runwindow {

namespace {

// Label lists arrive already cut to these limits by the chart control, so neither may be larger
// here than there.
constexpr int maxDrawnRows = 1000;
constexpr int maxDrawnColumns = 100;

// The lowest and highest drawn value of the columns from firstColumn on, every second one when
// the columns go in x, y pairs; with zero when fromZero; never an empty span.
std::pair<double, double> valueRange(const ChartContent& content, int rows, int columns, int firstColumn, bool fromZero)
{
    // For x, y pairs the first column chooses the half: from 0 the x columns 0, 2, 4, from 1 the y
    // columns 1, 3, 5.
    const int step = content.type == 16 ? 2 : 1;
    // Starting from zero keeps zero in the range: values 3 to 8 give 0 to 8, and -4 to -1 give -4
    // to 0. Otherwise the first finite value replaces both infinities.
    double low = fromZero ? 0 : HUGE_VAL, high = fromZero ? 0 : -HUGE_VAL;
    for (int r = 0; r < rows; ++r)
        for (int c = firstColumn; c < columns; c += step) {
            const double v = content.data[std::size_t(r)][std::size_t(c)];
            if (std::isfinite(v))
                low = std::min(low, v), high = std::max(high, v);
        }
    // Still crossed over when no finite value was met.
    if (low > high)
        return { 0, 1 };
    // An axis needs some length: a single value of 5 gives 4 to 6.
    if (low == high)
        return { low - 1, high + 1 };
    return { low, high };
}

// Builds a whole new chart for each draw and swaps it in at the end, so a pointer got from chart()
// is good only until the next draw. Clicks on series are turned into series and point numbers from
// 1 and passed to the callback.
class ChartsView final : public ChartView {
public:
    ChartsView(QWidget* parent, std::function<void(int, int)> selected)
        : ChartView(parent)
        , m_view(new QChartView(this))
        , m_footnote(new QLabel(this))
        , m_selected(std::move(selected))
    {
        auto* layout = new QVBoxLayout(this);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->setSpacing(0);
        // The chart takes all the spare height; the footnote gets only what its text needs, and
        // none while hidden.
        layout->addWidget(m_view, 1);
        layout->addWidget(m_footnote);
        m_footnote->setAlignment(Qt::AlignCenter);
        // Without this the label would not paint the background colour that draw puts in its
        // palette.
        m_footnote->setAutoFillBackground(true);
        m_footnote->setVisible(false);
    }

    void draw(const ChartContent& content) override;
    QChart* chart() const override { return m_view->chart(); }

private:
    QChartView* m_view;
    QLabel* m_footnote;
    std::function<void(int, int)> m_selected;
};

void ChartsView::draw(const ChartContent& content)
{
    const auto& data = content.data;
    const int columns = content.columns;
    auto* chart = new QChart();
    chart->setTitle(content.title);
    chart->setTitleFont(content.titleFont);
    chart->legend()->setVisible(content.showLegend);
    chart->legend()->setFont(content.legendFont);
    // A grid past what a chart can show is kept whole but drawn in part.
    const int rows = std::min(int(data.size()), maxDrawnRows);
    const int shownColumns = std::min(columns, maxDrawnColumns);
    QStringList categories;
    for (int r = 0; r < rows; ++r)
        categories << content.rowLabels[r];
    // The series of a chart share its two axes: the rows, named by their labels (the x values
    // of points for type 16), and one scale of values that holds every series.
    const bool pie = content.type >= 13 && content.type <= 15;
    const bool horizontal = content.type == 10 || content.type == 11;
    const bool points = content.type == 16;
    QAbstractAxis* across = nullptr;
    QValueAxis* values = nullptr;
    // Pies have no axes, so both pointers stay null for them and their series must not go through
    // addOnAxes.
    if (!pie) {
        if (points) {
            across = new QValueAxis(chart);
        } else {
            auto* rowsAxis = new QBarCategoryAxis(chart);
            rowsAxis->append(categories);
            across = rowsAxis;
        }
        values = new QValueAxis(chart);
        // Horizontal bars swap the sides: the rows go up the left edge and the values along the
        // bottom.
        chart->addAxis(across, horizontal ? Qt::AlignLeft : Qt::AlignBottom);
        chart->addAxis(values, horizontal ? Qt::AlignBottom : Qt::AlignLeft);
        // Bars stand on zero; lines and areas span their values.
        const bool fromZero = !points && (content.type < 2 || content.type > 7);
        // A last column without a partner is not drawn and must not stretch the x axis: of 5
        // columns, 4 count.
        const int pairedColumns = points ? shownColumns / 2 * 2 : shownColumns;
        const auto [low, high] = valueRange(content, rows, pairedColumns, points ? 1 : 0, fromZero);
        values->setRange(low, high);
        values->applyNiceNumbers();
        // True only for points, whose x axis is numeric; the axis of row labels takes its range
        // from its categories.
        if (auto* xValues = qobject_cast<QValueAxis*>(across)) {
            const auto [left, right] = valueRange(content, rows, pairedColumns, 0, false);
            xValues->setRange(left, right);
            xValues->applyNiceNumbers();
        }
    }
    // A series can be attached to an axis only once it belongs to the chart, so it is added first.
    auto addOnAxes = [&](QAbstractSeries* series) {
        chart->addSeries(series);
        series->attachAxis(across);
        series->attachAxis(values);
    };
    // One set for each column, holding a value for each row. The set's click gives the row from 0,
    // and the column is captured, so both go up by 1.
    auto bars = [&](QAbstractBarSeries* series) {
        for (int c = 0; c < shownColumns; ++c) {
            auto* set = new QBarSet(content.columnLabels[c]);
            for (int r = 0; r < rows; ++r)
                *set << data[std::size_t(r)][std::size_t(c)];
            connect(set, &QBarSet::clicked, this, [this, c](int index) { m_selected(c + 1, index + 1); });
            series->append(set);
        }
        return series;
    };
    // One line for each column from firstColumn on, with row r at x = r, where the label axis has
    // its category r.
    auto lines = [&](bool steps, bool area, int firstColumn) {
        for (int c = firstColumn; c < shownColumns; ++c) {
            auto* series = new QLineSeries();
            series->setName(content.columnLabels[c]);
            for (int r = 0; r < rows; ++r) {
                const double v = data[std::size_t(r)][std::size_t(c)];
                // A step changes value halfway between two rows: 2 then 5 is drawn through (0, 2),
                // (0.5, 2), (0.5, 5) and (1, 5).
                if (steps && r > 0)
                    series->append(r - 0.5, data[std::size_t(r - 1)][std::size_t(c)]), series->append(r - 0.5, v);
                series->append(r, v);
            }
            // A click may fall between rows, so x is rounded to the nearest one: 2.3 gives row 2
            // from 0, reported as point 3. The clamp holds it to the rows drawn.
            connect(series, &QLineSeries::clicked, this,
                [this, c, rows](const QPointF& p) { m_selected(c + 1, std::clamp(int(std::lround(p.x())) + 1, 1, rows)); });
            if (area) {
                auto* filled = new QAreaSeries(series);
                // The area is the series the chart knows, so the legend takes its name from there
                // and not from the line that bounds it.
                filled->setName(series->name());
                addOnAxes(filled);
            } else {
                addOnAxes(series);
            }
        }
    };
    switch (content.type) {
    case 2: case 3: lines(false, false, 0); break;
    case 4: case 5: lines(false, true, 0); break;
    case 6: case 7: lines(true, false, 0); break;
    case 8: case 9: {
        // The first column as bars, the others as lines.
        auto* series = new QBarSeries();
        if (columns > 0) {
            auto* set = new QBarSet(content.columnLabels[0]);
            for (int r = 0; r < rows; ++r)
                *set << data[std::size_t(r)][0];
            connect(set, &QBarSet::clicked, this, [this](int index) { m_selected(1, index + 1); });
            series->append(set);
        }
        addOnAxes(series);
        // Starts at the second column; its clicks still report the column's own number, so the
        // first line is series 2.
        lines(false, false, 1);
        break;
    }
    case 10: case 11: addOnAxes(bars(new QHorizontalBarSeries())); break;
    // Only the first column is shown, a slice for each row, so a click reports series 1 and the
    // row as the point. Type 15 differs by its hole.
    case 13: case 14: case 15: {
        auto* pie = new QPieSeries();
        if (content.type == 15)
            pie->setHoleSize(0.35);
        for (int r = 0; r < rows; ++r) {
            QPieSlice* slice = pie->append(content.rowLabels[r], columns > 0 ? data[std::size_t(r)][0] : 0);
            connect(slice, &QPieSlice::clicked, this, [this, r] { m_selected(1, r + 1); });
        }
        chart->addSeries(pie);
        break;
    }
    case 16: {
        // Columns in pairs: x then y.
        for (int c = 0; c + 1 < shownColumns; c += 2) {
            auto* series = new QScatterSeries();
            series->setName(content.columnLabels[c + 1]);
            for (int r = 0; r < rows; ++r)
                series->append(data[std::size_t(r)][std::size_t(c)], data[std::size_t(r)][std::size_t(c + 1)]);
            // The click gives coordinates, not a number, so the point is searched for by its
            // position; of several at the same place the first is reported. Series are counted in
            // pairs: columns 3 and 4 are series 2.
            connect(series, &QScatterSeries::clicked, this, [this, c, series](const QPointF& p) {
                const auto points = series->points();
                const auto at = std::find(points.begin(), points.end(), p);
                m_selected(c / 2 + 1, int(at - points.begin()) + 1);
            });
            addOnAxes(series);
        }
        break;
    }
    default: addOnAxes(bars(new QBarSeries())); break;
    }
    // setChart gives up the former chart without deleting it, so it is deleted here, after the new
    // one has taken its place. On the first draw this is the empty chart the view was made with.
    QChart* old = m_view->chart();
    m_view->setChart(chart);
    delete old;
    m_footnote->setText(content.footnote);
    m_footnote->setFont(content.footnoteFont);
    QPalette palette = m_footnote->palette();
    // The footnote takes the chart's background so that the two look like one surface.
    palette.setBrush(QPalette::Window, chart->backgroundBrush());
    m_footnote->setPalette(palette);
    m_footnote->setVisible(!content.footnote.isEmpty());
}

}

}

// C linkage keeps the name unmangled, as the chart control looks it up by the text in
// ChartViewEntry. A lookup by name checks no types, so the assertion ties the signature to
// ChartViewFunction when the module is compiled.
extern "C" runwindow::ChartView* qaros_create_chart_view(QWidget* parent, std::function<void(int, int)> selected)
{
    static_assert(std::is_same_v<decltype(qaros_create_chart_view), runwindow::ChartViewFunction>);
    return new runwindow::ChartsView(parent, std::move(selected));
}
