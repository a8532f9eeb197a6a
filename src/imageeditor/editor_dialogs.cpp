/*
 * Answers the editor's modal questions by filling in the shared dialogs, showing them and
 * translating their result fields into plain return values. The choice, picture, colour and
 * text-art dialogs are single instances reused between calls, so inputs are set before Show() and
 * results read straight after it. Closed or unconfirmed dialogs come back as 0 or nullopt. The
 * launch context given at construction also supplies the file manager and the documentation with
 * what they need.
 */
#include "imageeditor/editor_dialogs.h"
#include "imageeditor/gradient_colours_dialog.h"

#include "common/choice_dialog.h"
#include "common/colour_chooser.h"
#include "common/message_box.h"
#include "common/picture_chooser.h"
#include "common/prompt_dialog.h"
#include "common/user_messages.h"
#include "filemanager/file_manager.h"
#include "help/help_viewer.h"
#include "help/tool_pages.h"
#include "textart/text_art_designer.h"

#include <QWidget>

namespace imageeditor {

ChoiceButtons::ChoiceButtons(int typ, std::initializer_list<base::Text> captions)
    : layout(typ)
{
    // Captions fill these fields in order: two captions set button2 and button3 and leave the
    // other four empty. A seventh caption would be dropped.
    base::Text* fields[] = { &button2, &button3, &button5, &button6, &button7, &button8 };
    std::size_t i = 0;
    for (const base::Text& caption : captions)
        if (i < std::size(fields))
            *fields[i++] = caption;
}

CommonEditorDialogs::CommonEditorDialogs(LaunchContext launch, QWidget* owner)
    : m_launch(std::move(launch))
    , m_installFolder(m_launch.installFolder)
    , m_owner(owner)
{
}

int CommonEditorDialogs::choose(const ChoiceButtons& b)
{
    auto& dialog = common::Frmopt1::instance();
    dialog.typ = static_cast<std::int16_t>(b.layout);
    // All six captions are written, empty ones included, so none is left over from an earlier
    // question.
    dialog.Bouton2 = b.button2;
    dialog.bouton3 = b.button3;
    dialog.bouton5 = b.button5;
    dialog.bouton6 = b.button6;
    dialog.bouton7 = b.button7;
    dialog.bouton8 = b.button8;
    dialog.Show();
    return dialog.result9;
}

std::optional<base::Text> CommonEditorDialogs::prompt(base::TextView label, base::TextView initial)
{
    return common::Frmrequete::ask(label, initial);
}

std::optional<ChosenFile> CommonEditorDialogs::choosePicture(base::TextView folder, base::TextView name, base::TextView patterns)
{
    auto& chooser = common::Frmfichier2::instance();
    chooser.installFolder = m_installFolder;
    chooser.fchemin = base::Text(folder);
    chooser.ffichier = base::Text(name);
    chooser.ffiltre = base::Text(patterns);
    // Cleared first so that a 2 after Show() can only come from this showing; 2 means the choice
    // was confirmed.
    chooser.fopt = 0;
    chooser.Show();
    if (chooser.fopt != 2)
        return std::nullopt;
    return ChosenFile { chooser.fchemin, chooser.ffichier };
}

std::optional<GradientColours> CommonEditorDialogs::chooseGradientColours(const GradientColours& start)
{
    // The dialog picks its colours through chooseColour, so a class that overrides it changes the
    // colours offered here too.
    GradientColoursDialog dialog(start.first, start.second, [this](std::uint32_t colour) { return chooseColour(colour); }, m_owner);
    dialog.exec();
    if (dialog.Res == 0)
        return std::nullopt;
    return GradientColours { dialog.co1, dialog.co2 };
}

std::optional<std::uint32_t> CommonEditorDialogs::chooseColour(std::uint32_t current)
{
    auto& chooser = common::Frmcoul::instance();
    chooser.aflour.clear();
    chooser.colr1 = 1;
    chooser.Colr = static_cast<std::int32_t>(current);
    chooser.Show();
    if (chooser.flour == 0)
        return std::nullopt;
    return static_cast<std::uint32_t>(chooser.Colr);
}

void CommonEditorDialogs::designTextArt(QImage& canvas, QFont& canvasFont, int x, int y)
{
    auto& designer = textart::Frmedit1::instance();
    designer.installFolder = m_launch.installFolder;
    designer.chemin.clear();
    designer.tmpx = x;
    designer.tmpy = y;
    designer.mode = 1;
    designer.editorPicture = &canvas;
    designer.editorFont = &canvasFont;
    designer.Show();
    // The designer outlives this call but the canvas and font belong to the caller, so the
    // borrowed pointers are taken back once it closes.
    designer.editorPicture = nullptr;
    designer.editorFont = nullptr;
}

void CommonEditorDialogs::showFileManager()
{
    filemanager::FileManagerServices services;
    services.installFolder = m_launch.installFolder;
    if (m_owner)
        services.workArea = m_owner->geometry();
    services.launch = programLaunch(m_launch);
    // The callback holds this object, which must therefore live as long as the file manager can
    // call it.
    services.showDocumentation = [this] { showDocumentation(); };
    filemanager::showFileManager(std::move(services));
}

void CommonEditorDialogs::showDocumentation()
{
    help::HelpViewerSettings settings;
    settings.installFolder = m_installFolder;
    if (m_owner)
        settings.workArea = m_owner->geometry();
    settings.topic = help::ImageEditorPage;
    help::showHelpViewer(settings, m_owner);
}

void CommonEditorDialogs::showMessage(base::TextView text)
{
    common::ShowMessageText(text);
}

}
