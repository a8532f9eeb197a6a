/*
 * Drives grids, trees, image combos, menu toolbars and charts by mouse and key, and checks which
 * procedure runs. Tests build their controls by running statements with scripted operands, act on
 * the Qt widget inside, and read interpreter.calls, where a call appears as "procedure:argument",
 * such as "60:2". Two tests go through the X server's own pointer; their events arrive later, so
 * they wait for the call instead of reading it at once.
 */
#include "page_window.h"

#include "runwindow/chart_control.h"
#include "runwindow/statements/buttons/menu_toolbar_statements.h"
#include "runwindow/statements/drawing/graphique_statement.h"
#include "runwindow/statements/lists/image_combo_statements.h"
#include "runwindow/statements/views/grid_statements.h"
#include "runwindow/statements/views/tree_statements.h"

#include "forms/grid.h"
#include "forms/tree_view.h"
#include "support/x_input.h"

#include <QApplication>
#include <QChart>
#include <QChartView>
#include <QComboBox>
#include <QGuiApplication>
#include <QMenu>
#include <QTableWidget>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QTreeWidget>
#include <gtest/gtest.h>

namespace {

using namespace runwindow;
using runwindow::test::PageWindow;
using runwindow::test::S;

using ControlEvents = PageWindow;

TEST_F(ControlEvents, ADoubleClickOnAGridRunsItsProcedure)
{
    run(execGrid, 'A', { 1.0, 10.0, 10.0, 300.0, 200.0, S("Arial"), 9.0, 1.0, 1.0, 60.0, 2.0 }, Layer::Sheet);
    // The O statements give the grid its size; without them item(0, 0) could be null when the
    // double click looks up its rectangle.
    run(execGrid, 'O', { 1.0, 1.0, 2.0 }, Layer::Sheet);
    run(execGrid, 'O', { 1.0, 0.0, 2.0 }, Layer::Sheet);
    auto* table = window.element(kind::Grid, 1)->findChild<QTableWidget*>();
    ASSERT_TRUE(table);
    QTest::mouseDClick(table->viewport(), Qt::LeftButton, {}, table->visualItemRect(table->item(0, 0)).center());
    EXPECT_EQ(interpreter.calls, (std::vector<std::string> { "60:2" }));
}

TEST_F(ControlEvents, AClickOnATreeRunsTheTreesOrTheSelectedNodesProcedure)
{
    const auto tree = [this](char letter, std::vector<runwindow::test::Operand> operands) {
        run(execTreeView, letter, std::move(operands), Layer::Sheet);
    };
    tree('A', { 1.0, 10.0, 10.0, 200.0, 200.0, 9.0, S(" Arial "), 9.0, 20.0, 3.0 });
    tree('P', { 1.0, S("fruits"), S("Fruits"), 0.0, 30.0, 1.0 });
    tree('Q', { 1.0, S("fruits"), S("pomme"), S("Pomme"), 300.0, 31.0, 2.0 });
    tree('Q', { 1.0, S("fruits"), S("poire"), S("Poire"), 2.0, 32.0, 3.0 });
    auto& view = *dynamic_cast<forms::TreeView*>(window.element(kind::Tree, 1));
    auto* widget = view.findChild<QTreeWidget*>();
    ASSERT_TRUE(widget);
    const auto clickNode = [&](int number) {
        // selectNode() makes the node current first, so that currentItem() gives the item whose
        // rectangle the mouse is then sent to.
        view.selectNode(number);
        QTest::mouseClick(widget->viewport(), Qt::LeftButton, {}, widget->visualItemRect(widget->currentItem()).center());
    };
    clickNode(3);
    EXPECT_EQ(interpreter.calls, (std::vector<std::string> { "20:3" }));
    // Before V the click ran the tree's own 20:3. After it the call is made of the parent key's
    // procedure, 30 from fruits, and the clicked node's own argument, 2 from pomme.
    tree('V', { 1.0, 1.0 });
    clickNode(2);
    EXPECT_EQ(interpreter.calls.back(), "30:2"); // node 2's procedure 31 is that of key 30
}

TEST_F(ControlEvents, PickingAnImageComboItemByKeyRunsItsProcedure)
{
    const auto combo = [this](char letter, std::vector<runwindow::test::Operand> operands) {
        run(execImageCombo, letter, std::move(operands), Layer::Fixed);
    };
    combo('A', { 1.0, 10.0, 20.0, 150.0, S("Arial"), 9.0, 16777215.0, 0.0, 0.0, 40.0, 2.0 });
    combo('B', { 1.0, 3.0, S("  Paris "), S(" p ") });
    combo('B', { 1.0, 0.0, S("Lyon"), S("l") });
    auto* inner = window.element(kind::ImageCombo1, 1)->findChild<QComboBox*>();
    ASSERT_TRUE(inner);
    inner->setFocus();
    QTest::keyClick(inner, Qt::Key_Down);
    QTest::keyClick(inner, Qt::Key_Down);
    // Two Down keys give two calls: moving the choice by key runs the procedure at once, without
    // opening the list or pressing Enter.
    EXPECT_EQ(interpreter.calls, (std::vector<std::string> { "40:2", "40:2" }));
}

// The run window on the screen of an X server, driven through the server's pointer.
struct ControlEventsOnScreen : PageWindow {
    void SetUp() override
    {
        // The platform is tested before the base SetUp() so that nothing is built for a skipped
        // test; the skip also keeps the test body from running.
        if (QGuiApplication::platformName() != "xcb")
            GTEST_SKIP() << "needs an X server";
        PageWindow::SetUp();
        window.activateWindow();
        // The pointer hits whatever the server shows at that place, so the window must be on
        // screen before the first click.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    }

    // A left click of the X server's pointer at a point of a widget.
    static void clickAt(const QWidget& widget, QPoint at)
    {
        EXPECT_TRUE(qaros::test::xdotool(qaros::test::pointerTo(widget, at) + " click 1"));
    }
};

TEST_F(ControlEventsOnScreen, ChoosingAMenuToolbarsEntryRunsTheEntrysProcedureOnEitherLayer)
{
    for (const Layer layer : { Layer::Sheet, Layer::Fixed }) {
        const auto bar = [&](char letter, std::vector<runwindow::test::Operand> operands) {
            run(execMenuToolbar, letter, std::move(operands), layer);
        };
        // Both bars end up in the same window, so the second gets 140 instead of 60 to keep it
        // clear of the first.
        bar('A', { 1.0, 20.0, layer == Layer::Sheet ? 60.0 : 140.0, 300.0, 1.0, 0.0, 0.0, 0.0, 0.0 });
        bar('G', { 1.0, 1.0, 0.0, S("Fichier") });
        bar('L', { 1.0, 1.0, 2.0, S("Ouvrir"), 70.0, 3.0 });
        forms::Control* toolbar = window.element(layer == Layer::Sheet ? kind::LToolb : kind::LLToolb, 1);
        ASSERT_TRUE(toolbar);
        QToolButton* first = nullptr;
        for (QToolButton* tool : toolbar->findChildren<QToolButton*>())
            if (tool->isVisible() && tool->menu())
                first = tool;
        ASSERT_TRUE(first);
        // The call left by the first layer would otherwise end the wait below at once in the
        // second round.
        interpreter.calls.clear();
        // The entries open in a menu whose own event loop runs until an entry is chosen: the
        // entry is clicked from that loop once the menu shows; a menu the click missed is closed.
        bool chosen = false;
        // With a tick every 50 ms the menu is closed on the 61st tick after the click, about 3
        // seconds, which is inside the 5 seconds the test waits for the call.
        int ticksAfterChoice = 0;
        QTimer chooser;
        chooser.setInterval(50);
        QObject::connect(&chooser, &QTimer::timeout, [&] {
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            if (!menu || !menu->isVisible())
                return;
            if (chosen) {
                if (++ticksAfterChoice > 60)
                    menu->close();
                return;
            }
            for (QAction* action : menu->actions())
                if (action->isVisible() && action->text() == "Ouvrir") {
                    // Set before the click, so that later ticks count towards closing the menu and
                    // do not click again.
                    chosen = true;
                    clickAt(*menu, menu->actionGeometry(action).center());
                }
        });
        chooser.start();
        // The arrow beside the button opens its entries.
        clickAt(*first, QPoint(first->width() - 4, first->height() / 2));
        EXPECT_TRUE(QTest::qWaitFor([this] { return !interpreter.calls.empty(); }, 5000));
        chooser.stop();
        EXPECT_TRUE(chosen);
        EXPECT_EQ(interpreter.calls, (std::vector<std::string> { "70:3" }));
    }
}

TEST_F(ControlEventsOnScreen, AClickOnAChartsBarRecordsItsPointAndRunsTheChartsProcedure)
{
    const auto chart = [this](char letter, std::vector<runwindow::test::Operand> operands) {
        runwindow::test::ScriptedIo io(install, letter, std::move(operands));
        execGraphique(io, window);
        EXPECT_TRUE(io.allRead()) << letter;
        return io.results;
    };
    // One column of two rows, the second 50 high, as bars.
    chart('A', { 1.0, 20.0, 20.0, 400.0, 300.0, 0.0, 80.0, 4.0 });
    chart('G', { 1.0, 1.0, 1.0 });
    chart('G', { 1.0, 0.0, 2.0 });
    chart('I', { 1.0, 0.0, 2.0 });
    chart('K', { 1.0, 50.0 });
    auto* control = dynamic_cast<ChartControl*>(window.element(chartKind, 1));
    ASSERT_TRUE(control);
    auto* view = control->findChild<QChartView*>();
    ASSERT_TRUE(view);
    // Until the chart is laid out its plot area is empty, and a value can't be mapped to a place
    // in it.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !control->chart()->plotArea().isEmpty(); }, 5000));
    QTest::qWait(100);
    // Bars count from 0 along the axis, so x = 1 is the second bar, and 25 is half of its height
    // of 50.
    const QPointF middleOfSecondBar = control->chart()->mapToPosition(QPointF(1, 25), control->chart()->series().first());
    interpreter.calls.clear();
    clickAt(*view->viewport(), view->mapFromScene(control->chart()->mapToScene(middleOfSecondBar)));
    EXPECT_TRUE(QTest::qWaitFor([this] { return !interpreter.calls.empty(); }, 5000));
    EXPECT_EQ(interpreter.calls, (std::vector<std::string> { "80:4" }));
    // Q counts from 1: it gives column 1, row 2 for the bar that lay at x = 1 on the chart.
    EXPECT_EQ(chart('Q', { 1.0 }), (std::vector<runwindow::test::Operand> { 1.0, 2.0 }));
}

}
