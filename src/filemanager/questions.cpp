#include "filemanager/questions.h"

#include "base/text.h"
#include "common/choice_dialog.h"
#include "common/message_box.h"
#include "common/prompt_dialog.h"
#include "common/user_messages.h"

namespace filemanager {


bool confirm(const std::string& action)
{
    common::Frmopt1& choice = common::Frmopt1::instance();
    choice.typ = 0;
    choice.Bouton2 = action;
    choice.bouton3 = common::languageText(18);
    choice.Show();
    return choice.result9 == 7;
}

std::optional<std::string> askName(int label, const std::string& initial)
{
    const auto typed = common::Frmrequete::ask(common::CapitalizeFirst(common::languageText(label)), initial);
    if (!typed)
        return std::nullopt;
    return base::trimBlanks(*typed);
}

void showText(int n)
{
    showMessage(common::languageText(n));
}

void showMessage(const std::string& text)
{
    common::fmsgbox& box = common::fmsgbox::instance();
    box.lemes = text;
    box.Show();
}

}
