/*
 * Turns text numbers into interface texts and brings them to the user, either through the shared
 * message box or as captions of a window. The lookups all read the one table behind LanguageTexts,
 * so what is loaded there shows in the next lookup.
 */
#include "common/user_messages.h"

#include "base/text.h"
#include "common/message_box.h"
#include "forms/form.h"

#include <QAction>

#include <algorithm>
#include <charconv>

namespace common {

base::LanguageTable& LanguageTexts()
{
    static base::LanguageTable table;
    return table;
}

base::Text languageText(int n)
{
    return base::Text(LanguageTexts().text(n));
}

base::Text CapitalizeFirst(base::TextView text)
{
    const base::Text given(text);
    const auto first = given.find_first_not_of(" ");
    if (first == base::Text::npos)
        return {};
    const auto last = given.find_last_not_of(" ");
    // Both ends are inclusive, hence the + 1: "  ab " has first 2 and last 3, giving 2 characters
    // and "Ab".
    base::Text result = given.substr(first, last - first + 1);
    result[0] = base::upperCase(result[0]);
    return result;
}

void ShowLanguageText(std::int16_t n)
{
    ShowMessageText(languageText(n));
}

void ShowMessageText(base::TextView text)
{
    fmsgbox& box = fmsgbox::instance();
    box.lemes = CapitalizeFirst(text);
    box.Show();
}

base::Text LanguageCaption(base::TextView caption)
{
    base::Text rest(caption);
    if (!rest.starts_with('!'))
        return rest;
    erase(rest, '!');
    const auto start = rest.find_first_not_of(" ");
    int number = 0;
    if (start != base::Text::npos) {
        const char* digits = &rest[start];
        // Reads up to the first non-digit and leaves number at 0 when there is none or it does not
        // fit an int: "! 12 x" gives 12, "!abc" gives 0.
        std::from_chars(digits, digits + (rest.size() - start), number);
    }
    return languageText(number);
}

void ApplyLanguageCaptions(forms::Form& window)
{
    for (forms::Control* control : window.controls()) {
        const std::string type = control->typeName();
        if (type != "FlatBtn" && type != "Label" && type != "CheckBox" && type != "Menu")
            continue;
        const base::Text caption = control->property("Caption").toText();
        if (caption.starts_with('!'))
            control->setProperty("Caption", LanguageCaption(caption));
    }
    // Menu entries held as QAction are not among the window's controls, so they need a pass of
    // their own.
    for (QAction* item : window.findChildren<QAction*>()) {
        const base::Text caption = qttext::fromQString(item->text());
        if (caption.starts_with('!'))
            item->setText(qttext::toQString(LanguageCaption(caption)));
    }
}

}
