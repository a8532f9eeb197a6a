/*
 * Plays whole sessions on the two on-screen keyboards by clicking keys by index, then checks what
 * the caller gets back. A test seeds the shared instance, registers a handler with whenModal, and
 * calls Show, which returns once the handler has pressed OK or cancel. Inside the handler it reads
 * the open window; after Show it reads cod and Chaine. Because the instances are shared between
 * tests, the seeding helpers also plant stale values that an opening has to clear.
 */
#include "keyboards/one_line_keyboard.h"
#include "keyboards/rich_text_keyboard.h"

#include "controls/isbutton.h"
#include "controls/toolbar.h"
#include "dialog_driver.h"
#include "forms/form.h"
#include "richtext/rich_text_box.h"

#include <QComboBox>
#include <QGuiApplication>
#include <QScreen>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QTest>
#include <QTextEdit>

#include <gtest/gtest.h>

#include <fstream>

namespace {

using namespace keyboards;
using common::test::click;
using common::test::shownPixels;
using common::test::whenModal;

// The keys form a control array, found by name and index. The cast is dereferenced unchecked, so
// the index must belong to an existing key.
controls::IsButton& key(forms::Form& window, int index)
{
    return *dynamic_cast<controls::IsButton*>(window.control("isButton1", index));
}

void press(forms::Form& window, std::initializer_list<int> keys)
{
    for (int index : keys)
        click(key(window, index));
}

QLineEdit& entry(forms::Form& window)
{
    return *window.findChild<QLineEdit*>(QStringLiteral("TText1"));
}

// What the user reaches at the middle of a key of the key panel.
QWidget* reachedAt(forms::Form& window, int index)
{
    // childAt gives the topmost visible child at a point, so a key covered by another panel is not
    // what comes back. The key must lie inside Picture3 for mapTo to work.
    controls::IsButton& k = key(window, index);
    QWidget* panel = window.control("Picture3");
    return panel->childAt(k.mapTo(panel, k.rect().center()));
}

Frmrequete2& oneLine(const char* leno)
{
    Frmrequete2& keyboard = Frmrequete2::instance();
    keyboard.leno = base::Text(leno);
    keyboard.cod = 0;
    // Stale on purpose: the handler finds Chaine empty, which shows that opening resets it.
    keyboard.Chaine = base::Text("stale");
    return keyboard;
}

TEST(OneLineKeyboard, KeysTypeAndOkGivesTheLineWithoutItsBlanks)
{
    Frmrequete2& keyboard = oneLine("  ab ");
    QString shown;
    int caret = -1;
    std::string upper, lower;
    QString typed;
    whenModal("Frmrequete2", [&](forms::Form& window) {
        shown = entry(window).text();
        caret = entry(window).cursorPosition();
        EXPECT_EQ(keyboard.cod, 0);
        EXPECT_EQ(keyboard.Chaine, "");
        // MAJ then a: a capital A; é stays é; MAJ again brings lower case back.
        press(window, { 70, 40, 66 });
        upper = key(window, 41).caption().bytes();
        // Key 72 deletes backward, 76 steps left, and 71 deletes forward. The second 70 turns
        // capitals off before the letter.
        press(window, { 70, 40, 18, 75, 81, 72, 76, 76, 71 });
        lower = key(window, 41).caption().bytes();
        typed = entry(window).text();
        shownPixels(window, "one-line-keyboard.png");
        press(window, { 74 });
    });
    keyboard.Show();
    EXPECT_EQ(shown, QStringLiteral("  ab "));
    EXPECT_EQ(caret, 5);
    EXPECT_EQ(upper, "Z");
    EXPECT_EQ(lower, "z");
    // "  ab " + "A\xe9" + "a& @", @ deleted backward, two steps left, the & deleted forward.
    EXPECT_EQ(typed, QString::fromLatin1("  ab A\xE9" "a "));
    EXPECT_EQ(keyboard.cod, 1);
    // Blanks at both ends go, while the one inside stays: "  ab A\xE9" "a " loses two in front and
    // one behind.
    EXPECT_EQ(keyboard.Chaine, "ab A\xE9" "a");
}

TEST(OneLineKeyboard, CancelDropsWhatWasTypedAndTheNextOpeningStartsAfresh)
{
    Frmrequete2& keyboard = oneLine("");
    bool digitsShown = false;
    whenModal("Frmrequete2", [&](forms::Form& window) {
        EXPECT_EQ(entry(window).text(), QString());
        // Leaves capitals on, the digit set open and a letter typed, so the second opening has
        // something to forget.
        press(window, { 70, 73, 42 });
        digitsShown = window.control("Picture4")->isVisible();
        press(window, { 79 });
    });
    keyboard.Show();
    EXPECT_TRUE(digitsShown);
    EXPECT_EQ(keyboard.cod, 0);
    EXPECT_EQ(keyboard.Chaine, "");

    oneLine("");
    std::string caption;
    // Starts at the value that fails, so a handler that did not run cannot pass the test.
    bool digitsAgain = true;
    whenModal("Frmrequete2", [&](forms::Form& window) {
        caption = key(window, 40).caption().bytes();
        digitsAgain = window.control("Picture4")->isVisible();
        press(window, { 74 });
    });
    keyboard.Show();
    EXPECT_EQ(caption, "a");
    EXPECT_FALSE(digitsAgain);
    EXPECT_EQ(keyboard.cod, 1) << "OK on an empty box validates the empty text";
    EXPECT_EQ(keyboard.Chaine, "");
}

TEST(OneLineKeyboard, TheDigitSetCoversTheSymbolsAndRaz)
{
    Frmrequete2& keyboard = oneLine("x");
    bool razBefore = false;
    bool razCovered = true;
    bool razAgain = false;
    QString typed;
    whenModal("Frmrequete2", [&](forms::Form& window) {
        razBefore = reachedAt(window, 80) == &key(window, 80);
        press(window, { 73 });
        razCovered = reachedAt(window, 80) == &key(window, 80);
        EXPECT_EQ(reachedAt(window, 73), &key(window, 73)) << "N stays in reach";
        // The starting "x" plus these three keys gives "x1+%". Key 78 is still in use with the
        // digit set open.
        press(window, { 21, 29, 78 });
        typed = entry(window).text();
        press(window, { 73 });
        razAgain = reachedAt(window, 80) == &key(window, 80);
        // RAZ empties the entry and leaves the keyboard open.
        press(window, { 80 });
        EXPECT_EQ(entry(window).text(), QString());
        press(window, { 74 });
    });
    keyboard.Show();
    EXPECT_TRUE(razBefore);
    EXPECT_FALSE(razCovered) << "the digit set covers RAZ";
    EXPECT_TRUE(razAgain);
    EXPECT_EQ(typed, QStringLiteral("x1+%"));
    EXPECT_EQ(keyboard.Chaine, "");
}

Frmrequete1& richKeyboard(std::string leno, int selt, int mode, const QTemporaryDir& install)
{
    Frmrequete1& keyboard = Frmrequete1::instance();
    keyboard.leno = base::Text(std::move(leno));
    keyboard.selt = selt;
    // cod works both ways: it carries the mode in, 0 for plain and 2 for rich text here, and the
    // outcome back, 1 after OK and 0 after cancel.
    keyboard.cod = static_cast<std::int16_t>(mode);
    keyboard.Chaine = base::Text("stale");
    keyboard.installFolder = install.path().toStdString();
    return keyboard;
}

TEST(RichTextKeyboard, PlainModeRebuildsTheTextAndGivesItTrimmed)
{
    QTemporaryDir install;
    Frmrequete1& keyboard = richKeyboard(" abc", 2, 0, install);
    QString afterSelection;
    bool richShown = true;
    whenModal("Frmrequete1", [&](forms::Form& window) {
        auto* plain = window.findChild<QPlainTextEdit*>();
        richShown = window.control("TText2")->isVisible();
        // The caret starts where selt puts it.
        EXPECT_EQ(plain->textCursor().position(), 2);
        // With the b selected, x goes in before it and the b stays.
        QTextCursor cursor = plain->textCursor();
        cursor.setPosition(2);
        cursor.setPosition(3, QTextCursor::KeepAnchor);
        plain->setTextCursor(cursor);
        press(window, { 61 });
        afterSelection = plain->toPlainText();
        // Caret to the end, a line break, a tab between two letters, then back over the break.
        press(window, { 77, 77, 77, 74, 50, 81, 51, 76, 76, 76, 72, 75, 79 });
    });
    // From " axbc", the rights bring the caret to the end. A break, q, a tab and s follow, then
    // three lefts stop just after the break. Deleting backward joins the lines, and the blank
    // typed there gives " axbc q\ts".
    keyboard.Show();
    EXPECT_FALSE(richShown);
    EXPECT_EQ(afterSelection, QStringLiteral(" axbc"));
    EXPECT_EQ(keyboard.cod, 1);
    // The line break deleted backward went whole; the blank at the start is trimmed away.
    EXPECT_EQ(keyboard.Chaine, "axbc q\ts") << keyboard.Chaine.bytes();
}

TEST(RichTextKeyboard, RichModeTypesInTheFormatAndGivesTheMarkup)
{
    QTemporaryDir install;
    // The list is read from the install folder, so it is written before the keyboard opens. Binary
    // mode keeps the line ends as given. The blank line yields no font, and the comma line yields
    // two without their outer blanks.
    std::ofstream(install.filePath(QStringLiteral("listefonte.txt")).toStdString(), std::ios::binary)
        << "Arial\r\n\r\nVerdana, Courier New \r\nTahoma\r\n";
    richtext::RichTextBox source;
    source.setText("abc");
    Frmrequete1& keyboard = richKeyboard(source.rtf(), 1, 2, install);
    QStringList fonts;
    int sizes = 0;
    QString text;
    whenModal("Frmrequete1", [&](forms::Form& window) {
        auto* box = dynamic_cast<richtext::RichTextBox*>(window.control("TText2"));
        EXPECT_TRUE(box->isVisible());
        EXPECT_FALSE(window.control("TText1", 0)->isVisible());
        auto* fontBox = window.findChild<QComboBox*>(QStringLiteral("Combo12"));
        for (int i = 0; i < fontBox->count(); ++i)
            fonts << fontBox->itemText(i);
        sizes = window.findChild<QComboBox*>(QStringLiteral("Combo13"))->count();
        // Select b with the mouse's keyboard: a selected b is replaced by x.
        box->select(1, 1);
        // Unlike the plain box, the rich one replaces its selection: "abc" becomes "axc".
        press(window, { 61 });
        // Bold on, then two letters typed in bold.
        auto* toolbar = dynamic_cast<controls::Toolbar*>(window.control("Toolbar12"));
        // Bold is switched on with the caret after the x and nothing selected, so it applies to
        // the d and f typed next.
        toolbar->clickButton(1);
        press(window, { 52, 53 });
        text = QString::fromStdString(box->text().bytes());
        shownPixels(window, "rich-text-keyboard.png");
        press(window, { 79 });
    });
    keyboard.Show();
    EXPECT_EQ(fonts, (QStringList { "Arial", "Verdana", "Courier New", "Tahoma" }));
    EXPECT_EQ(sizes, 115);
    EXPECT_EQ(text, QStringLiteral("axdfc"));
    EXPECT_EQ(keyboard.cod, 1);
    richtext::RichTextBox result;
    result.setRtf(keyboard.Chaine.bytes());
    EXPECT_EQ(result.text(), "axdfc");
    // Start 2 and length 2 select the "df" of "axdfc"; the later selection takes the "ax" before
    // it, which must have stayed plain.
    result.select(2, 2);
    EXPECT_EQ(result.selectionStyle(richtext::RichTextBox::Style::Bold), true);
    result.select(0, 2);
    EXPECT_EQ(result.selectionStyle(richtext::RichTextBox::Style::Bold), false);
}

TEST(RichTextKeyboard, CancelReturnsNothingAndTheKeysSpanTheWorkArea)
{
    QTemporaryDir install;
    Frmrequete1& keyboard = richKeyboard("", 0, 2, install);
    QRect window, ok, column10;
    whenModal("Frmrequete1", [&](forms::Form& w) {
        window = w.geometry();
        // Geometry is relative to the parent. At 15 twips to the pixel, the key panel's 240 twips
        // are the 16 pixels added to the column's left edge in the check below.
        ok = key(w, 79).geometry();
        column10 = key(w, 73).geometry();
        press(w, { 40, 41 });
        press(w, { 80 });
    });
    keyboard.Show();
    EXPECT_EQ(keyboard.cod, 0);
    EXPECT_EQ(keyboard.Chaine, "");
    EXPECT_EQ(window.size(), QGuiApplication::primaryScreen()->availableGeometry().size());
    // OK stands over column 10, the key panel being 240 twips in.
    EXPECT_NEAR(ok.left(), column10.left() + 16, 1);
    EXPECT_LE(column10.right(), window.width());
}

TEST(RichTextKeyboard, FontListItemsAreSplitAtCommasAndTrimmed)
{
    // A line of blanks gives no item, and neither does a lone comma, whose two halves are both
    // empty.
    EXPECT_EQ(fontListItems("Arial\r\n  \r\nA, B\r\n,\r\nC"), (std::vector<base::Text> { base::Text("Arial"), base::Text("A"), base::Text("B"), base::Text("C") }));
    EXPECT_TRUE(fontListItems("").empty());
}

}
