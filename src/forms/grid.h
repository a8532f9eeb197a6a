#pragma once

// Grid: a grid of text cells whose first FixedRows rows and FixedCols columns are headers, drawn
// in their own colours. Rows, Cols (fixed ones included), the current cell Row, Col and its Text
// and CellPicture, FixedRows, FixedCols, ColWidth(c) and RowHeight(r) in twips, ColAlignment(c)
// (0..9: left, centre, right by top, centre, bottom; 9 general), the colours BackColorFixed,
// ForeColorFixed, BackColorSel, ForeColorSel, GridColor, GridColorFixed, BackColorBkg, and
// BorderStyle; methods Clear (every cell's text and picture) and Refresh. Events: Click when the
// user picks a cell (which becomes the current one), DblClick.
//
// A grid holds at most maxCells cells: counts beyond it are refused.

#include "forms/control.h"

#include "base/grid_file.h"

class QImage;
class QTableWidget;
class QTableWidgetItem;

namespace forms {

class Grid : public Control {
    Q_OBJECT
public:
    static constexpr std::int64_t maxCells = 1'000'000;

    explicit Grid(QWidget* parent = nullptr);

    std::string typeName() const override { return "MSFlexGrid"; }
    Control* createSibling(QWidget* parent) const override { return new Grid(parent); }

    int rows() const;
    int columns() const;
    // False (nothing changed) for a negative count or one beyond maxCells.
    bool setRows(int rows);
    bool setColumns(int columns);
    base::Text cellText(int row, int column) const;
    void setCellText(int row, int column, base::TextView text);
    int row() const { return m_row; }
    int column() const { return m_column; }
    void setCurrentCell(int row, int column);
    // The current cell's picture; a null picture removes it.
    void setCellPicture(const QImage& picture);
    void clear();

    // Every cell's text, row by row.
    base::GridCells cells() const;
    // Takes the counts, then the texts of the cells given (the others keep theirs); false, and
    // nothing changed, when the grid cannot take the counts.
    bool setCells(const base::GridCells& cells);

    Value indexedProperty(std::string_view name, int index) const override;
    bool setIndexedProperty(std::string_view name, int index, const Value& value) override;
    bool call(std::string_view method, std::vector<Value>& args, Value& result) override;

protected:
    bool getOwnProperty(std::string_view name, Value& out) const override;
    bool setOwnProperty(std::string_view name, const Value& value) override;
    std::vector<std::string_view> ownPropertyNames() const override;

private:
    QTableWidgetItem* item(int row, int column) const;
    QTableWidgetItem* ensureItem(int row, int column);
    bool fixedCell(int row, int column) const;
    void styleItem(QTableWidgetItem* item, int row, int column) const;
    void restyle();
    void applyAlignment(int column);

    QTableWidget* m_table;
    int m_row = 0;
    int m_column = 0;
    int m_fixedRows = 1;
    int m_fixedColumns = 1;
    int m_borderStyle = 1;
    gfx::Rgb m_backFixed = gfx::systemColorValue(gfx::ButtonFace);
    gfx::Rgb m_foreFixed = gfx::systemColorValue(gfx::ButtonText);
    gfx::Rgb m_backSelected = gfx::systemColorValue(gfx::Highlight);
    gfx::Rgb m_foreSelected = gfx::systemColorValue(gfx::HighlightText);
    gfx::Rgb m_gridColour = 0xC0C0C0;
    gfx::Rgb m_gridColourFixed = 0;
    gfx::Rgb m_backBackground = 0x808080;
    std::vector<int> m_alignments;
};

}
