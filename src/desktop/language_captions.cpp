/*
 * Replaces marked captions in a window with texts of the interface language and narrows down which
 * widgets the Tab key stops at. applyDesktopCaptions walks the window's descendants, picks the
 * captions that begin with "!" or "#" and sends them through desktopCaption, then does the same
 * for the actions. applyFrameCaptions does not look at the present text: it finds widgets by
 * object name and sets texts by fixed number, so it can be repeated whatever they show.
 */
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

base::Text without(base::Text text, char removed)
{
    erase(text, removed);
    return text;
}

// Kinds that keep their place in the Tab order: the window's own containers,
// labels, bars and menus.
bool keepsTabStop(const QWidget& widget)
{
    // A control is judged by its typeName alone; the Qt class names below are not consulted for
    // it.
    if (const auto* control = dynamic_cast<const forms::Control*>(&widget)) {
        static constexpr std::array<std::string_view, 16> kept { "WebBrowser", "Cadres", "ScriptControl", "Shape",
            "Label", "Timer", "ImageList", "Toolbar", "Frame", "Line", "Image", "Adodc", "ProgressBar", "Form", "Menu",
            "CommonDialog" };
        return std::ranges::find(kept, control->typeName()) != kept.end();
    }
    static constexpr std::array<std::string_view, 7> keptClasses { "QWidget", "QFrame", "QLabel", "QProgressBar",
        "QToolBar", "QMenu", "QMenuBar" };
    // className gives the exact class, so a QListWidget is not kept although it derives from
    // QFrame.
    return std::ranges::find(keptClasses, std::string_view(widget.metaObject()->className())) != keptClasses.end();
}

bool hasCaption(const forms::Control& control)
{
    static constexpr std::array<std::string_view, 5> captioned { "isButton", "Menu", "FlatBtn", "Label", "CheckBox" };
    return std::ranges::find(captioned, control.typeName()) != captioned.end();
}

}

base::Text desktopCaption(base::TextView caption)
{
    const base::Text given(caption);
    base::Text result = common::LanguageCaption(given);
    const base::Text rest = given.starts_with('!') ? without(given, '!') : given;
    // The "#" may stand first or appear once the "!" are gone: "!#12" leaves "#12", which is
    // looked up as "!12" and put in capitals. The first lookup's result is then dropped.
    if (rest.starts_with('#'))
        result = base::upperCase(common::LanguageCaption("!" + without(rest, '#')));
    return result;
}

void applyDesktopCaptions(QWidget& window)
{
    auto changes = [](const base::Text& caption) { return caption.starts_with('!') || caption.starts_with('#'); };
    for (QWidget* widget : window.findChildren<QWidget*>()) {
        // Controls are tested first, so one without a caption is not tried as a label or button.
        if (auto* control = dynamic_cast<forms::Control*>(widget)) {
            if (hasCaption(*control)) {
                const base::Text caption = control->property("Caption").toText();
                if (changes(caption))
                    control->setProperty("Caption", base::Text(desktopCaption(caption)));
            }
        } else if (auto* label = qobject_cast<QLabel*>(widget)) {
            const base::Text caption = qttext::fromQString(label->text());
            if (changes(caption))
                label->setText(qttext::toQString(desktopCaption(caption)));
        } else if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
            const base::Text caption = qttext::fromQString(button->text());
            if (changes(caption))
                button->setText(qttext::toQString(desktopCaption(caption)));
        }
        // Clears just the Tab bit: StrongFocus, 11, becomes 10, so a click can still give the
        // focus.
        if (!keepsTabStop(*widget))
            widget->setFocusPolicy(Qt::FocusPolicy(widget->focusPolicy() & ~Qt::TabFocus));
    }
    for (QAction* item : window.findChildren<QAction*>()) {
        const base::Text caption = qttext::fromQString(item->text());
        if (changes(caption))
            item->setText(qttext::toQString(desktopCaption(caption)));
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
    // Frames that share a name all get the text; a name that is not found is passed over.
    for (const auto& [name, text] : frames)
        for (auto* frame : window.findChildren<controls::Cadres*>(name))
            frame->setCaption(capitals(text));
    for (auto* notice : window.findChildren<QLabel*>("Label28"))
        notice->setText(qttext::toQString(capitals(635)));
}

}
