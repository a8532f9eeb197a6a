// A program's lists, grids and text boxes in its run window: what the user does with them runs
// the procedures their statements bound, once each, with the control's state already changed.

#include "window_program.h"

#include "runwindow/control_kind.h"

#include "forms/control.h"
#include "richtext/rich_text_box.h"

#include "support/list_rows.h"

#include <QApplication>
#include <QComboBox>
#include <QListView>
#include <QStyle>
#include <QStyleOptionViewItem>
#include <QTableWidget>
#include <QTest>
#include <QTextEdit>
#include <gtest/gtest.h>

#include <string>

namespace {

using namespace runwindow;

using ControlProcedures = test::WindowProgram;

TEST_F(ControlProcedures, ChoicesInListsAndGridsRunTheirProcedures)
{
    ASSERT_TRUE(start({ "FCOMBO(A,2,200,10,150,Arial,9,16777215,0,20,2)", "FCOMBO(B,2,Rouge)", "FCOMBO(B,2,Vert)",
        "LISTE(A,1,10,50,150,80,Arial,9,1,16777215,0,20,3)", "LISTE(B,1,Un)", "LISTE(B,1,Deux)",
        "LSTCASE(A,1,10,140,150,80,Arial,9,1,16777215,0)", "LSTCASE(B,1,Lait)", "LSTCASE(W,1,20,5)",
        "GRILLE(A,1,10,300,300,120,Arial,9,1,1,20,8)", "GRILLE(O,1,1,4)", "GRILLE(O,1,0,3)" }));
    window->element(kind::FComb, 2)->findChild<QComboBox*>()->setCurrentIndex(1);
    EXPECT_EQ(run.global("n"), "2");
    auto* checks = listViewOf(*window->element(kind::XList, 1));
    QTest::mouseClick(checks->viewport(), Qt::LeftButton, {}, rowCenter(*checks, 0));
    EXPECT_EQ(run.global("n"), "5");
    auto* list = listViewOf(*window->element(kind::List, 1));
    // A double click: the first press picks the item.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, rowCenter(*list, 1));
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, rowCenter(*list, 1));
    EXPECT_EQ(run.global("n"), "3");
    auto* table = window->element(kind::Grid, 1)->findChild<QTableWidget*>();
    QTest::mouseDClick(table->viewport(), Qt::LeftButton, {}, table->visualItemRect(table->item(0, 0)).center());
    EXPECT_EQ(run.global("n"), "8");
    EXPECT_EQ(run.global("c"), "4");
}

// Where the user clicks to tick an item of a check-box list.
QPoint tickBoxOf(QListView* list, int row)
{
    QStyleOptionViewItem option;
    option.initFrom(list->viewport());
    option.rect = rowRect(*list, row);
    option.features |= QStyleOptionViewItem::HasCheckIndicator;
    return list->style()->subElementRect(QStyle::SE_ItemViewItemCheckIndicator, &option, list).center();
}

TEST_F(ControlProcedures, TickingABoxMakesItsItemCurrentBeforeTheProcedureRuns)
{
    ASSERT_TRUE(start({ "LSTCASE(A,1,10,10,150,80,Arial,9,1,16777215,0)", "LSTCASE(B,1,Lait)", "LSTCASE(B,1,Sucre)",
                          "LSTCASE(B,1,Sel)", "LSTCASE(W,1,30,5)" },
        { "c=c+1", "LSTCASE(G,1,rang,texte$)", "LSTCASE(T,1,rang,coche)" }));
    auto* checks = listViewOf(*window->element(kind::XList, 1));
    const struct {
        int row;
        const char* text;
        const char* ticked;
    } ticks[] = { { 1, "Sucre", "1" }, { 2, "Sel", "1" }, { 2, "Sel", "0" }, { 0, "Lait", "1" } };
    // A list that takes the focus may have made its first item current and run the procedure once.
    QApplication::processEvents();
    int runs = std::stoi(run.global("c"));
    for (const auto& tick : ticks) {
        QTest::mouseClick(checks->viewport(), Qt::LeftButton, {}, tickBoxOf(checks, tick.row));
        EXPECT_EQ(run.global("c"), std::to_string(++runs)) << tick.text;
        EXPECT_EQ(run.global("rang"), std::to_string(tick.row)) << tick.text;
        EXPECT_EQ(run.global("texte$"), tick.text);
        EXPECT_EQ(run.global("coche"), tick.ticked) << tick.text;
    }
}

TEST_F(ControlProcedures, AClickInARichTextBoxRunsItsProcedure)
{
    ASSERT_TRUE(start({ "EDITEUR(A,1,0,0,300,200,Arial,10,1,16777215,20,7)" }));
    auto* box = qobject_cast<richtext::RichTextBox*>(window->element(kind::TextBox, 1));
    ASSERT_TRUE(box);
    QTest::mouseClick(box->editor()->viewport(), Qt::LeftButton);
    EXPECT_EQ(run.global("n"), "7");
}

}
