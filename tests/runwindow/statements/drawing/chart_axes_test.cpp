// The axes of a chart that a program fills: its series share one scale of values and one axis of
// the rows, named by the row labels, and the lines drawn on the screen stand at their values.

#include "host_program.h"
#include "procedure_lines.h"

#include "runwindow/chart_control.h"
#include "runwindow/statements/drawing/graphique_statement.h"
#include "support/test_output.h"

#include <QBarCategoryAxis>
#include <QChart>
#include <QGuiApplication>
#include <QLineSeries>
#include <QScreen>
#include <QTest>
#include <QValueAxis>

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <vector>

namespace {

using namespace runwindow;
using runwindow::test::procedureLines;

// Chart 1 of four rows, "Jan" to "Avr" (Windows-1252 text), and two series, 10..30 and 5..25.
std::vector<std::string> twoSeriesProgram()
{
    std::vector<std::string> lines { "!\tKIV", "GRAPHIQUE(A,1,0,0,480,360,0,0,0)", "GRAPHIQUE(G,1,0,4)",
        "GRAPHIQUE(G,1,1,2)", "GRAPHIQUE(I,1,1,1)", "GRAPHIQUE(M,1,1,Ventes)", "GRAPHIQUE(I,1,1,2)",
        "GRAPHIQUE(M,1,1,Co\xFBts)" };
    const char* const months[] = { "Jan", "F\xE9v", "Mar", "Avr" };
    const int first[] = { 10, 20, 25, 30 }, second[] = { 5, 15, 25, 20 };
    for (int r = 0; r < 4; ++r) {
        const std::string row = std::to_string(r + 1);
        lines.insert(lines.end(), { "GRAPHIQUE(I,1,0," + row + ")", std::string("GRAPHIQUE(M,1,0,") + months[r] + ")",
            "GRAPHIQUE(I,1,1,1)", "GRAPHIQUE(K,1," + std::to_string(first[r]) + ")", "GRAPHIQUE(I,1,1,2)",
            "GRAPHIQUE(K,1," + std::to_string(second[r]) + ")" });
    }
    lines.push_back("GRAPHIQUE(N,1,3)");
    return { procedureLines(lines) };
}

struct ChartAxes : ::testing::Test {
    test::HostProgram program { qaros::test::installFolderOfThisTest() };
    ChartControl* chart = nullptr;

    void SetUp() override
    {
        ASSERT_TRUE(program.start(twoSeriesProgram()));
        chart = qobject_cast<ChartControl*>(program.host.element(chartKind, 1));
        ASSERT_NE(chart, nullptr);
        ASSERT_NE(chart->chart(), nullptr);
    }

    void drawAs(int type)
    {
        chart->setProperty("ChartType", type);
        chart->refresh();
    }
};

// The leftmost column that holds a pixel of colour, or -1.
int leftmostColumn(const QImage& image, QColor colour)
{
    for (int x = 0; x < image.width(); ++x)
        for (int y = 0; y < image.height(); ++y)
            if (image.pixelColor(x, y) == colour)
                return x;
    return -1;
}

// The middle row of the pixels of colour in the columns from x to x + 3: where a line starting
// at x stands there.
std::optional<int> rowAt(const QImage& image, int x, QColor colour)
{
    std::vector<int> rows;
    for (int column = std::max(x, 0); column <= x + 3 && column < image.width(); ++column)
        for (int y = 0; y < image.height(); ++y)
            if (image.pixelColor(column, y) == colour)
                rows.push_back(y);
    if (rows.empty())
        return std::nullopt;
    return rows[rows.size() / 2];
}

TEST_F(ChartAxes, EveryTypeWithAxesHasOneValueScaleAndTheRowLabels)
{
    const QStringList months { "Jan", QString::fromUtf8("Fév"), "Mar", "Avr" };
    // Bars, lines, areas, steps, bars with a line, horizontal bars.
    for (const int type : { 1, 3, 5, 7, 9, 11 }) {
        drawAs(type);
        const QList<QAbstractAxis*> axes = chart->chart()->axes();
        ASSERT_EQ(axes.size(), 2) << type;
        auto* rows = qobject_cast<QBarCategoryAxis*>(chart->chart()->axes(type == 11 ? Qt::Vertical : Qt::Horizontal).value(0));
        auto* values = qobject_cast<QValueAxis*>(chart->chart()->axes(type == 11 ? Qt::Horizontal : Qt::Vertical).value(0));
        ASSERT_NE(rows, nullptr) << type;
        ASSERT_NE(values, nullptr) << type;
        EXPECT_EQ(rows->categories(), months) << type;
        // One scale holds both series, 5 to 30; bars stand on zero.
        EXPECT_LE(values->min(), type == 3 || type == 5 || type == 7 ? 5 : 0) << type;
        EXPECT_GE(values->max(), 30) << type;
        for (QAbstractSeries* series : chart->chart()->series())
            EXPECT_EQ(series->attachedAxes().size(), 2) << type;
    }
    // Points in (x, y) pairs: the x values on one value axis.
    drawAs(16);
    ASSERT_EQ(chart->chart()->axes().size(), 2);
    EXPECT_NE(qobject_cast<QValueAxis*>(chart->chart()->axes(Qt::Horizontal).value(0)), nullptr);
}

TEST_F(ChartAxes, TheSecondLineStartsBelowTheFirstOnTheScreen)
{
    if (QGuiApplication::platformName() != "xcb")
        GTEST_SKIP() << "needs an X server";
    QWidget& form = program.host.windowControl();
    form.move(0, 0);
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form, 5000));
    QTest::qWait(200);
    const QList<QAbstractSeries*> series = chart->chart()->series();
    ASSERT_EQ(series.size(), 2);
    const auto* sales = qobject_cast<QLineSeries*>(series[0]);
    const auto* costs = qobject_cast<QLineSeries*>(series[1]);
    ASSERT_NE(sales, nullptr);
    ASSERT_NE(costs, nullptr);
    const QPoint at = chart->mapToGlobal(QPoint(0, 0));
    const QImage shot = QGuiApplication::primaryScreen()
                            ->grabWindow(0, at.x(), at.y(), chart->width(), chart->height())
                            .toImage()
                            .convertToFormat(QImage::Format_RGB32);
    shot.save(QString::fromStdString((qaros::test::outputFolder() / "chart_two_lines.png").string()));
    // Both lines start in the first row's column, each at its own value.
    const int start = std::min(leftmostColumn(shot, sales->color()), leftmostColumn(shot, costs->color()));
    ASSERT_GE(start, 0);
    const std::optional<int> salesStart = rowAt(shot, start, sales->color());
    const std::optional<int> costsStart = rowAt(shot, start, costs->color());
    ASSERT_TRUE(salesStart) << "the first line does not start with the second";
    ASSERT_TRUE(costsStart) << "the second line does not start with the first";
    EXPECT_GT(*costsStart, *salesStart + 10);
}

}
