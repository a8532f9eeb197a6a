// The elements the main menu inserts into the page of the design view: the
// page properties, pictures, links, tables, inline frames, rollovers and layers.

#include "pageeditor/page_editor_window.h"

#include "pageeditor/element_markup.h"
#include "pageeditor/page_scripts.h"
#include "pageeditor/window_parts.h"

#include "base/install_folder.h"
#include "base/replacing_file.h"
#include "base/text.h"
#include "base/text_encoding.h"
#include "common/user_messages.h"

#include <system_error>

namespace pageeditor {

namespace fs = std::filesystem;

using common::languageText;

// Works on the whole document instead of the selection: the body tag is exchanged in the markup
// and the result loaded again. A page without a body tag is left as it is.
void PageEditorWindow::insertPageProperties()
{
    const auto properties = m_context.dialogs->pageProperties(base::fileNameText(m_pageFolder));
    if (!properties)
        return;
    const auto page = replaceBodyTag(base::trimBlanks(base::TextView(designText())).bytes(), bodyTag(*properties));
    if (page)
        loadDesign(*page);
}

void PageEditorWindow::insertPicture()
{
    const auto name = m_context.dialogs->choosePicture(base::fileNameText(m_pageFolder));
    if (!name || base::trimBlanks(*name).empty())
        return;
    // The dialog gets the folder and name joined, while the tag gets the bare name, which keeps
    // the page's reference relative to its own folder.
    const auto attributes = m_context.dialogs->pictureAttributes(parts::folderText(m_pageFolder) + *name);
    if (attributes)
        pasteHtml(pictureTag(*name, *attributes));
}

void PageEditorWindow::insertLink()
{
    auto& dialogs = *m_context.dialogs;
    int kind = dialogs.choose(1, { languageText(485), languageText(486), languageText(487), languageText(488) });
    // Answer 9 asks for a button instead of a text link. The destination is then asked again in
    // layout 2, whose answers 6 to 8 mean the same as in the first question, so the branches below
    // serve both.
    const bool button = kind == 9;
    if (button)
        kind = dialogs.choose(2, { languageText(485), languageText(486), languageText(487) });
    base::Text address;
    if (kind == 6) {
        address = dialogs.choosePage(base::fileNameText(m_pageFolder));
    } else if (kind == 7) {
        const auto typed = dialogs.askName(languageText(490), {});
        if (!typed)
            return;
        address = *typed;
    } else if (kind == 8) {
        address = base::Text("javascript:history.go(-1)");
    } else {
        return;
    }
    address = base::lowerCase(base::trimBlanks(address));
    // choosePage() answers with an empty text when no page was chosen, and a typed address may be
    // only blanks.
    if (address.empty())
        return;
    // A button takes no target, so it skips the last question.
    if (button) {
        pasteHtml(linkButton(address));
        return;
    }
    static const char* const targets[] = { "_self", "_top", "_blank", "" };
    const int target = dialogs.choose(1, { languageText(491), languageText(492), languageText(493), languageText(494) });
    // Keeps the index inside the table: answer 8 gives targets[2], "_blank", and 9 gives the empty
    // text for no target, while 0 from a closed dialog ends here.
    if (target < 6 || target > 9)
        return;
    pasteHtml(linkTag(address, targets[target - 6]));
}

void PageEditorWindow::insertTable()
{
    const base::Text folder = parts::folderText(m_pageFolder);
    if (!m_context.dialogs->buildTable(folder))
        return;
    const fs::path exchange = m_pageFolder / "tableau.tab";
    std::string table;
    std::error_code error;
    // The error_code overload reports a missing file without throwing; nothing is pasted then.
    if (!fs::is_regular_file(exchange, error) || !base::readWholeFile(exchange, table))
        return;
    // The exchange file is only a carrier between builder and editor, so it is removed from the
    // page's folder once its text is in memory. A failed removal does not stop the insertion.
    fs::remove(exchange, error);
    pasteHtml(base::trimBlanks(base::TextView(table)).bytes());
}

void PageEditorWindow::insertInlineFrame()
{
    if (const auto frame = m_context.dialogs->inlineFrame(base::fileNameText(m_pageFolder)))
        pasteHtml(inlineFrameTag(*frame));
}

void PageEditorWindow::insertRollover()
{
    const auto rollover = m_context.dialogs->rollover(base::fileNameText(m_pageFolder));
    if (!rollover)
        return;
    const std::string tag = rolloverTag(*rollover);
    // Pasted before the page is read back, because that text may be loaded again below and would
    // otherwise lack the rollover.
    pasteHtml(tag);
    // The first rollover of a page brings the script block that rollovers call.
    const std::string page = base::trimBlanks(base::TextView(designText())).bytes();
    if (const std::string withScripts = withPageScripts(page); withScripts != page)
        loadDesign(withScripts);
}

void PageEditorWindow::insertLayer()
{
    const auto layer = m_context.dialogs->layer(base::fileNameText(m_pageFolder));
    if (!layer)
        return;
    const std::string page = base::trimBlanks(base::TextView(designText())).bytes();
    // The layer goes to the end of the body, not to the caret. Without a body end the page is
    // loaded again unchanged.
    loadDesign(appendToBody(page, layerTag(*layer)).value_or(page));
}

}
