#include "workshop/texts.h"

#include "common/choice_dialog.h"
#include "common/message_box.h"
#include "common/prompt_dialog.h"
#include "common/user_messages.h"

namespace workshop {

namespace {
constexpr int CancelText = 18;
}

std::string captionText(int n)
{
    return common::CapitalizeFirst(languageText(n));
}

bool confirmAction(const std::string& caption)
{
    auto& choice = common::Frmopt1::instance();
    choice.typ = 0;
    choice.Bouton2 = caption;
    choice.bouton3 = languageText(CancelText);
    choice.Show();
    return choice.result9 == 7;
}

std::optional<std::string> askText(const std::string& label, const std::string& initial)
{
    return common::Frmrequete::ask(label, initial);
}

void showLanguageText(int n)
{
    common::ShowLanguageText(static_cast<std::int16_t>(n));
}

void showMessage(const std::string& text)
{
    auto& box = common::fmsgbox::instance();
    box.lemes = text;
    box.Show();
}

}
