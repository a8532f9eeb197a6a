/*
 * Exercises the modal prompt by typing into its boxes with simulated keys. The fields of the one
 * shared prompt are filled, a callback is queued with whenModal, and Show or ask then runs the
 * window until that callback validates or closes it. The field cod works both ways: on entry 1
 * asks for the text twice, and on return 1 means validated and 0 means closed. Results are read
 * from cod and Chaine, or from the optional that ask returns.
 */
#include "common/prompt_dialog.h"

#include "common/user_messages.h"
#include "controls/flat_button.h"
#include "dialog_driver.h"
#include "forms/label.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

namespace {

using namespace common;
using common::test::click;
using common::test::shownPixels;
using common::test::whenModal;

// The name must be that of an existing line edit, because the search result is dereferenced at
// once.
QLineEdit& entry(forms::Form& prompt, const char* name)
{
    return *prompt.findChild<QLineEdit*>(QString::fromLatin1(name));
}

// Sends key events instead of setting the text, so the box's own key handling takes part.
// Selecting everything before Delete removes a start text, which would otherwise remain in front
// of the typed one.
void typeInto(QLineEdit& box, const QString& text)
{
    box.setFocus();
    box.selectAll();
    QTest::keyClick(&box, Qt::Key_Delete);
    QTest::keyClicks(&box, text);
}

// Sets each input anew, since the shared instance still holds the values of the previous test.
// Chaine gets "stale" so that a test can tell whether loading the window cleared it.
Frmrequete& prepare(std::string legende, std::string leno, std::string pas, std::int16_t cod)
{
    Frmrequete& prompt = Frmrequete::instance();
    prompt.legende1 = base::Text(std::move(legende));
    prompt.leno = base::Text(std::move(leno));
    prompt.pas = base::Text(std::move(pas));
    prompt.cod = cod;
    prompt.Chaine = base::Text("stale");
    return prompt;
}

TEST(Prompt, SingleEntryIsValidatedWithEnterAndTrimmed)
{
    Frmrequete& prompt = prepare("nom du programme", "", "", 0);
    std::string label;
    bool secondShown = true;
    whenModal("Frmrequete", [&](forms::Form& window) {
        label = static_cast<forms::Label*>(window.control("Label1"))->caption().bytes();
        secondShown = entry(window, "Text2").isVisible();
        // By the time the window is up, loading has already emptied Chaine and left cod at 0, so
        // neither can be mistaken for a result.
        EXPECT_EQ(prompt.cod, 0);
        EXPECT_EQ(prompt.Chaine, "");
        // The outer blanks must go and the inner one must stay: "  mon jeu " becomes "mon jeu".
        typeInto(entry(window, "Text1"), "  mon jeu ");
        QTest::keyClick(&entry(window, "Text1"), Qt::Key_Return);
    });
    prompt.Show();
    EXPECT_EQ(label, "nom du programme"); // shown as given
    EXPECT_FALSE(secondShown);
    EXPECT_EQ(prompt.cod, 1);
    EXPECT_EQ(prompt.Chaine, "mon jeu");
}

TEST(Prompt, EnterOnAnEmptyBoxValidatesTheEmptyText)
{
    Frmrequete& prompt = prepare("?", "", "", 0);
    // Key_Enter is the keypad key and Key_Return the main one; the prompt has to accept both.
    whenModal("Frmrequete", [&](forms::Form& window) { QTest::keyClick(&entry(window, "Text1"), Qt::Key_Enter); });
    prompt.Show();
    EXPECT_EQ(prompt.cod, 1);
    EXPECT_EQ(prompt.Chaine, "");
}

TEST(Prompt, StartTextFillsTheBoxesAndOtherKeysStayWithTheBox)
{
    // The byte E9 has to appear in the box as U+00E9 and come back as the same single byte in
    // Chaine.
    Frmrequete& prompt = prepare("?", "d\xE9part", "", 0);
    QString started;
    QString focusAfterTab;
    whenModal("Frmrequete", [&](forms::Form& window) {
        QLineEdit& text1 = entry(window, "Text1");
        started = text1.text();
        text1.setFocus();
        // Tab must not move the focus to another control.
        QTest::keyClick(&text1, Qt::Key_Tab);
        focusAfterTab = QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString();
        // End puts the cursor behind the start text, so the "!" is appended and replaces nothing.
        QTest::keyClick(&text1, Qt::Key_End);
        QTest::keyClicks(&text1, "!");
        // Escape must neither close the window nor clear the box; otherwise the Return that
        // follows could not yield the full text.
        QTest::keyClick(&text1, Qt::Key_Escape);
        QTest::keyClick(&text1, Qt::Key_Return);
    });
    prompt.Show();
    EXPECT_EQ(started, QStringLiteral("d\u00E9part"));
    EXPECT_EQ(focusAfterTab, "Text1");
    EXPECT_EQ(prompt.Chaine, "d\xE9part!");
}

TEST(Prompt, DoubleEntryMasksBothBoxesAndAcceptsTextsEqualOnceTrimmed)
{
    Frmrequete& prompt = prepare("mot de passe", "", "*", 1);
    // Both start as "x", so finding them empty later proves that they were read from the window.
    QString text1Start = "x", text2Start = "x";
    bool masked = false;
    int text1Width = 0;
    QString shownMask;
    whenModal("Frmrequete", [&](forms::Form& window) {
        QLineEdit& text1 = entry(window, "Text1");
        QLineEdit& text2 = entry(window, "Text2");
        text1Start = text1.text();
        text2Start = text2.text();
        masked = text1.echoMode() == QLineEdit::Password && text2.echoMode() == QLineEdit::Password && text2.isVisible();
        text1Width = text1.width();
        shownMask = text1.styleSheet();
        // The two entries differ as typed, by one trailing and two leading blanks, and match only
        // after trimming.
        typeInto(text1, "secret ");
        typeInto(text2, "  secret");
        QTest::keyClick(&text2, Qt::Key_Return);
    });
    prompt.Show();
    EXPECT_TRUE(masked);
    EXPECT_TRUE(text1Start.isEmpty());
    EXPECT_TRUE(text2Start.isEmpty());
    // At 15 twips to the pixel, 2740 / 15 = 182.67, which rounds to 183.
    EXPECT_EQ(text1Width, 183); // 2740 twips
    // 42 is the character code of "*", the mask passed in pas.
    EXPECT_TRUE(shownMask.contains("42"));
    EXPECT_EQ(prompt.cod, 1);
    EXPECT_EQ(prompt.Chaine, "secret");
}

TEST(Prompt, DoubleEntryDifferingInLetterCaseIsRefusedWithText157)
{
    Frmrequete& prompt = prepare("mot de passe", "", "*", 1);
    std::string refusal;
    bool stayedOpen = false;
    // Starts at a value that is neither outcome, so the 0 expected later must have been read while
    // the prompt was open.
    std::int16_t codWhileOpen = -1;
    whenModal("Frmrequete", [&](forms::Form& window) {
        QLineEdit& text1 = entry(window, "Text1");
        QLineEdit& text2 = entry(window, "Text2");
        typeInto(text1, "Secret");
        typeInto(text2, "secret");
        // This inner callback is queued before the Return key is sent, because the key press
        // itself opens the message box and waits for it.
        whenModal("fmsgbox", [&](forms::Form& box) {
            auto* command1 = static_cast<controls::FlatBtn*>(box.control("Command1"));
            // The refusal text is the caption of the box's button, and clicking that button closes
            // the box.
            refusal = command1->caption().bytes();
            click(*command1);
        });
        QTest::keyClick(&text2, Qt::Key_Return); // returns when the box is closed
        stayedOpen = window.isVisible();
        codWhileOpen = prompt.cod;
        // A refusal leaves the first entry as it was, so retyping the second one is enough to
        // validate.
        EXPECT_EQ(text1.text(), "Secret");
        typeInto(text2, "Secret");
        QTest::keyClick(&text2, Qt::Key_Return);
    });
    prompt.Show();
    EXPECT_EQ(refusal, CapitalizeFirst(languageText(157)).bytes());
    EXPECT_EQ(refusal, "Vous devez entrer deux fois le m\xEAme mot de passe");
    EXPECT_TRUE(stayedOpen);
    EXPECT_EQ(codWhileOpen, 0);
    EXPECT_EQ(prompt.cod, 1);
    EXPECT_EQ(prompt.Chaine, "Secret");
}

TEST(Prompt, DoubleEntryWithAStartTextFillsBothBoxes)
{
    Frmrequete& prompt = prepare("?", "abc", "", 1);
    QString first, second;
    whenModal("Frmrequete", [&](forms::Form& window) {
        first = entry(window, "Text1").text();
        second = entry(window, "Text2").text();
        // Return works without any typing because the start text already makes both boxes equal.
        QTest::keyClick(&entry(window, "Text1"), Qt::Key_Return);
    });
    prompt.Show();
    EXPECT_EQ(first, "abc");
    EXPECT_EQ(second, "abc");
    EXPECT_EQ(prompt.Chaine, "abc");
}

TEST(Prompt, ClosedWithoutValidationKeepsTheLoadValues)
{
    Frmrequete& prompt = prepare("?", "abc", "", 1);
    whenModal("Frmrequete", [&](forms::Form& window) { window.close(); });
    prompt.Show();
    // The prompt went in with cod 1 and Chaine "stale"; closing it leaves the values set at
    // loading, not those.
    EXPECT_EQ(prompt.cod, 0);
    EXPECT_EQ(prompt.Chaine, "");
}

TEST(Prompt, AskShowsCaptionAndStartTextAndGivesTheValidatedText)
{
    // Leaves a caption, start text, mask and double entry behind on the shared prompt. The call to
    // ask must override all four, or the checks for a plain single box fail.
    prepare("stale caption", "stale", "*", 1);
    std::string label;
    QString started;
    bool plain = false;
    whenModal("Frmrequete", [&](forms::Form& window) {
        label = static_cast<forms::Label*>(window.control("Label1"))->caption().bytes();
        started = entry(window, "Text1").text();
        plain = entry(window, "Text1").echoMode() == QLineEdit::Normal && !entry(window, "Text2").isVisible();
        typeInto(entry(window, "Text1"), " resultat ");
        QTest::keyClick(&entry(window, "Text1"), Qt::Key_Return);
    });
    // The literal is split because "b" is a hex digit and would otherwise be read as part of the
    // escape.
    EXPECT_EQ(Frmrequete::ask("nom", "d\xE9" "but"), std::optional<base::Text>(base::Text("resultat")));
    EXPECT_EQ(label, "nom");
    EXPECT_EQ(started, QStringLiteral("d\u00E9but"));
    EXPECT_TRUE(plain);
}

TEST(Prompt, AskMaskedTwiceAsksForTheTextTwiceBehindTheMask)
{
    bool maskedTwice = false;
    whenModal("Frmrequete", [&](forms::Form& window) {
        QLineEdit& text1 = entry(window, "Text1");
        QLineEdit& text2 = entry(window, "Text2");
        maskedTwice = text1.echoMode() == QLineEdit::Password && text2.echoMode() == QLineEdit::Password && text2.isVisible();
        // Only the second box is typed into; the first still holds the start text "secret", so the
        // two agree.
        typeInto(text2, "secret");
        QTest::keyClick(&text2, Qt::Key_Return);
    });
    EXPECT_EQ(Frmrequete::ask("mot de passe", "secret", { .masked = true, .twice = true }), std::optional<base::Text>(base::Text("secret")));
    EXPECT_TRUE(maskedTwice);
}

TEST(Prompt, AskClosedWithoutValidationGivesNothing)
{
    whenModal("Frmrequete", [&](forms::Form& window) { window.close(); });
    // No value means closed, which keeps it apart from an empty text that was validated.
    EXPECT_EQ(Frmrequete::ask("?", "abc"), std::nullopt);
}

TEST(Prompt, RendersRoundedOnItsBackgroundWithTheGreyBorder)
{
    Frmrequete& prompt = prepare("Nom du nouveau dossier", "dossier", "", 0);
    QImage pixels;
    whenModal("Frmrequete", [&](forms::Form& window) {
        pixels = shownPixels(window, "frmrequete.png");
        QTest::keyClick(&entry(window, "Text1"), Qt::Key_Return);
    });
    prompt.Show();
    // 6690 / 15 = 446 and 1995 / 15 = 133 pixels.
    ASSERT_EQ(pixels.size(), QSize(446, 133)); // 6690 x 1995 twips
    const int w = pixels.width(), h = pixels.height();
    for (const QPoint corner : { QPoint(0, 0), QPoint(w - 1, 0), QPoint(0, h - 1), QPoint(w - 1, h - 1) })
        EXPECT_EQ(qAlpha(pixels.pixel(corner)), 0);
    for (const QPoint edge : { QPoint(w / 2, 0), QPoint(0, h / 2), QPoint(w - 1, h / 2), QPoint(w / 2, h - 1) })
        EXPECT_EQ(pixels.pixel(edge), qRgb(0xB0, 0xB0, 0xB0));
    // Column 8 lies between the one-pixel border and the white frame, which begins at 240 / 15 =
    // 16.
    EXPECT_EQ(pixels.pixel(8, h / 2), qRgb(0xED, 0xED, 0xED));
    // The white frame Cadres6 behind the controls, from 240 twips in.
    EXPECT_EQ(pixels.pixel(24, h / 2), qRgb(0xFF, 0xFF, 0xFF));
    EXPECT_EQ(pixels.pixel(w / 2, 42), qRgb(0xFF, 0xFF, 0xFF)); // the prompt's white strip
}

}

namespace {

TEST(Prompt, TheEntryShowsItsEdgeAndHasTheFocusWithoutAClick)
{
    Frmrequete& prompt = prepare("Projet KIV", "", "", 0);
    QImage pixels;
    QRect box;
    QString focused;
    whenModal("Frmrequete", [&](forms::Form& window) {
        pixels = shownPixels(window, "frmrequete-entry.png");
        QLineEdit& text1 = entry(window, "Text1");
        // Mapped to window coordinates, because the picture is of the whole window and not of the
        // box.
        box = QRect(text1.mapTo(&window, QPoint(0, 0)), text1.size());
        // Without a focus widget the name stays empty, so the test fails on the comparison and not
        // on a null pointer.
        focused = QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString();
        // Typed as a person types: into whatever has the focus.
        if (QWidget* target = QApplication::focusWidget()) {
            QTest::keyClicks(target, "jeu");
            QTest::keyClick(target, Qt::Key_Return);
        }
    });
    prompt.Show();
    EXPECT_EQ(focused, "Text1");
    EXPECT_EQ(prompt.Chaine, "jeu");
    ASSERT_FALSE(box.isEmpty());
    // The white box on the white frame: some pixel of its outline is not white.
    bool edge = false;
    // The right and bottom of a QRect are the last columns and rows inside it, hence the inclusive
    // bound. Only the top and bottom rows are scanned.
    for (int x = box.left(); x <= box.right(); ++x)
        for (const int y : { box.top(), box.bottom() })
            edge = edge || pixels.pixel(x, y) != qRgb(0xFF, 0xFF, 0xFF);
    EXPECT_TRUE(edge) << "the entry cannot be told from the dialog";
}

}
