/*
 * Puts a panel's questions to the application's shared dialogs. For a choice or a file, a method
 * takes the one instance of the dialog, sets its fields, calls Show() and reads the answer back
 * from the same object. That object outlives the question, so the fields have to be set anew
 * before each Show().
 */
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

void CommonDialogs::showMessage(base::TextView text)
{
    common::ShowMessageText(text);
}

bool CommonDialogs::confirm(base::TextView firstButton, base::TextView secondButton)
{
    auto& dialog = common::Frmopt1::instance();
    dialog.typ = 0;
    dialog.Bouton2 = base::Text(firstButton);
    dialog.bouton3 = base::Text(secondButton);
    dialog.Show();
    // Any result but 7 counts as a refusal.
    return dialog.result9 == 7;
}

int CommonDialogs::chooseOfThree(base::TextView first, base::TextView second, base::TextView third)
{
    auto& dialog = common::Frmopt1::instance();
    dialog.typ = 2;
    dialog.Bouton2 = base::Text(first);
    // The second text belongs in bouton5 here, because bouton3 takes the third; in confirm bouton3
    // takes the second.
    dialog.bouton5 = base::Text(second);
    dialog.bouton3 = base::Text(third);
    dialog.Show();
    return dialog.result9;
}

std::optional<base::Text> CommonDialogs::ask(base::TextView label, base::TextView initial)
{
    return common::Frmrequete::ask(label, initial);
}

std::optional<base::Text> CommonDialogs::chooseFolder(base::TextView start)
{
    auto& chooser = common::Frmchfichier::instance();
    chooser.fchemin = base::Text(start);
    chooser.ffichier.clear();
    chooser.ffiltre1 = base::Text("*.*");
    chooser.ffiltre = base::Text("*.*");
    // Reset so that a 2 left from an earlier choice does not pass for acceptance of this one.
    chooser.fopt = 0;
    chooser.installFolder = m_installFolder;
    chooser.Show();
    if (chooser.fopt != 2)
        return std::nullopt;
    return base::trimBlanks(chooser.fchemin);
}

std::optional<std::filesystem::path> CommonDialogs::chooseFile(base::TextView start, base::TextView pattern)
{
    auto& chooser = common::Frmchfichier::instance();
    chooser.fchemin = base::Text(start);
    chooser.ffichier.clear();
    chooser.ffiltre1 = base::Text(pattern);
    chooser.ffiltre = base::Text(pattern);
    chooser.fopt = 0;
    chooser.installFolder = m_installFolder;
    chooser.Show();
    // Accepting with a blank file name counts as no choice; otherwise the result would name the
    // folder alone.
    if (chooser.fopt != 2 || base::trimBlanks(chooser.ffichier).empty())
        return std::nullopt;
    std::filesystem::path folder = base::fileNamePath(base::trimBlanks(chooser.fchemin));
    return folder / base::fileNamePath(base::trimBlanks(chooser.ffichier));
}

}
