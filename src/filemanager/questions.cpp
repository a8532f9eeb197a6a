/*
 * Puts the file manager's questions and messages through the shared dialogs, filling in their
 * fields and turning their results into plain return values.
 */
#include "filemanager/questions.h"

#include "base/text.h"
#include "common/choice_dialog.h"
#include "common/message_box.h"
#include "common/prompt_dialog.h"
#include "common/user_messages.h"

namespace filemanager {


bool confirm(base::TextView action)
{
    common::Frmopt1& choice = common::Frmopt1::instance();
    choice.typ = 0;
    choice.Bouton2 = base::Text(action);
    choice.bouton3 = common::languageText(18);
    choice.Show();
    // The dialog is a shared instance, so its fields are set before each Show. The answer is read
    // straight after, and 7 stands for the action button.
    return choice.result9 == 7;
}

std::optional<base::Text> askName(int label, base::TextView initial)
{
    const auto typed = common::Frmrequete::ask(common::CapitalizeFirst(common::languageText(label)), initial);
    if (!typed)
        return std::nullopt;
    // Blanks alone give an empty text, not nullopt, so callers test for both.
    return base::trimBlanks(*typed);
}

void showText(int n)
{
    showMessage(common::languageText(n));
}

void showMessage(base::TextView text)
{
    common::fmsgbox& box = common::fmsgbox::instance();
    box.lemes = base::Text(text);
    box.Show();
}

}
