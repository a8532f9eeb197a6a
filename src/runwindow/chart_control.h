#pragma once

// A business chart on the sheet: a grid of rows x columns of numbers, each column a series and
// each row a category, with row and column labels, a current point (Row, Column, Data), a chart
// type 0..16, a title, a footnote and a legend, each with its font. The chart is drawn again
// on Refresh. A click on a point raises PointSelected(series, point).
//
// Types: 0/1 bars, 2/3 lines, 4/5 areas, 6/7 steps, 8/9 bars and a line, 10/11 horizontal bars,
// 12 bars, 13/14 pie, 15 doughnut, 16 points (x, y). The three-dimensional kinds (the even
// numbers below 10, 10, 12, 13 and 15) are drawn as their flat twins. Of a larger grid the
// first 1000 rows and 100 columns are drawn.

#include "forms/control.h"

#include <QFont>

#include <string>
#include <vector>

class QChart;

namespace runwindow {

class ChartView;

// Drawn by the chart module, loaded with the first chart.
class ChartControl : public forms::Control {
    Q_OBJECT
public:
    explicit ChartControl(QWidget* parent = nullptr);

    std::string typeName() const override { return "Chart"; }
    forms::Control* createSibling(QWidget* parent) const override { return new ChartControl(parent); }
    bool call(std::string_view method, std::vector<forms::Value>& args, forms::Value& result) override;

    // Every setting back to its default: 5 rows, 4 columns of 0, type 1, no legend, no texts.
    void toDefaults();
    // Draws the chart again from the grid.
    void refresh();

    QFont titleFont;
    QFont footnoteFont;
    QFont legendFont;

    QChart* chart() const;
    int rowCount() const { return int(m_data.size()); }
    int columnCount() const { return m_columns; }

protected:
    bool getOwnProperty(std::string_view name, forms::Value& out) const override;
    bool setOwnProperty(std::string_view name, const forms::Value& value) override;
    std::vector<std::string_view> ownPropertyNames() const override;

private:
    void resizeGrid(int rows, int columns);
    void selected(int series, int point);

    ChartView* m_view;
    std::vector<std::vector<double>> m_data;
    std::vector<base::Text> m_rowLabels;
    std::vector<base::Text> m_columnLabels;
    int m_columns = 0;
    int m_row = 1;
    int m_column = 1;
    int m_type = 1;
    bool m_showLegend = false;
    base::Text m_title;
    base::Text m_footnote;
};

}
