/*
 * Exercises the documentation editor that the workshop opens with the entry "aide": section
 * headings, formatting, the font list, storing and reloading. The text is stored as rich text in
 * "Doc.rtf", inside the package folder of the chosen program, and read back from there. The tests
 * look at the panel and at the folders on disk, and change the fixture's program name or mode to
 * see when the panel refuses to open.
 */
#include "workshop/documentation_panel.h"

#include "controls/flat_button.h"
#include "dialog_answers.h"
#include "richtext/rich_text_box.h"
#include "workshop_fixture.h"

#include <QComboBox>
#include <QTest>
#include <QTextEdit>

#include <gtest/gtest.h>

namespace {

namespace fs = std::filesystem;
using workshop::test::DialogAnswers;
using workshop::test::readFile;

TEST(Documentation, IsEditedStoredInThePackageFolderAndOpenedAgain)
{
    workshop::test::WorkshopFixture f("documentation_store");
    auto& doc = *f.workshop->documentation();
    f.workshop->chooseEntry("aide");
    ASSERT_EQ(f.workshop->shownPanel(), &doc);
    EXPECT_TRUE(fs::is_directory(f.package())); // created on the way
    EXPECT_EQ(doc.text()->text(), "");

    {
        DialogAnswers answers;
        // The blanks around the name are dropped: the heading becomes "[DOC]Intro :".
        answers.enter("  Intro  ");
        doc.insertSectionHead();
        EXPECT_EQ(answers.questions, std::vector<std::string> { "Titre" });
    }
    // Nothing is selected after the heading is put in, so this text is added behind it.
    doc.text()->replaceSelection(" Un jeu de cartes.");
    doc.text()->select(14, 6);
    doc.pressFormatButton(1); // "Un jeu" in bold
    {
        DialogAnswers answers;
        answers.acknowledge();
        doc.button(7)->raiseEvent("Click");
        EXPECT_EQ(answers.messages, std::vector<std::string> { "Mise a jours effectu\xE9" });
    }
    // The raw file is read too, because the panel alone could show text that never reached the
    // disk.
    const std::string stored = readFile(f.package() / "Doc.rtf");
    EXPECT_TRUE(stored.starts_with("{\\rtf"));
    EXPECT_NE(stored.find("[DOC]Intro :"), std::string::npos);

    // Another entry takes the panel away, so the text checked next is what choosing "aide" again
    // brings up.
    f.workshop->chooseEntry("kiv");
    EXPECT_EQ(f.workshop->shownPanel(), nullptr);
    f.workshop->chooseEntry("aide");
    EXPECT_EQ(doc.text()->text(), "[DOC]Intro : Un jeu de cartes.");
    doc.text()->select(14, 6);
    EXPECT_EQ(doc.text()->selectionStyle(richtext::RichTextBox::Style::Bold), true);
    // The heading must have stayed plain: a style belongs to its stretch of text, not to the whole
    // page.
    doc.text()->select(0, 5);
    EXPECT_EQ(doc.text()->selectionStyle(richtext::RichTextBox::Style::Bold), false);

    // Reload drops what was not stored.
    doc.text()->setText("brouillon");
    doc.reload();
    EXPECT_EQ(doc.text()->text(), "[DOC]Intro : Un jeu de cartes.");
}

TEST(Documentation, ABlankSectionNameInsertsNothing)
{
    workshop::test::WorkshopFixture f("documentation_blank_head");
    f.workshop->chooseEntry("aide");
    auto& doc = *f.workshop->documentation();
    DialogAnswers answers;
    // No acknowledgement is queued, so a message box here would stay open and the test would not
    // end.
    answers.enter("   ");
    doc.insertSectionHead();
    EXPECT_EQ(doc.text()->text(), "");
}

TEST(Documentation, FormattingButtonsToggleByTheWholeSelection)
{
    workshop::test::WorkshopFixture f("documentation_format");
    f.workshop->chooseEntry("aide");
    auto& doc = *f.workshop->documentation();
    using Style = richtext::RichTextBox::Style;
    doc.text()->setText("abcdef");
    doc.text()->select(0, 3);
    doc.pressFormatButton(1);
    doc.text()->select(0, 6); // partly bold
    // With only "abc" of "abcdef" in bold, the first press clears the style everywhere; the next
    // one sets it on all six letters.
    doc.pressFormatButton(1);
    EXPECT_EQ(doc.text()->selectionStyle(Style::Bold), false);
    doc.pressFormatButton(1);
    EXPECT_EQ(doc.text()->selectionStyle(Style::Bold), true);
    doc.pressFormatButton(2);
    EXPECT_EQ(doc.text()->selectionStyle(Style::Italic), true);
}

// A font family chosen in the list reaches the text as the list shows it, accents and all.
TEST(Documentation, TheChosenFontNameIsTheOneTheListShows)
{
    workshop::test::WorkshopFixture f("documentation_font");
    f.workshop->chooseEntry("aide");
    auto& doc = *f.workshop->documentation();
    QComboBox& names = *doc.fontNames();
    names.insertItem(0, QString::fromUtf8("\u00c9l\u00e9gante \u0153uvre"));
    // The second row is made current so that the Up key has a row to move to. The choice is then
    // made from the keyboard, as a user would make it.
    names.setCurrentIndex(1);
    doc.text()->setText("abcdef");
    doc.text()->select(0, 6);
    names.setFocus();
    QTest::keyClick(&names, Qt::Key_Up);
    // The text keeps font names in the single-byte Windows encoding: \xC9 and \xE9 are the
    // accented letters, \x9C the joined "oe".
    EXPECT_EQ(doc.text()->selectionFontName(), "\xC9l\xE9gante \x9Cuvre");
}

TEST(Documentation, WithoutAProgramFileNothingShowsAndNothingIsCreated)
{
    workshop::test::WorkshopFixture f("documentation_no_program");
    f.workshop->chooseEntry("aide");
    // Left in the editor on purpose: a refused choice must clear it, so that one program's text is
    // not shown for another.
    f.workshop->documentation()->text()->setText("autre");
    f.programName = "inconnu";
    f.workshop->chooseEntry("aide");
    EXPECT_EQ(f.workshop->shownPanel(), nullptr);
    EXPECT_EQ(f.workshop->documentation()->text()->text(), "");
    EXPECT_FALSE(fs::exists(f.programs / "inconnu-rla"));
    // In web mode the name's blanks become "_".
    workshop::test::writeFile(f.programs / "mon_site.bin", "p");
    f.web = true;
    f.programName = "Mon site";
    f.workshop->chooseEntry("aide");
    // The capital is dropped as well: "Mon site" finds "mon_site.bin" and gets the folder
    // "mon_site-rla".
    EXPECT_TRUE(fs::is_directory(f.programs / "mon_site-rla"));
}

}
