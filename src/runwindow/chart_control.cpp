/*
 * Keeps a chart's grid, labels and settings, which are read and written through named properties,
 * and passes them to a view that does the drawing. Setting a property only stores it; the picture
 * changes when refresh hands the whole state to the view. Cells and labels are reached through a
 * current row and column, counted from 1, which are kept inside the grid so that they can index it
 * unchecked. Clicks travel the other way, from the view through a callback to an event of the
 * control.
 */
#include "runwindow/chart_control.h"

#include "base/module_entry.h"
#include "forms/property_bag.h"
#include "runwindow/chart_view.h"

#include <QLabel>
#include <QVBoxLayout>

#include <algorithm>

namespace runwindow {

namespace {

// Without the chart module: a view that says so and draws nothing.
class UnavailableChartView final : public ChartView {
public:
    // The callback for clicks is not taken, as there is nothing to click. The label wraps so that
    // the message fits a narrow chart.
    explicit UnavailableChartView(QWidget* parent)
        : ChartView(parent)
    {
        auto* message = new QLabel(QStringLiteral("Les graphiques ne peuvent pas s'afficher : le module des graphiques manque."), this);
        message->setWordWrap(true);
        message->setAlignment(Qt::AlignCenter);
        (new QVBoxLayout(this))->addWidget(message);
    }

    void draw(const ChartContent&) override { }
    QChart* chart() const override { return nullptr; }
};

// The entry is looked up once and the outcome kept, a failure included: if the module is not found
// for the first chart, later charts get the message view too.
ChartView* makeChartView(QWidget* parent, std::function<void(int, int)> selected)
{
    // Loaded with the first chart: a program without one never loads Qt Charts.
    static auto* const create = base::moduleFunction<ChartViewFunction>(ChartModule, ChartViewEntry);
    if (create)
        return create(parent, std::move(selected));
    return new UnavailableChartView(parent);
}

// Count must not exceed the number of texts; refresh passes the smaller of the grid's size and the
// drawing limit.
QStringList labels(const std::vector<base::Text>& texts, int count)
{
    QStringList list;
    for (int i = 0; i < count; ++i)
        list << qttext::toQString(texts[std::size_t(i)]);
    return list;
}

// Of a larger grid, the first rows and columns are drawn.
constexpr int maxDrawnRows = 1000;
// The chart module has the same two limits and reads one label for each row and column it draws.
// Raising them there alone would make it read past the end of these label lists.
constexpr int maxDrawnColumns = 100;

}

// The view is made before the grid exists, which is harmless for the callback because it only runs
// on a click. toDefaults then fills the grid and draws the first picture.
ChartControl::ChartControl(QWidget* parent)
    : forms::Control(parent)
    , m_view(makeChartView(this, [this](int series, int point) { selected(series, point); }))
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
    // Emptied first, because resizeGrid keeps existing cells and labels; this way every cell
    // becomes 0 and every label is named anew, R1 to R5 and C1 to C4.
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

// Cells and labels inside both the old and new size are kept, new cells are 0 and new labels are
// numbered. Growing from 5 to 7 rows adds "R6" and "R7"; shrinking drops the rest for good. Both
// sizes must be at least 1.
void ChartControl::resizeGrid(int rows, int columns)
{
    m_data.resize(std::size_t(rows));
    for (auto& row : m_data)
        row.resize(std::size_t(columns), 0.0);
    const int oldRows = int(m_rowLabels.size()), oldColumns = int(m_columnLabels.size());
    m_rowLabels.resize(std::size_t(rows));
    for (int r = oldRows; r < rows; ++r)
        m_rowLabels[std::size_t(r)] = base::Text("R" + std::to_string(r + 1));
    m_columnLabels.resize(std::size_t(columns));
    for (int c = oldColumns; c < columns; ++c)
        m_columnLabels[std::size_t(c)] = base::Text("C" + std::to_string(c + 1));
    m_columns = columns;
    // Keeps the current point in the grid: at row 5, a cut to 3 rows moves it to row 3.
    m_row = std::min(m_row, rows);
    m_column = std::min(m_column, columns);
}

// Series and point are counted from 1, as Row and Column are. The event's last two arguments are
// always 0.
void ChartControl::selected(int series, int point)
{
    raiseEvent("PointSelected", { series, point, 0, 0 });
}

void ChartControl::refresh()
{
    // The values follow the member order of ChartContent. The grid is passed by reference and
    // uncut, so a view may read it only during draw; the labels are copies, cut to the drawing
    // limits.
    m_view->draw({ m_data, labels(m_rowLabels, std::min(rowCount(), maxDrawnRows)),
        labels(m_columnLabels, std::min(m_columns, maxDrawnColumns)), m_columns, m_type, m_showLegend,
        qttext::toQString(m_title), titleFont, legendFont, qttext::toQString(m_footnote), footnoteFont });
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

// The current row and column are always within the grid, so Data and the two labels need no check.
// False means that the name is none of these properties.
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
        // An unsuitable size is ignored, yet the answer is true because the property is known.
        // Row, Column and ChartType treat values out of range in the same way.
        if (n < 1 || n > 65535)
            return true;
        const bool rows = equalsIgnoringCase(name, "RowCount");
        // Only the named dimension changes, the other is passed as it stands. Fractions are cut
        // off: 5.9 gives 5.
        resizeGrid(rows ? int(n) : rowCount(), rows ? m_columns : int(n));
    } else if (equalsIgnoringCase(name, "Row")) {
        if (n >= 1 && n <= rowCount())
            m_row = int(n);
    } else if (equalsIgnoringCase(name, "Column")) {
        if (n >= 1 && n <= m_columns)
            m_column = int(n);
    } else if (equalsIgnoringCase(name, "Data")) {
        // Writes the cell at the current point, so Row and Column have to be set before it.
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

// To be kept in step with the names handled in getOwnProperty and setOwnProperty.
std::vector<std::string_view> ChartControl::ownPropertyNames() const
{
    return { "RowCount", "ColumnCount", "Row", "Column", "Data", "RowLabel", "ColumnLabel", "ChartType", "ShowLegend",
        "TitleText", "FootnoteText" };
}

}
