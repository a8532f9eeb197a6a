// The HTML editors of the sheet pass the keyboard focus on, and a click in one while nothing has
// the focus gives it to the window.

#include "window_program.h"

#include "runwindow/statements/web/web_controls.h"

#include "forms/text_box.h"

#include <QApplication>
#include <QMouseEvent>
#include <QTest>

namespace {

using namespace runwindow;

using HtmlEditorFocus = test::WindowProgram;

TEST_F(HtmlEditorFocus, AnEditorThatGetsTheFocusPassesItOn)
{
    ASSERT_TRUE(start({}));
    auto* editor = window->add<HtmlEditorControl>("EditeurEssai", -1, window->sheet());
    auto* box = window->add<forms::TextBox>("TexteEssai", -1, window->sheet());
    ASSERT_TRUE(editor && box);
    editor->setFocusPolicy(Qt::StrongFocus);
    editor->setGeometry(10, 10, 100, 50);
    box->setGeometry(10, 80, 100, 20);
    editor->show();
    box->show();
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    editor->setFocus();
    ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::focusWidget() && QApplication::focusWidget() != editor; }));
    EXPECT_FALSE(editor->isAncestorOf(QApplication::focusWidget()));

    // A press in the editor while no control has the focus: the window takes it.
    QApplication::focusWidget()->clearFocus();
    ASSERT_EQ(QApplication::focusWidget(), nullptr);
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(5, 5), editor->mapToGlobal(QPointF(5, 5)), Qt::LeftButton,
        Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(editor, &press);
    EXPECT_TRUE(QTest::qWaitFor([&] { return QApplication::focusWidget() != nullptr; }));
    EXPECT_FALSE(editor->isAncestorOf(QApplication::focusWidget()) || QApplication::focusWidget() == editor);
}

}
