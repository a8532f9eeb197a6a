/*
 * Wraps the shared dialogs in plain functions, so callers pass texts or their numbers and get back
 * a simple answer.
 */
#include "workshop/texts.h"

#include "common/choice_dialog.h"
#include "common/message_box.h"
#include "common/prompt_dialog.h"
#include "common/user_messages.h"

namespace workshop {

namespace {
constexpr int CancelText = 18;
}

base::Text captionText(int n)
{
    return common::CapitalizeFirst(languageText(n));
}

bool confirmAction(base::TextView caption)
{
    // The dialog is a shared instance, so its fields are set anew before Show. Only a result of 7
    // counts as agreement; any other leaves the action undone.
    auto& choice = common::Frmopt1::instance();
    choice.typ = 0;
    choice.Bouton2 = base::Text(caption);
    choice.bouton3 = languageText(CancelText);
    choice.Show();
    return choice.result9 == 7;
}

std::optional<base::Text> askText(base::TextView label, base::TextView initial)
{
    return common::Frmrequete::ask(label, initial);
}

void showLanguageText(int n)
{
    common::ShowLanguageText(static_cast<std::int16_t>(n));
}

void showMessage(base::TextView text)
{
    auto& box = common::fmsgbox::instance();
    box.lemes = base::Text(text);
    box.Show();
}

}
