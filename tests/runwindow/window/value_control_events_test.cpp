// The value controls' events, routed by the run window to the element's procedure: a scroll bar
// moved, an up-down stepped, a day clicked on a calendar and a click on a date picker.

#include "window_program.h"

#include "runwindow/control_kind.h"
#include "runwindow/statements/values/date_statements.h"

#include "forms/control.h"
#include "forms/date_controls.h"

#include <QApplication>
#include <QCalendarWidget>
#include <QDateEdit>
#include <QScrollBar>
#include <QSpinBox>
#include <QTest>

#include <gtest/gtest.h>

namespace {

using namespace runwindow;

struct ValueControlEvents : test::WindowProgram {
    std::string g(const char* name) { return run.global(name); }
};

TEST_F(ValueControlEvents, AScrollBarMovedByTheUserRunsItsProcedure)
{
    ASSERT_TRUE(start({ "SCROLLH(A,1,10,20,200,16,20,7)", "SCROLLH(K,1,0,100,1)" }));
    forms::Control* bar = window->element(kind::HScroll1, 1);
    ASSERT_NE(bar, nullptr);
    // Moving the inner Qt bar stands in for the user's drag. Qt signals only a changed value, so
    // 60 has to differ from the current one, and it lies within the 0 to 100 set by K.
    bar->findChild<QScrollBar*>()->setValue(60);
    EXPECT_EQ(g("c"), "1");
    EXPECT_EQ(g("n"), "7");
    EXPECT_EQ(bar->property("Value").toNumber(), 60);
}

TEST_F(ValueControlEvents, AnUpDownSteppedByTheUserRunsItsProcedure)
{
    // K names the bounds as 10 and 0, and M then sets 5 and 12, the latter beyond them. The count
    // of 1 below shows that neither M ran the procedure, only the step did.
    ASSERT_TRUE(start({ "BOUTONH(A,1,10,20,60,20,20,4)", "BOUTONH(K,1,10,0)", "BOUTONH(M,1,5)", "BOUTONH(M,1,12)" }));
    forms::Control* updown = window->element(kind::BBvertivcal, 1);
    ASSERT_NE(updown, nullptr);
    updown->findChild<QSpinBox*>()->stepDown();
    EXPECT_EQ(g("c"), "1");
    EXPECT_EQ(g("n"), "4");
}

TEST_F(ValueControlEvents, ADayClickedOnACalendarRunsItsProcedure)
{
    ASSERT_TRUE(start({ "CALENDRIER(A,10,20,1,0,Arial,9,20,3)" }));
    // The cast is to a reference, so a control of another type throws std::bad_cast instead of
    // giving null.
    auto& calendar = dynamic_cast<forms::MonthView&>(dateControl(*window, DateKind::Calendar, Layer::Sheet));
    // Emitting the signal does not select the day in the Qt widget, so the date checked below must
    // have been stored by the handler.
    Q_EMIT calendar.calendar()->clicked(QDate(2024, 3, 9));
    EXPECT_EQ(g("c"), "1");
    EXPECT_EQ(g("n"), "3");
    EXPECT_EQ(calendar.date(), QDate(2024, 3, 9));
}

TEST_F(ValueControlEvents, AClickOnThePickerRunsItsProcedure)
{
    ASSERT_TRUE(start({ "DATE(A,10,250,150,24,Arial,9,20,6)" }));
    auto& picker = dateControl(*window, DateKind::Picker, Layer::Sheet);
    QDateEdit* field = picker.findChild<QDateEdit*>();
    ASSERT_NE(field, nullptr);
    QTest::mouseClick(field, Qt::LeftButton, {}, QPoint(field->width() - 4, field->height() / 2));
    // The click may open a popup. Closing one can uncover another, so the active one is asked for
    // again each turn.
    for (QWidget* popup = QApplication::activePopupWidget(); popup; popup = QApplication::activePopupWidget())
        popup->close();
    EXPECT_EQ(g("c"), "1");
    EXPECT_EQ(g("n"), "6");
}

}
