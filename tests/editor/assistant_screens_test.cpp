// The instruction assistant of the program editor as a person uses it: a shipped statement page
// shown (the picture is kept in the test output), and a call taken from the program text, changed
// in a row and written back.

#include "dialog_driver.h"
#include "editor_fixture.h"

#include "base/text.h"
#include "controls/flat_button.h"
#include "editor/instruction_assistant.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScreen>
#include <QTextBlock>
#include <QTest>

#include <gtest/gtest.h>

namespace {

namespace fs = std::filesystem;
using editor::test::EditorFixture;

// Opens the list, moves to the entry and takes it with Enter, as a person chooses it.
void choose(QComboBox& list, const QString& entry)
{
    const int index = list.findText(entry);
    ASSERT_GE(index, 0) << entry.toStdString();
    list.showPopup();
    QAbstractItemView* view = list.view();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(view->window()));
    view->setCurrentIndex(view->model()->index(index, 0));
    QTest::keyClick(view, Qt::Key_Return);
    QTRY_VERIFY(!view->window()->isVisible());
    ASSERT_EQ(list.currentText(), entry);
}

// The editor's panel shown, with the instruction pages Qaros ships.
void showWithShippedPages(EditorFixture& f)
{
    fs::create_directories(f.install / "ressources");
    fs::copy(fs::path(QAROS_SOURCE_DIR) / "resources/install/ressources/instructions", f.install / "ressources/instructions",
        fs::copy_options::recursive);
    f.panel->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(f.panel.get()));
}

TEST(AssistantScreens, TheButtonStatementsPage)
{
    EditorFixture f("assistant-screen");
    ASSERT_NO_FATAL_FAILURE(showWithShippedPages(f));
    auto& assistant = f.panel->assistant();
    ASSERT_TRUE(assistant.isVisible());
    assistant.listInstructionCategories();
    choose(*assistant.categories(), "Fenetre");
    choose(*assistant.instructions(), "COMMANDE");
    QApplication::processEvents();

    const QString page = assistant.workText()->toPlainText();
    EXPECT_NE(page.indexOf(QString::fromUtf8("A-Créer un bouton")), -1) << page.toStdString();
    EXPECT_NE(page.indexOf(QString::fromUtf8("Place et règle des boutons.")), -1) << page.toStdString();
    EXPECT_NE(page.indexOf("Mode restreint : permise."), -1) << page.toStdString();
    EXPECT_NE(page.indexOf("COMMANDE(A,"), -1) << "the example shows";
    EXPECT_EQ(page.indexOf("Option A"), -1) << "no page of bare operand names";

    QImage shot = f.panel->grab().toImage();
    if (QGuiApplication::platformName() == "xcb")
        shot = f.panel->screen()->grabWindow(0).toImage();
    EXPECT_TRUE(shot.save(QString::fromStdString((qaros::test::outputFolder() / "assistant_button_page.png").string())));
}

// Clicks the program text on the given line, as a person puts the caret there.
void clickLine(QPlainTextEdit& text, int line)
{
    QTextCursor cursor(text.document()->findBlockByNumber(line));
    cursor.movePosition(QTextCursor::EndOfBlock);
    QTest::mouseClick(text.viewport(), Qt::LeftButton, {}, text.cursorRect(cursor).center());
    ASSERT_EQ(text.textCursor().blockNumber(), line);
}

// Replaces a row's value by typing over it.
void typeOver(QLineEdit& row, const QString& value)
{
    common::test::click(row);
    QTest::keyClick(&row, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(&row, value);
}

TEST(AssistantScreens, ACallChangedInARowKeepsTheValuesBeyondTheRows)
{
    EditorFixture f("assistant-long-call");
    ASSERT_NO_FATAL_FAILURE(showWithShippedPages(f));
    auto& assistant = f.panel->assistant();
    assistant.listInstructionCategories();
    auto& text = *f.panel->text1();
    const std::string header = "!\t---\r\n!\tEssai\r\n!\t---\r\n";
    const auto listedLine = [&] { return base::lowerCase(f.panel->blockText().substr(header.size())); };

    // GROUPE A shows the procedure and one value; the values after them stay in the call.
    f.panel->setBlockText(header + "GROUPE(A,20,5,6)");
    clickLine(text, 3);
    common::test::click(*assistant.extractButton());
    ASSERT_EQ(assistant.options()->currentText(), "A");
    EXPECT_EQ(assistant.rowValue(0)->text(), "20");
    EXPECT_EQ(assistant.rowValue(1)->text(), "5");
    EXPECT_TRUE(assistant.rowValue(2)->isHidden());
    typeOver(*assistant.rowValue(1), "7");
    common::test::click(*assistant.applyButton());
    EXPECT_EQ(listedLine(), "groupe(a,20,7,6)");
    // Apply leaves the rows as they are: the same call goes onto another line.
    f.panel->setBlockText(header + "GROUPE(A,30,1)");
    clickLine(text, 3);
    common::test::click(*assistant.applyButton());
    EXPECT_EQ(listedLine(), "groupe(a,20,7,6)");
    EXPECT_TRUE(f.dialogs.questions.empty());

    // Another option builds its own call from its rows alone.
    choose(*assistant.options(), "B");
    typeOver(*assistant.rowValue(0), "9");
    f.dialogs.choices = { true };
    common::test::click(*assistant.applyButton());
    EXPECT_EQ(f.dialogs.questions, std::vector<std::string> { "Remplacer" });
    EXPECT_EQ(listedLine(), "groupe(b,9)");

    // More values than the assistant has rows come back whole.
    std::string longCall = "CHOIX(G,de";
    for (int value = 1; value <= 20; ++value)
        longCall += "," + std::to_string(value);
    longCall += ")";
    f.panel->setBlockText(header + longCall);
    clickLine(text, 3);
    common::test::click(*assistant.extractButton());
    ASSERT_EQ(assistant.instructions()->currentText(), "CHOIX");
    common::test::click(*assistant.applyButton());
    EXPECT_EQ(listedLine(), base::lowerCase(longCall));
    EXPECT_EQ(f.dialogs.messages, std::vector<std::string> {});
}

}
