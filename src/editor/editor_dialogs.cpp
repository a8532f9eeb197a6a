/*
 * Puts the editor's questions to the common dialogs: the fields are filled before Show, and the
 * choice dialog's answer is read from result9 after it.
 */
#include "editor/editor_dialogs.h"

#include "common/choice_dialog.h"
#include "common/message_box.h"
#include "common/prompt_dialog.h"

namespace editor {

void SystemDialogs::showMessage(base::TextView text)
{
    auto& box = common::fmsgbox::instance();
    box.lemes = base::Text(text);
    box.Show();
}

bool SystemDialogs::choose(base::TextView firstButton, base::TextView secondButton)
{
    // Layout 0: the first button answers 7, the second 6.
    auto& choice = common::Frmopt1::instance();
    choice.typ = 0;
    choice.Bouton2 = base::Text(firstButton);
    choice.bouton3 = base::Text(secondButton);
    choice.Show();
    // Any other code, closing without a button included, counts as the second choice.
    return choice.result9 == 7;
}

std::optional<base::Text> SystemDialogs::askName(base::TextView caption, base::TextView initial)
{
    return common::Frmrequete::ask(caption, initial);
}

std::int16_t SystemDialogs::chooseAmong(std::int16_t typ, const std::vector<base::Text>& captions)
{
    auto& choice = common::Frmopt1::instance();
    choice.typ = typ;
    base::Text* fields[] = { &choice.Bouton2, &choice.bouton3, &choice.bouton5, &choice.bouton6, &choice.bouton7, &choice.bouton8 };
    // Unused fields are blanked because the dialog instance is shared and could still carry an
    // earlier question's captions; captions after the sixth are ignored.
    for (std::size_t i = 0; i < 6; ++i)
        *fields[i] = i < captions.size() ? captions[i] : base::Text();
    choice.Show();
    return choice.result9;
}

}
