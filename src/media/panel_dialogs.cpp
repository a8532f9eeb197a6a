#include "media/panel_dialogs.h"

#include "base/install_folder.h"
#include "base/text.h"
#include "common/choice_dialog.h"
#include "common/file_chooser.h"
#include "common/prompt_dialog.h"
#include "common/user_messages.h"

namespace media {

void CommonDialogs::showLanguageText(int n)
{
    common::ShowLanguageText(static_cast<std::int16_t>(n));
}

void CommonDialogs::showMessage(const std::string& text)
{
    common::ShowMessageText(text);
}

bool CommonDialogs::confirm(const std::string& firstButton, const std::string& secondButton)
{
    auto& dialog = common::Frmopt1::instance();
    dialog.typ = 0;
    dialog.Bouton2 = firstButton;
    dialog.bouton3 = secondButton;
    dialog.Show();
    return dialog.result9 == 7;
}

int CommonDialogs::chooseOfThree(const std::string& first, const std::string& second, const std::string& third)
{
    auto& dialog = common::Frmopt1::instance();
    dialog.typ = 2;
    dialog.Bouton2 = first;
    dialog.bouton5 = second;
    dialog.bouton3 = third;
    dialog.Show();
    return dialog.result9;
}

std::optional<std::string> CommonDialogs::ask(const std::string& label, const std::string& initial)
{
    return common::Frmrequete::ask(label, initial);
}

std::optional<std::string> CommonDialogs::chooseFolder(const std::string& start)
{
    auto& chooser = common::Frmchfichier::instance();
    chooser.fchemin = start;
    chooser.ffichier.clear();
    chooser.ffiltre1 = "*.*";
    chooser.ffiltre = "*.*";
    chooser.fopt = 0;
    chooser.installFolder = m_installFolder;
    chooser.Show();
    if (chooser.fopt != 2)
        return std::nullopt;
    return base::trimBlanks(chooser.fchemin);
}

std::optional<std::filesystem::path> CommonDialogs::chooseFile(const std::string& start, const std::string& pattern)
{
    auto& chooser = common::Frmchfichier::instance();
    chooser.fchemin = start;
    chooser.ffichier.clear();
    chooser.ffiltre1 = pattern;
    chooser.ffiltre = pattern;
    chooser.fopt = 0;
    chooser.installFolder = m_installFolder;
    chooser.Show();
    if (chooser.fopt != 2 || base::trimBlanks(chooser.ffichier).empty())
        return std::nullopt;
    std::filesystem::path folder = base::fileNamePath(base::TextView(base::trimBlanks(chooser.fchemin)));
    return folder / base::fileNamePath(base::TextView(base::trimBlanks(chooser.ffichier)));
}

}
