#include "forms/grid.h"

#include <QHeaderView>
#include <QPixmap>
#include <QTableWidget>

#include <algorithm>

namespace forms {

namespace {

constexpr int defaultRows = 2;
constexpr int defaultColumns = 2;
constexpr int generalAlignment = 9;

Qt::Alignment qtAlignment(int code)
{
    static constexpr Qt::AlignmentFlag horizontal[] = { Qt::AlignLeft, Qt::AlignHCenter, Qt::AlignRight };
    static constexpr Qt::AlignmentFlag vertical[] = { Qt::AlignTop, Qt::AlignVCenter, Qt::AlignBottom };
    if (code < 0 || code > 8)
        return Qt::AlignLeft | Qt::AlignVCenter;
    return horizontal[code / 3] | vertical[code % 3];
}

bool looksNumeric(const QString& text)
{
    bool number = false;
    text.trimmed().toDouble(&number);
    return number;
}

}

Grid::Grid(QWidget* parent)
    : Control(parent)
    , m_table(new QTableWidget(defaultRows, defaultColumns, this))
{
    setBackColor(gfx::systemColorValue(gfx::Window));
    setForeColor(gfx::systemColorValue(gfx::WindowText));
    resize(160, 100);
    setClickOnRelease(false);
    m_table->horizontalHeader()->hide();
    m_table->verticalHeader()->hide();
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_table->setSelectionMode(QAbstractItemView::SingleSelection);
    m_alignments.assign(defaultColumns, generalAlignment);
    setInner(m_table);
    setInnerViewport(m_table->viewport());
    connect(m_table, &QTableWidget::cellClicked, this, [this](int row, int column) {
        m_row = row;
        m_column = column;
        raiseEvent("Click");
    });
    restyle();
}

int Grid::rows() const { return m_table->rowCount(); }
int Grid::columns() const { return m_table->columnCount(); }

bool Grid::setRows(int rows)
{
    if (rows < 0 || static_cast<std::int64_t>(rows) * std::max(columns(), 1) > maxCells)
        return false;
    m_table->setRowCount(rows);
    m_row = std::clamp(m_row, 0, std::max(rows - 1, 0));
    restyle();
    return true;
}

bool Grid::setColumns(int columns)
{
    if (columns < 0 || static_cast<std::int64_t>(columns) * std::max(rows(), 1) > maxCells)
        return false;
    m_table->setColumnCount(columns);
    m_alignments.resize(static_cast<std::size_t>(columns), generalAlignment);
    m_column = std::clamp(m_column, 0, std::max(columns - 1, 0));
    for (int c = 0; c < columns; ++c)
        applyAlignment(c);
    restyle();
    return true;
}

QTableWidgetItem* Grid::item(int row, int column) const
{
    return m_table->item(row, column);
}

QTableWidgetItem* Grid::ensureItem(int row, int column)
{
    if (row < 0 || row >= rows() || column < 0 || column >= columns())
        return nullptr;
    QTableWidgetItem* it = item(row, column);
    if (!it) {
        it = new QTableWidgetItem;
        m_table->setItem(row, column, it);
        styleItem(it, row, column);
    }
    return it;
}

base::Text Grid::cellText(int row, int column) const
{
    const QTableWidgetItem* it = item(row, column);
    return it ? qttext::fromQString(it->text()) : base::Text();
}

void Grid::setCellText(int row, int column, base::TextView text)
{
    if (QTableWidgetItem* it = ensureItem(row, column)) {
        it->setText(qttext::toQString(text));
        if (static_cast<std::size_t>(column) < m_alignments.size() && m_alignments[column] == generalAlignment)
            it->setTextAlignment(looksNumeric(it->text()) ? Qt::AlignRight | Qt::AlignVCenter : Qt::AlignLeft | Qt::AlignVCenter);
    }
}

void Grid::setCurrentCell(int row, int column)
{
    if (row >= 0 && row < rows())
        m_row = row;
    if (column >= 0 && column < columns())
        m_column = column;
}

void Grid::setCellPicture(const QImage& picture)
{
    if (QTableWidgetItem* it = ensureItem(m_row, m_column))
        it->setData(Qt::DecorationRole, picture.isNull() ? QVariant() : QVariant(QPixmap::fromImage(picture)));
}

void Grid::clear()
{
    for (int r = 0; r < rows(); ++r)
        for (int c = 0; c < columns(); ++c)
            if (QTableWidgetItem* it = item(r, c)) {
                it->setText(QString());
                it->setData(Qt::DecorationRole, QVariant());
            }
}

base::GridCells Grid::cells() const
{
    base::GridCells grid { rows(), columns(), {} };
    grid.cells.reserve(static_cast<std::size_t>(grid.rows) * static_cast<std::size_t>(grid.columns));
    for (int r = 0; r < grid.rows; ++r)
        for (int c = 0; c < grid.columns; ++c)
            grid.cells.push_back(cellText(r, c).bytes());
    return grid;
}

bool Grid::setCells(const base::GridCells& grid)
{
    if (grid.rows < 0 || grid.columns < 0 || static_cast<std::int64_t>(grid.rows) * grid.columns > maxCells)
        return false;
    // Shrink first, so that the intermediate grid never holds more than either.
    if (grid.rows < rows()) {
        setRows(grid.rows);
        setColumns(grid.columns);
    } else {
        setColumns(grid.columns);
        setRows(grid.rows);
    }
    std::size_t k = 0;
    for (int r = 0; r < grid.rows && k < grid.cells.size(); ++r)
        for (int c = 0; c < grid.columns && k < grid.cells.size(); ++c, ++k) {
            setCellText(r, c, base::TextView(grid.cells[k]));
            setCurrentCell(r, c);
        }
    return true;
}

bool Grid::fixedCell(int row, int column) const
{
    return row < m_fixedRows || column < m_fixedColumns;
}

void Grid::styleItem(QTableWidgetItem* it, int row, int column) const
{
    if (fixedCell(row, column)) {
        it->setBackground(gfx::toQColor(m_backFixed));
        it->setForeground(gfx::toQColor(m_foreFixed));
    } else {
        it->setData(Qt::BackgroundRole, QVariant());
        it->setData(Qt::ForegroundRole, QVariant());
    }
}

void Grid::restyle()
{
    // Fixed cells get items so that their colours show; the other cells take the palette's.
    for (int r = 0; r < rows(); ++r)
        for (int c = 0; c < columns(); ++c)
            if (QTableWidgetItem* it = item(r, c))
                styleItem(it, r, c);
    for (int r = 0; r < std::min(m_fixedRows, rows()); ++r)
        for (int c = 0; c < columns(); ++c)
            ensureItem(r, c);
    for (int r = 0; r < rows(); ++r)
        for (int c = 0; c < std::min(m_fixedColumns, columns()); ++c)
            ensureItem(r, c);
    QPalette p = m_table->palette();
    p.setColor(QPalette::Highlight, gfx::toQColor(m_backSelected));
    p.setColor(QPalette::HighlightedText, gfx::toQColor(m_foreSelected));
    p.setColor(QPalette::Window, gfx::toQColor(m_backBackground));
    m_table->setPalette(p);
    m_table->setStyleSheet(QStringLiteral("QTableWidget { gridline-color: %1; }").arg(gfx::toQColor(m_gridColour).name()));
    m_table->setFrameShape(m_borderStyle == 1 ? QFrame::StyledPanel : QFrame::NoFrame);
}

void Grid::applyAlignment(int column)
{
    const int code = m_alignments[static_cast<std::size_t>(column)];
    for (int r = 0; r < rows(); ++r)
        if (QTableWidgetItem* it = item(r, column))
            it->setTextAlignment(code == generalAlignment
                    ? (looksNumeric(it->text()) ? Qt::AlignRight | Qt::AlignVCenter : Qt::AlignLeft | Qt::AlignVCenter)
                    : qtAlignment(code));
}

Value Grid::indexedProperty(std::string_view name, int index) const
{
    auto is = [&](const char* n) { return equalsIgnoringCase(name, n); };
    if (is("ColWidth") && index >= 0 && index < columns())
        return m_table->columnWidth(index) * twipsPerPixel;
    if (is("RowHeight") && index >= 0 && index < rows())
        return m_table->rowHeight(index) * twipsPerPixel;
    if (is("ColAlignment") && index >= 0 && index < columns())
        return m_alignments[static_cast<std::size_t>(index)];
    return {};
}

bool Grid::setIndexedProperty(std::string_view name, int index, const Value& value)
{
    auto is = [&](const char* n) { return equalsIgnoringCase(name, n); };
    const int twips = value.toInt();
    if (is("ColWidth") && index >= 0 && index < columns() && twips >= 0) {
        m_table->setColumnWidth(index, twips / twipsPerPixel);
        return true;
    }
    if (is("RowHeight") && index >= 0 && index < rows() && twips >= 0) {
        m_table->setRowHeight(index, twips / twipsPerPixel);
        return true;
    }
    if (is("ColAlignment") && index >= 0 && index < columns() && value.toInt() >= 0 && value.toInt() <= generalAlignment) {
        m_alignments[static_cast<std::size_t>(index)] = value.toInt();
        applyAlignment(index);
        return true;
    }
    return false;
}

bool Grid::call(std::string_view method, std::vector<Value>& args, Value& result)
{
    if (equalsIgnoringCase(method, "Clear")) {
        clear();
        return true;
    }
    return Control::call(method, args, result);
}

bool Grid::getOwnProperty(std::string_view name, Value& out) const
{
    auto is = [&](const char* n) { return equalsIgnoringCase(name, n); };
    if (is("Rows")) out = rows();
    else if (is("Cols")) out = columns();
    else if (is("Row")) out = m_row;
    else if (is("Col")) out = m_column;
    else if (is("Text")) out = cellText(m_row, m_column);
    else if (is("FixedRows")) out = m_fixedRows;
    else if (is("FixedCols")) out = m_fixedColumns;
    else if (is("BackColorFixed")) out = static_cast<double>(m_backFixed);
    else if (is("ForeColorFixed")) out = static_cast<double>(m_foreFixed);
    else if (is("BackColorSel")) out = static_cast<double>(m_backSelected);
    else if (is("ForeColorSel")) out = static_cast<double>(m_foreSelected);
    else if (is("GridColor")) out = static_cast<double>(m_gridColour);
    else if (is("GridColorFixed")) out = static_cast<double>(m_gridColourFixed);
    else if (is("BackColorBkg")) out = static_cast<double>(m_backBackground);
    else if (is("BorderStyle")) out = m_borderStyle;
    else if (is("CellPicture")) {
        const QTableWidgetItem* it = item(m_row, m_column);
        out = it && it->data(Qt::DecorationRole).isValid();
    } else return false;
    return true;
}

bool Grid::setOwnProperty(std::string_view name, const Value& v)
{
    auto is = [&](const char* n) { return equalsIgnoringCase(name, n); };
    auto colour = [&](gfx::Rgb& target) {
        target = static_cast<gfx::Rgb>(v.toNumber());
        restyle();
    };
    if (is("Rows")) {
        if (!setRows(v.toInt()))
            reportError("Invalid Row value");
    } else if (is("Cols")) {
        if (!setColumns(v.toInt()))
            reportError("Invalid Col value");
    } else if (is("Row")) {
        if (v.toInt() < 0 || v.toInt() >= rows())
            reportError("Subscript out of range");
        else
            m_row = v.toInt();
    } else if (is("Col")) {
        if (v.toInt() < 0 || v.toInt() >= columns())
            reportError("Subscript out of range");
        else
            m_column = v.toInt();
    } else if (is("Text")) setCellText(m_row, m_column, v.toText());
    else if (is("FixedRows")) { m_fixedRows = std::clamp(v.toInt(), 0, std::max(rows() - 1, 0)); restyle(); }
    else if (is("FixedCols")) { m_fixedColumns = std::clamp(v.toInt(), 0, std::max(columns() - 1, 0)); restyle(); }
    else if (is("BackColorFixed")) colour(m_backFixed);
    else if (is("ForeColorFixed")) colour(m_foreFixed);
    else if (is("BackColorSel")) colour(m_backSelected);
    else if (is("ForeColorSel")) colour(m_foreSelected);
    else if (is("GridColor")) colour(m_gridColour);
    else if (is("GridColorFixed")) colour(m_gridColourFixed);
    else if (is("BackColorBkg")) colour(m_backBackground);
    else if (is("BorderStyle")) { m_borderStyle = std::clamp(v.toInt(), 0, 1); restyle(); }
    else return false;
    return true;
}

std::vector<std::string_view> Grid::ownPropertyNames() const
{
    return { "Cols", "Rows", "FixedRows", "FixedCols", "BackColorFixed", "ForeColorFixed", "BackColorSel", "ForeColorSel",
        "GridColor", "GridColorFixed", "BackColorBkg", "BorderStyle" };
}

}
