/*
 * Answers the page editor's questions by running the common dialogs, the table builder's windows
 * and the element dialogs. The common ones are reached through instance(): a method fills their
 * fields, calls Show() and then reads the answer from the same object, so inputs must be written
 * before Show() and results read after it. The page, rollover and layer dialogs receive
 * choosePicture() as a callback, which sends their picture choice through the same picker as a
 * plain picture.
 */
#include "pageeditor/page_editor_dialogs.h"

#include "pageeditor/dialog_look.h"
#include "pageeditor/element_dialogs.h"

#include "common/choice_dialog.h"
#include "common/colour_chooser.h"
#include "common/prompt_dialog.h"
#include "common/user_messages.h"
#include "tablebuilder/picture_picker.h"
#include "tablebuilder/table_builder.h"

namespace pageeditor {

using common::languageText;

CommonPageEditorDialogs::CommonPageEditorDialogs(std::filesystem::path installFolder)
    : m_installFolder(std::move(installFolder))
{
    // Reads the member, because the parameter has already been moved from.
    setDialogSkinFolder(m_installFolder / "tarvel");
}

bool CommonPageEditorDialogs::confirm(base::TextView caption)
{
    auto& dialog = common::Frmopt1::instance();
    dialog.typ = 0;
    dialog.Bouton2 = base::Text(caption);
    dialog.bouton3 = languageText(18);
    dialog.Show();
    return dialog.result9 == 7;
}

int CommonPageEditorDialogs::chooseSiteKind()
{
    auto& dialog = common::Frmopt1::instance();
    dialog.typ = 2;
    dialog.Bouton2 = languageText(624);
    // Layout 2 answers 7 for bouton5 and 8 for bouton3, as in choose(), so the third button falls
    // under the cancelled answers.
    dialog.bouton5 = languageText(625);
    dialog.bouton3 = languageText(18);
    dialog.Show();
    return dialog.result9;
}

std::optional<base::Text> CommonPageEditorDialogs::askName(base::TextView label, base::TextView initial)
{
    return common::Frmrequete::ask(label, initial);
}

void CommonPageEditorDialogs::showText(int n)
{
    common::ShowLanguageText(static_cast<std::int16_t>(n));
}

std::optional<std::int32_t> CommonPageEditorDialogs::chooseColour(base::TextView folder, std::int32_t initial)
{
    auto& chooser = common::Frmcoul::instance();
    chooser.aflour = base::Text(folder);
    chooser.colr1 = 1;
    chooser.Colr = initial;
    chooser.Show();
    // Colr was preset to initial and cannot tell a choice from a closed window; flour does.
    if (chooser.flour == 0)
        return std::nullopt;
    return chooser.Colr;
}

std::string CommonPageEditorDialogs::paragraphHtml()
{
    return buildParagraph();
}

std::string CommonPageEditorDialogs::specialCharacter()
{
    return chooseSpecialCharacter();
}

int CommonPageEditorDialogs::choose(int typ, const std::vector<base::Text>& captions)
{
    auto& dialog = common::Frmopt1::instance();
    dialog.typ = static_cast<std::int16_t>(typ);
    // The fields of the buttons answering 6, 7, 8 and 9 in each layout.
    base::Text* layout1[] = { &dialog.Bouton2, &dialog.bouton3, &dialog.bouton5, &dialog.bouton6 };
    base::Text* layout2[] = { &dialog.Bouton2, &dialog.bouton5, &dialog.bouton3 };
    base::Text* const* fields = typ == 2 ? layout2 : layout1;
    const std::size_t count = typ == 2 ? std::size(layout2) : std::size(layout1);
    // Buttons without a caption are blanked, so no text of an earlier question stays on them:
    // three captions in layout 1 leave bouton6 empty. Captions beyond the layout's buttons are
    // ignored.
    for (std::size_t i = 0; i < count; ++i)
        *fields[i] = i < captions.size() ? captions[i] : base::Text();
    dialog.Show();
    return dialog.result9;
}

std::optional<PageProperties> CommonPageEditorDialogs::pageProperties(base::TextView folder)
{
    return askPageProperties(folder, [this](base::TextView in) { return choosePicture(in); });
}

std::optional<base::Text> CommonPageEditorDialogs::choosePicture(base::TextView folder)
{
    auto& picker = tablebuilder::Frmedi::instance();
    picker.jkk1 = 1000;
    // ochemin works both ways: it carries the folder in and the chosen picture out, so it is an
    // answer only when okk5 is 1.
    picker.ochemin = base::Text(folder);
    picker.installFolder = m_installFolder;
    picker.Show();
    if (picker.okk5 != 1)
        return std::nullopt;
    return picker.ochemin;
}

std::optional<PictureAttributes> CommonPageEditorDialogs::pictureAttributes(base::TextView picture)
{
    return askPictureAttributes(picture);
}

base::Text CommonPageEditorDialogs::choosePage(base::TextView folder)
{
    return askPage(folder);
}

bool CommonPageEditorDialogs::buildTable(base::TextView folder)
{
    auto& builder = tablebuilder::Frmtb1::instance();
    // The builder's five pictures are emptied so that a new table does not start with those of the
    // previous one.
    for (int n = 1; n <= 5; ++n)
        builder.picture(n).clear();
    builder.arlin2 = base::Text(folder);
    builder.services.installFolder = m_installFolder;
    // Reset before Show(), so that a 1 from an earlier export is not taken for this one.
    builder.okk4 = 0;
    builder.Show();
    return builder.okk4 == 1;
}

std::optional<InlineFrame> CommonPageEditorDialogs::inlineFrame(base::TextView folder)
{
    return askInlineFrame(folder);
}

std::optional<Rollover> CommonPageEditorDialogs::rollover(base::TextView folder)
{
    return askRollover(folder, [this](base::TextView in) { return choosePicture(in); });
}

std::optional<Layer> CommonPageEditorDialogs::layer(base::TextView folder)
{
    return askLayer(folder, [this](base::TextView in) { return choosePicture(in); });
}

}
