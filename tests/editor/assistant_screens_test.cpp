// The instruction assistant of the program editor showing a shipped statement page, as a person
// sees it; the picture is kept in the test output.

#include "editor_fixture.h"

#include "editor/instruction_assistant.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QGuiApplication>
#include <QPlainTextEdit>
#include <QScreen>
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

TEST(AssistantScreens, TheButtonStatementsPage)
{
    EditorFixture f("assistant-screen");
    fs::create_directories(f.install / "ressources");
    fs::copy(fs::path(QAROS_SOURCE_DIR) / "resources/install/ressources/instructions", f.install / "ressources/instructions",
        fs::copy_options::recursive);
    f.panel->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(f.panel.get()));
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

}
