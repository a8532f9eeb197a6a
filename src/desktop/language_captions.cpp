#include "desktop/language_captions.h"

#include "base/text.h"
#include "common/user_messages.h"
#include "controls/cadres.h"
#include "forms/control.h"

#include <QAbstractButton>
#include <QAction>
#include <QLabel>
#include <QWidget>

#include <algorithm>
#include <array>

namespace desktop {

namespace {

std::string without(std::string_view text, char removed)
{
    std::string rest;
    std::copy_if(text.begin(), text.end(), std::back_inserter(rest), [removed](char c) { return c != removed; });
    return rest;
}

// Kinds that keep their place in the Tab order: the window's own containers,
// labels, bars and menus.
bool keepsTabStop(const QWidget& widget)
{
    if (const auto* control = dynamic_cast<const forms::Control*>(&widget)) {
        static constexpr std::array<std::string_view, 16> kept { "WebBrowser", "Cadres", "ScriptControl", "Shape",
            "Label", "Timer", "ImageList", "Toolbar", "Frame", "Line", "Image", "Adodc", "ProgressBar", "Form", "Menu",
            "CommonDialog" };
        return std::ranges::find(kept, control->typeName()) != kept.end();
    }
    static constexpr std::array<std::string_view, 7> keptClasses { "QWidget", "QFrame", "QLabel", "QProgressBar",
        "QToolBar", "QMenu", "QMenuBar" };
    return std::ranges::find(keptClasses, std::string_view(widget.metaObject()->className())) != keptClasses.end();
}

bool hasCaption(const forms::Control& control)
{
    static constexpr std::array<std::string_view, 5> captioned { "isButton", "Menu", "FlatBtn", "Label", "CheckBox" };
    return std::ranges::find(captioned, control.typeName()) != captioned.end();
}

}

std::string desktopCaption(std::string_view caption)
{
    std::string result = common::LanguageCaption(caption).bytes();
    const std::string rest = caption.starts_with('!') ? without(caption, '!') : std::string(caption);
    if (rest.starts_with('#'))
        result = base::upperCase(common::LanguageCaption(base::TextView("!" + without(rest, '#')))).bytes();
    return result;
}

void applyDesktopCaptions(QWidget& window)
{
    auto changes = [](const std::string& caption) { return caption.starts_with('!') || caption.starts_with('#'); };
    for (QWidget* widget : window.findChildren<QWidget*>()) {
        if (auto* control = dynamic_cast<forms::Control*>(widget)) {
            if (hasCaption(*control)) {
                const std::string caption = control->property("Caption").toText().bytes();
                if (changes(caption))
                    control->setProperty("Caption", base::Text(desktopCaption(caption)));
            }
        } else if (auto* label = qobject_cast<QLabel*>(widget)) {
            const std::string caption = qttext::fromQString(label->text()).bytes();
            if (changes(caption))
                label->setText(qttext::toQString(base::TextView(desktopCaption(caption))));
        } else if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
            const std::string caption = qttext::fromQString(button->text()).bytes();
            if (changes(caption))
                button->setText(qttext::toQString(base::TextView(desktopCaption(caption))));
        }
        if (!keepsTabStop(*widget))
            widget->setFocusPolicy(Qt::FocusPolicy(widget->focusPolicy() & ~Qt::TabFocus));
    }
    for (QAction* item : window.findChildren<QAction*>()) {
        const std::string caption = qttext::fromQString(item->text()).bytes();
        if (changes(caption))
            item->setText(qttext::toQString(base::TextView(desktopCaption(caption))));
    }
}

void applyFrameCaptions(QWidget& window)
{
    struct FrameText {
        const char* frame;
        int text;
    };
    static constexpr std::array<FrameText, 8> frames { { { "Cadres4", 12 }, { "Cadres9", 321 }, { "Cadres1", 321 },
        { "Cadres22", 637 }, { "Cadres17", 637 }, { "Cadres35", 7 }, { "Cadres38", 7 }, { "Cadres37", 7 } } };
    auto capitals = [](int n) { return base::upperCase(common::languageText(n)); };
    for (const auto& [name, text] : frames)
        for (auto* frame : window.findChildren<controls::Cadres*>(name))
            frame->setCaption(capitals(text));
    for (auto* notice : window.findChildren<QLabel*>("Label28"))
        notice->setText(qttext::toQString(base::TextView(capitals(635))));
}

}
