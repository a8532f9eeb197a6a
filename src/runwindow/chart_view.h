#pragma once

// The drawing of a chart control. Its views come from the chart module
// (libchart_view.so), which alone links Qt Charts and is loaded when the first
// chart is made.

#include <QFont>
#include <QStringList>
#include <QWidget>

#include <functional>
#include <vector>

class QChart;

namespace runwindow {

// What a chart shows: a grid of rows x columns, each column a series and each row a category.
struct ChartContent {
    const std::vector<std::vector<double>>& data;
    QStringList rowLabels;
    QStringList columnLabels;
    int columns = 0;
    int type = 1;
    bool showLegend = false;
    QString title;
    QFont titleFont;
    QFont legendFont;
    // Shown at the chart's foot, under the plot and its axes; none when empty.
    QString footnote;
    QFont footnoteFont;
};

class ChartView : public QWidget {
public:
    using QWidget::QWidget;

    // Draws content afresh.
    virtual void draw(const ChartContent& content) = 0;
    // The chart drawn last; null when the module is missing.
    virtual QChart* chart() const = 0;
};

// The module's entry: a view in parent; a click on a point calls selected with
// the point's series and number, both counted from 1.
inline constexpr const char* ChartModule = "libchart_view.so";
inline constexpr const char* ChartViewEntry = "qaros_create_chart_view";
using ChartViewFunction = ChartView*(QWidget* parent, std::function<void(int series, int point)> selected);

}
