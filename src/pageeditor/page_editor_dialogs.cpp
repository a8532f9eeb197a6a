#include "pageeditor/page_editor_dialogs.h"

#include "pageeditor/element_dialogs.h"

#include "common/choice_dialog.h"
#include "common/colour_chooser.h"
#include "common/prompt_dialog.h"
#include "common/user_messages.h"

namespace pageeditor {

namespace {

std::string languageText(int n)
{
    return common::LanguageTexts().text(n);
}

}

bool CommonPageEditorDialogs::confirm(const std::string& caption)
{
    auto& dialog = common::Frmopt1::instance();
    dialog.typ = 0;
    dialog.Bouton2 = caption;
    dialog.bouton3 = languageText(18);
    dialog.Show();
    return dialog.result9 == 7;
}

int CommonPageEditorDialogs::chooseSiteKind()
{
    auto& dialog = common::Frmopt1::instance();
    dialog.typ = 2;
    dialog.Bouton2 = languageText(624);
    dialog.bouton5 = languageText(625);
    dialog.bouton3 = languageText(18);
    dialog.Show();
    return dialog.result9;
}

std::optional<std::string> CommonPageEditorDialogs::askName(const std::string& label, const std::string& initial)
{
    auto& prompt = common::Frmrequete::instance();
    prompt.legende1 = label;
    prompt.leno = initial;
    prompt.pas.clear();
    prompt.cod = 0;
    prompt.Show();
    if (prompt.cod == 0)
        return std::nullopt;
    return prompt.Chaine;
}

void CommonPageEditorDialogs::showText(int n)
{
    common::ShowLanguageText(static_cast<std::int16_t>(n));
}

std::optional<std::int32_t> CommonPageEditorDialogs::chooseColour(const std::string& folder, std::int32_t initial)
{
    auto& chooser = common::Frmcoul::instance();
    chooser.aflour = folder;
    chooser.colr1 = 1;
    chooser.Colr = initial;
    chooser.Show();
    if (chooser.flour == 0)
        return std::nullopt;
    return chooser.Colr;
}

std::string CommonPageEditorDialogs::paragraphHtml()
{
    return buildParagraph(true);
}

std::string CommonPageEditorDialogs::specialCharacter()
{
    return chooseSpecialCharacter();
}

}
