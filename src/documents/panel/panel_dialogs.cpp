#include "documents/panel/panel_dialogs.h"

#include "base/text.h"
#include "base/text_encoding.h"
#include "common/choice_dialog.h"
#include "common/colour_chooser.h"
#include "common/picture_chooser.h"
#include "common/prompt_dialog.h"
#include "common/user_messages.h"

namespace documents {

CommonPanelDialogs::CommonPanelDialogs(std::filesystem::path installFolder)
    : m_installFolder(std::move(installFolder))
{
}

std::optional<base::Text> CommonPanelDialogs::prompt(base::TextView label, base::TextView initial, bool masked, bool twice)
{
    return common::Frmrequete::ask(label, initial, { .masked = masked, .twice = twice });
}

int CommonPanelDialogs::choose(int typ, base::TextView button2, base::TextView button3, base::TextView button5)
{
    common::Frmopt1& dialog = common::Frmopt1::instance();
    dialog.typ = static_cast<std::int16_t>(typ);
    dialog.Bouton2 = base::Text(button2);
    dialog.bouton3 = base::Text(button3);
    dialog.bouton5 = base::Text(button5);
    dialog.Show();
    return dialog.result9;
}

std::optional<std::uint32_t> CommonPanelDialogs::chooseColour(std::uint32_t start)
{
    common::Frmcoul& dialog = common::Frmcoul::instance();
    dialog.aflour.clear();
    dialog.colr1 = 1;
    dialog.Colr = static_cast<std::int32_t>(start);
    dialog.Show();
    if (dialog.flour == 0)
        return std::nullopt;
    return static_cast<std::uint32_t>(dialog.Colr);
}

std::optional<std::filesystem::path> CommonPanelDialogs::choosePicture(const std::filesystem::path& folder, base::TextView patterns)
{
    common::Frmfichier2& dialog = common::Frmfichier2::instance();
    dialog.installFolder = m_installFolder;
    dialog.fchemin = base::fileNameText(folder);
    dialog.ffichier.clear();
    dialog.ffiltre = base::Text(patterns);
    dialog.fopt = 0;
    dialog.Show();
    if (dialog.fopt == 0)
        return std::nullopt;
    return base::fileNamePath(base::trimBlanks(dialog.fchemin)) / base::fileNamePath(base::trimBlanks(dialog.ffichier));
}

void CommonPanelDialogs::showText(int n)
{
    common::ShowLanguageText(static_cast<std::int16_t>(n));
}

}
