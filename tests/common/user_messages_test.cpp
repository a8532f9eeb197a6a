/*
 * Covers the path of an interface text: a number looks it up in the language table, a caption such
 * as "!316" names it, and a whole window has its captions replaced that way. Capitalising is
 * tested apart, on single-byte texts where accented letters are one byte each.
 */
#include "common/user_messages.h"

#include "controls/flat_button.h"
#include "forms/form.h"
#include "forms/label.h"

#include <QMenu>
#include <QMenuBar>

#include <gtest/gtest.h>

namespace {

using common::CapitalizeFirst;
using common::languageText;
using common::ApplyLanguageCaptions;
using common::LanguageCaption;
using common::LanguageTexts;

TEST(CapitalizeFirst, TrimsSpacesAndCapitalisesTheFirstCharacterOnly)
{
    struct Case {
        const char* text;
        const char* expected;
    };
    // An "e" after an accented byte is written as \x65, since a plain hex digit would join the
    // escape before it. Only blanks at the ends are trimmed. If the first remaining character has
    // no capital, like the dot or the digit, nothing further along is capitalised instead.
    const Case cases[] = {
        { "le CD a \xE9t\xE9 cr\xE9\x65 avec succ\xE9s", "Le CD a \xE9t\xE9 cr\xE9\x65 avec succ\xE9s" },
        { " .. M\xE9moire pleine ..", ".. M\xE9moire pleine .." },
        { "   ", "" },
        { "", "" },
        { "\xE9\x63ole", "\xC9\x63ole" },        // é -> É
        { "\x9Cuvre", "\x8Cuvre" },             // œ -> Œ
        { "12 fichiers  ", "12 fichiers" },
        { "\tonglet ", "\tonglet" },           // a tab is not a blank
        { "D\xE9j\xE0 fait", "D\xE9j\xE0 fait" }, // a capital stays, the rest keeps its case
        { "x", "X" },
    };
    for (const Case& c : cases)
        EXPECT_EQ(CapitalizeFirst(c.text), c.expected) << c.text;
}

TEST(CapitalizeFirst, BuiltInTextsOfTheExamples)
{
    EXPECT_EQ(CapitalizeFirst(languageText(595)).substr(0, 3), "Le ");
    EXPECT_EQ(CapitalizeFirst(languageText(366)), ".. M\xE9moire pleine ..");
}

TEST(LanguageCaption, ExclamationMarkAndNumberNameAnInterfaceText)
{
    const auto& texts = LanguageTexts();
    // Repeated marks and a blank before the number are skipped, and reading stops at the first
    // character that is no digit, so "!12x" gives text 12.
    EXPECT_EQ(LanguageCaption("!316"), base::TextView(texts.text(316)));
    EXPECT_EQ(LanguageCaption("!!2"), base::TextView(texts.text(2)));
    EXPECT_EQ(LanguageCaption("! 12"), base::TextView(texts.text(12)));
    EXPECT_EQ(LanguageCaption("!12x"), base::TextView(texts.text(12)));
    // A mark without a number, or with a number that has no text, gives an empty caption and not
    // the raw "!999".
    EXPECT_EQ(LanguageCaption("!"), "");
    EXPECT_EQ(LanguageCaption("!999"), "");
    // The mark counts only at the start; elsewhere the caption comes back unchanged.
    EXPECT_EQ(LanguageCaption("Fermer !2"), "Fermer !2");
    EXPECT_EQ(LanguageCaption(""), "");
}

TEST(LanguageCaption, AWindowTakesTheTextsOfItsCaptions)
{
    forms::Form window;
    auto* button = window.add<controls::FlatBtn>("Command1");
    button->setCaption("!2");
    auto* label = window.add<forms::Label>("Label1");
    label->setCaption("!316");
    auto* plain = window.add<forms::Label>("Label2");
    // Carries no mark, so it must come through the replacement untouched.
    plain->setCaption("Nom :");
    // Menus are reached as well, both the title on the bar and the entry below it.
    QMenu* menu = window.menuBar()->addMenu(QStringLiteral("!1"));
    QAction* item = menu->addAction(QStringLiteral("!365"));

    ApplyLanguageCaptions(window);
    const auto& texts = LanguageTexts();
    EXPECT_EQ(button->caption().bytes(), texts.text(2));
    EXPECT_EQ(label->caption().bytes(), texts.text(316));
    EXPECT_EQ(plain->caption(), "Nom :");
    EXPECT_EQ(menu->title(), qttext::toQString(base::TextView(texts.text(1))));
    EXPECT_EQ(item->text(), qttext::toQString(base::TextView(texts.text(365))));
}

}
