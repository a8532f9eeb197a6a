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

const std::string& languageText(int n)
{
    return LanguageTexts().text(n);
}

std::string CapitalizeFirst(std::string_view text)
{
    const auto first = text.find_first_not_of(' ');
    if (first == std::string_view::npos)
        return {};
    const auto last = text.find_last_not_of(' ');
    std::string result(text.substr(first, last - first + 1));
    result[0] = base::upperCase(result[0]);
    return result;
}

void ShowLanguageText(std::int16_t n)
{
    ShowMessageText(LanguageTexts().text(n));
}

void ShowMessageText(std::string_view text)
{
    fmsgbox& box = fmsgbox::instance();
    box.lemes = CapitalizeFirst(text);
    box.Show();
}

std::string LanguageCaption(std::string_view caption)
{
    if (!caption.starts_with('!'))
        return std::string(caption);
    std::string rest;
    std::copy_if(caption.begin(), caption.end(), std::back_inserter(rest), [](char c) { return c != '!'; });
    const auto start = rest.find_first_not_of(' ');
    int number = 0;
    if (start != std::string::npos)
        std::from_chars(rest.data() + start, rest.data() + rest.size(), number);
    return LanguageTexts().text(number);
}

void ApplyLanguageCaptions(forms::Form& window)
{
    for (forms::Control* control : window.controls()) {
        const std::string type = control->typeName();
        if (type != "FlatBtn" && type != "Label" && type != "CheckBox" && type != "Menu")
            continue;
        const std::string caption = control->property("Caption").toText().bytes();
        if (caption.starts_with('!'))
            control->setProperty("Caption", LanguageCaption(caption));
    }
    for (QAction* item : window.findChildren<QAction*>()) {
        const std::string caption = qttext::fromQString(item->text()).bytes();
        if (caption.starts_with('!'))
            item->setText(qttext::toQString(base::TextView(LanguageCaption(caption))));
    }
}

}
