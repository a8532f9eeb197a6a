#include "imageeditor/editor_dialogs.h"

#include "base/windows1252.h"
#include "common/choice_dialog.h"
#include "common/colour_chooser.h"
#include "common/message_box.h"
#include "common/picture_chooser.h"
#include "common/prompt_dialog.h"
#include "common/user_messages.h"
#include "gfx/extruded_text.h"
#include "help/help_viewer.h"

#include <QFont>
#include <QWidget>

namespace imageeditor {

ChoiceButtons::ChoiceButtons(int typ, std::initializer_list<std::string> captions)
    : layout(typ)
{
    std::string* fields[] = { &button2, &button3, &button5, &button6, &button7, &button8 };
    std::size_t i = 0;
    for (const std::string& caption : captions)
        if (i < std::size(fields))
            *fields[i++] = caption;
}

CommonEditorDialogs::CommonEditorDialogs(std::string installFolder, QWidget* owner)
    : m_installFolder(std::move(installFolder))
    , m_owner(owner)
{
}

int CommonEditorDialogs::choose(const ChoiceButtons& b)
{
    auto& dialog = common::Frmopt1::instance();
    dialog.typ = static_cast<std::int16_t>(b.layout);
    dialog.Bouton2 = b.button2;
    dialog.bouton3 = b.button3;
    dialog.bouton5 = b.button5;
    dialog.bouton6 = b.button6;
    dialog.bouton7 = b.button7;
    dialog.bouton8 = b.button8;
    dialog.Show();
    return dialog.result9;
}

std::optional<std::string> CommonEditorDialogs::prompt(const std::string& label, const std::string& initial)
{
    auto& dialog = common::Frmrequete::instance();
    dialog.legende1 = label;
    dialog.leno = initial;
    dialog.pas.clear();
    dialog.cod = 0;
    dialog.Show();
    if (dialog.cod == 0)
        return std::nullopt;
    return dialog.Chaine;
}

std::optional<ChosenFile> CommonEditorDialogs::choosePicture(const std::string& folder, const std::string& name, const std::string& patterns)
{
    auto& chooser = common::Frmfichier2::instance();
    chooser.installFolder = m_installFolder;
    chooser.fchemin = folder;
    chooser.ffichier = name;
    chooser.ffiltre = patterns;
    chooser.fopt = 0;
    chooser.Show();
    if (chooser.fopt != 2)
        return std::nullopt;
    return ChosenFile { chooser.fchemin, chooser.ffichier };
}

std::optional<GradientColours> CommonEditorDialogs::chooseGradientColours(const GradientColours& start)
{
    GradientColours colours = start;
    for (std::uint32_t* colour : { &colours.first, &colours.second }) {
        auto& chooser = common::Frmcoul::instance();
        chooser.Colr = static_cast<std::int32_t>(*colour);
        chooser.colr1 = 1;
        chooser.aflour.clear();
        chooser.Show();
        if (chooser.flour != 1)
            return std::nullopt;
        *colour = static_cast<std::uint32_t>(chooser.Colr);
    }
    return colours;
}

void CommonEditorDialogs::designTextArt(QImage& canvas, int x, int y)
{
    const auto text = prompt(common::LanguageTexts().text(241), {});
    if (!text || text->empty())
        return;
    gfx::ExtrudedText art;
    art.text = *text;
    art.x = x;
    art.y = y;
    art.startColour = 0x808080;
    QFont font("Arial");
    font.setPointSize(22);
    gfx::drawExtrudedText(canvas, font, art);
}

void CommonEditorDialogs::showFileManager()
{
    // The file manager is not part of this system yet.
}

void CommonEditorDialogs::showDocumentation()
{
    help::HelpViewerSettings settings;
    settings.installFolder = m_installFolder;
    if (m_owner)
        settings.workArea = m_owner->geometry();
    help::showHelpViewer(settings, m_owner);
}

void CommonEditorDialogs::showMessage(const std::string& text)
{
    common::ShowMessageText(text);
}

}
