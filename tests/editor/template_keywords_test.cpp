/*
 * Follows one template from typing to storing to loading, with a keyword renamed in between. The
 * block is typed into the panel, the library window writes it to a .dat file, and a second library
 * window loads it back into the emptied panel. Both windows share the fixture's keyword table,
 * which is how the new name reaches the loaded text.
 */
#include "editor_fixture.h"

#include "dialog_driver.h"
#include "editor/template_library.h"

#include "base/replacing_file.h"
#include "support/accented_names.h"

#include <QListWidget>
#include <QPlainTextEdit>
#include <QTest>

#include <gtest/gtest.h>

namespace editor::test {
namespace {

namespace fs = std::filesystem;

// The row is scrolled into view first, since the click goes to a position in the viewport. A
// missing or doubled row ends only this helper.
void clickRow(QListWidget& list, const QString& text)
{
    const auto found = list.findItems(text, Qt::MatchExactly);
    ASSERT_EQ(found.size(), 1) << text.toStdString();
    list.scrollToItem(found.front());
    QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, list.visualItemRect(found.front()).center());
}

void clickButton(FrmLpa3& library, int index)
{
    auto* button = library.findChild<QWidget*>(QString("Label1_%1").arg(index));
    ASSERT_TRUE(button);
    common::test::click(*button);
}

// Replaces the editor's whole text with what the keys type.
void typeBlock(QPlainTextEdit& box, const std::vector<const char*>& lines)
{
    box.setFocus();
    QTest::keyClick(&box, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(&box, Qt::Key_Delete);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        // Return goes between lines only, so an empty list just clears the box.
        if (i > 0)
            QTest::keyClick(&box, Qt::Key_Return);
        QTest::keyClicks(&box, lines[i]);
    }
}

// A template that opens with a statement keeps that statement by its number, so it loads under
// the name the keyword has when it is loaded.
TEST(TemplateKeywords, AStatementOpeningATemplateComesBackUnderItsRenamedKeyword)
{
    EditorFixture f(std::string("template-keywords/") + qaros::test::accentedFolder);
    f.panel->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(f.panel.get()));
    typeBlock(*f.panel->text1(), { "PAGE(A,400,300)", "TERMINE(B)" });
    {
        FrmLpa3 library(f.install, f.keywords, *f.panel, f.dialogs);
        library.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&library));
        clickRow(*library.groups(), "Generique");
        // The scripted dialogs give this name when storing asks for one.
        f.dialogs.names = { std::string("Fenetre") };
        clickButton(library, 1);
    }
    std::string stored;
    ASSERT_TRUE(base::readWholeFile(f.install / "ressources" / "visual" / "generique" / "Fenetre.dat", stored));
    // The opening PAGE is kept as "#43#", its keyword number, and its name must not appear in the
    // file.
    EXPECT_NE(stored.find("\r\n#43#(A,400,300)"), std::string::npos) << stored;
    EXPECT_EQ(stored.find("PAGE("), std::string::npos) << stored;

    // From here on number 43 reads SEITE, while the stored file stays as it was.
    f.keywords.setName(43, "SEITE");
    // Emptied, so that the text compared below can only come from the template.
    typeBlock(*f.panel->text1(), {});
    FrmLpa3 library(f.install, f.keywords, *f.panel, f.dialogs);
    library.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&library));
    clickRow(*library.groups(), "Generique");
    clickRow(*library.templates(), "Fenetre");
    clickButton(library, 0);
    EXPECT_EQ(library.Res, 1);
    EXPECT_EQ(f.panel->text1()->toPlainText().toStdString(), "SEITE(A,400,300)\nTERMINE(B)");
}

}
}
