/*
 * Checks that closeOnEscape turns the Escape key into a press of a given close button, so that the
 * steps attached to the button run before the window goes. Tool supplies an active dialog with
 * such a button and a counter; the tests send Escape from different focus places and compare the
 * counter with the window's visibility. The last test does the same with a CommonDialog. They run
 * on the xcb platform only and are skipped elsewhere, as they need a truly active window.
 */
#include "common/escape_closes.h"

#include "common/common_dialog.h"
#include "controls/flat_button.h"

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// A tool window whose close button counts its steps before it closes the window.
struct Tool {
    // The button and the entry are children of window, which deletes them; they must not be
    // deleted here. window is declared first because the two initialisers below take its address.
    QDialog window;
    controls::FlatBtn* close = new controls::FlatBtn(&window);
    QLineEdit* entry = new QLineEdit(&window);
    int steps = 0;

    Tool()
    {
        close->setGeometry(0, 0, 24, 24);
        entry->setGeometry(0, 30, 200, 24);
        // The handler holds this, so a Tool has to stay where it was built. Counting comes before
        // closing: a window that is hidden with steps still at 0 was closed by some other way than
        // the button.
        close->on("Click", [this](forms::Event&) {
            ++steps;
            window.close();
        });
        common::closeOnEscape(window, *close);
        window.resize(240, 80);
        window.show();
        window.activateWindow();
        // EXPECT rather than ASSERT, since a constructor cannot use the fatal form, which returns
        // from the function.
        EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
    }
};

TEST(EscapeCloses, ThroughTheCloseButtonsStepsWhereverTheFocusIs)
{
    if (QGuiApplication::platformName() != "xcb")
        GTEST_SKIP() << "the active window takes keys on a real X server only";
    Tool tool;
    tool.entry->setFocus();
    tool.entry->setText(QString::fromUtf8("Théâtre Été"));
    // The typed text shows that the entry really has the keyboard; it must still be whole after
    // Escape, which is sent to the entry and not to the window.
    QTest::keyClicks(tool.entry, " fin");
    QTest::keyClick(tool.entry, Qt::Key_Escape);
    EXPECT_EQ(tool.steps, 1) << "the dialog's own reject skips the button's steps";
    EXPECT_TRUE(tool.window.isHidden());
    EXPECT_EQ(tool.entry->text().toStdString(), "Théâtre Été fin");
}

TEST(EscapeCloses, NothingWhileTheCloseButtonTakesNoClick)
{
    if (QGuiApplication::platformName() != "xcb")
        GTEST_SKIP() << "the active window takes keys on a real X server only";
    Tool tool;
    tool.close->setButtonEnabled(false);
    QTest::keyClick(&tool.window, Qt::Key_Escape);
    EXPECT_EQ(tool.steps, 0);
    EXPECT_TRUE(tool.window.isVisible());
    // Enabled again before it is hidden, so the second Escape tests the hidden state alone.
    tool.close->setButtonEnabled(true);
    tool.close->hide();
    QTest::keyClick(&tool.window, Qt::Key_Escape);
    EXPECT_EQ(tool.steps, 0) << "a hidden close button is not there to press";
    EXPECT_TRUE(tool.window.isVisible());
}

TEST(EscapeCloses, AnOpenDropDownListClosesAloneAndTheWindowAfterIt)
{
    if (QGuiApplication::platformName() != "xcb")
        GTEST_SKIP() << "the active window takes keys on a real X server only";
    Tool tool;
    auto* list = new QComboBox(&tool.window);
    list->addItems({ QString::fromUtf8("Été"), QString::fromUtf8("Hiver") });
    list->setGeometry(0, 56, 200, 20);
    list->show();
    QTest::mouseClick(list, Qt::LeftButton, {}, list->rect().center());
    // The popup is a window of its own and may appear some time after the click, so its coming and
    // going are both waited for, up to three seconds each.
    ASSERT_TRUE(QTest::qWaitFor([] { return QApplication::activePopupWidget() != nullptr; }, 3000)) << "the list opens";
    QWidget* popup = QApplication::activePopupWidget();
    // The key goes to whatever has the focus inside the popup, or to the popup itself if nothing
    // has.
    QTest::keyClick(popup->focusWidget() ? popup->focusWidget() : popup, Qt::Key_Escape);
    EXPECT_TRUE(QTest::qWaitFor([] { return QApplication::activePopupWidget() == nullptr; }, 3000)) << "the list stays open";
    EXPECT_EQ(tool.steps, 0) << "the close button was pressed";
    EXPECT_TRUE(tool.window.isVisible());
    // Escape leaves the list without choosing, so the first item is still current.
    EXPECT_EQ(list->currentText(), QString::fromUtf8("Été"));

    QTest::keyClick(list, Qt::Key_Escape);
    EXPECT_EQ(tool.steps, 1) << "once the list is closed, Escape closes the window";
    EXPECT_TRUE(tool.window.isHidden());
}

// A control that keeps Escape for itself, as a box being typed in, and then lets it go.
class KeepsEscape : public QLineEdit {
public:
    using QLineEdit::QLineEdit;

protected:
    bool event(QEvent* event) override
    {
        // Qt sends ShortcutOverride before it tries shortcuts. Accepting it claims the key for
        // this widget, and Escape then arrives as an ordinary key press.
        if (event->type() == QEvent::ShortcutOverride && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
            event->accept();
            return true;
        }
        return QLineEdit::event(event);
    }
    // An ignored press travels on to the parent, so it reaches the QDialog, whose own handling of
    // Escape is to reject and hide.
    void keyPressEvent(QKeyEvent* event) override { event->ignore(); }
};

TEST(EscapeCloses, AnEscapeAControlKeepsNeverClosesTheWindowWithoutItsSteps)
{
    if (QGuiApplication::platformName() != "xcb")
        GTEST_SKIP() << "the active window takes keys on a real X server only";
    Tool tool;
    auto* keeper = new KeepsEscape(&tool.window);
    keeper->setGeometry(0, 56, 200, 20);
    keeper->show();
    keeper->setFocus();
    // The key escapes the shortcut and then reaches the dialog unhandled. Neither the button nor
    // the dialog's own reject may act on it: the count stays at 0 and the window stays open.
    QTest::keyClick(keeper, Qt::Key_Escape);
    EXPECT_EQ(tool.steps, 0);
    EXPECT_TRUE(tool.window.isVisible()) << "the dialog rejected the Escape";
}

TEST(EscapeCloses, ACommonDialogPressesItsCloseButton)
{
    if (QGuiApplication::platformName() != "xcb")
        GTEST_SKIP() << "the active window takes keys on a real X server only";
    common::CommonDialog dialog("Frmoutil Été", 4000, 2000, 3500, 1500);
    controls::FlatBtn* close = dialog.addButton("Fermer", 300, 300, 1200, 360);
    int clicks = 0;
    close->on("Click", [&](forms::Event&) {
        ++clicks;
        // The handler closes through closeDialog; one click together with a hidden dialog shows
        // that Escape took this path.
        dialog.closeDialog();
    });
    common::closeOnEscape(dialog, *close);
    dialog.show();
    dialog.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
    QTest::keyClick(&dialog, Qt::Key_Escape);
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(dialog.isHidden());
}

}
