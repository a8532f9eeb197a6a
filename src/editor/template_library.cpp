/*
 * Stores single blocks of source as small counted files and offers them in a dialog: groups in the
 * left list, the templates of the selected group in the right one. On the way to disk keyword
 * names are turned into numbers, and on the way to the editor numbers become names of the current
 * table. The buttons take their target from the selections in the two lists, through groupFolder
 * and chosen. After a change on disk the list concerned is filled again from the folder, so the
 * lists hold no state of their own to keep in step.
 */
#include "editor/template_library.h"

#include "base/file_operations.h"
#include "base/install_folder.h"
#include "base/keyword_table.h"
#include "base/number_text.h"
#include "base/replacing_file.h"
#include "base/text.h"
#include "common/user_messages.h"
#include "controls/flat_button.h"
#include "editor/editor_dialogs.h"
#include "editor/program_editor_panel.h"
#include "editor/program_lists.h"
#include "forms/control.h"
#include "kiv/compiler/keyword_tokens.h"

#include <QListWidget>

namespace editor {

namespace fs = std::filesystem;

namespace {

using common::languageText;

}

// Takes the count from the first line and cuts that many characters after it, less the closing CR
// LF. For " 5 \r\nabc\r\n" the text starts at 5, the count 5 just fits the 5 bytes left, and "abc"
// comes back.
std::optional<std::string> readTemplateFile(const fs::path& file)
{
    std::string bytes;
    if (!base::readWholeFile(file, bytes))
        return std::nullopt;
    const auto lineEnd = bytes.find("\r\n");
    if (lineEnd == std::string::npos)
        return std::nullopt;
    const auto count = base::trimBlanks(base::TextView(bytes.substr(0, lineEnd))).bytes();
    // Digits alone, and nine at most, so that std::stoul below can neither throw nor overflow.
    if (count.empty() || count.find_first_not_of("0123456789") != std::string::npos || count.size() > 9)
        return std::nullopt;
    const auto n = std::stoul(count);
    const auto start = lineEnd + 2;
    // A count below 2 would make n - 2 wrap round to a huge length. The subtraction on the right
    // cannot wrap, as the line end was found inside bytes.
    if (n < 2 || n > bytes.size() - start)
        return std::nullopt;
    return kiv::trimSpaces(base::TextView(std::string_view(bytes).substr(start, n - 2))).bytes();
}

// The count includes the closing CR LF, hence the 2: "abc" is written as " 5 \r\nabc\r\n", which
// readTemplateFile takes apart again.
bool writeTemplateFile(const fs::path& file, std::string_view text)
{
    std::string bytes = " " + std::to_string(text.size() + 2) + " \r\n";
    bytes += text;
    bytes += "\r\n";
    return base::writeWholeFile(file, bytes);
}

// The keywords are fetched by number, so the text follows the names of the given table. It ends
// without CR LF because writeTemplateFile adds one.
std::string defaultTemplateText(const base::KeywordTable& keywords)
{
    const std::string page = "\t" + keywords.name(43);
    return "!\t---\r\n!\tKIV\r\n!\t---\r\n!\r\n" + keywords.name(31) + "(1)\r\n\t" + keywords.name(92) + "(B,5,0,1)\r\n" + page
        + "(F,2,V1)\r\n" + page + "(A,800,400)\r\n" + page + "(D,KIV)\r\n" + page + "(K,1,V1,V2)\r\n" + page
        + "(G,0,0,0,0,V1,V2)\r\n" + page + "(H,0,0,V1,V2)\r\n" + page + "(V)\r\n" + keywords.name(34) + "(B)";
}

// Builds the lists and buttons first, then makes sure the folder and the default template exist,
// and fills the group list last so that a newly made "generique" shows up in it. The template list
// stays empty until a group is clicked.
FrmLpa3::FrmLpa3(fs::path installFolder, const base::KeywordTable& keywords, ProgramEditorPanel& editor, EditorDialogs& dialogs)
    : CommonDialog("FrmLpa3", 8640, 6195, 8175, 5750)
    , m_installFolder(std::move(installFolder))
    , m_keywords(keywords)
    , m_editor(editor)
    , m_dialogs(dialogs)
{
    auto list = [this](const char* name, int left, int width) {
        auto* box = new QListWidget(this);
        box->setObjectName(name);
        box->setGeometry(left / forms::twipsPerPixel, 1090 / forms::twipsPerPixel, width / forms::twipsPerPixel, 4050 / forms::twipsPerPixel);
        QFont font("Arial");
        font.setPointSize(9);
        box->setFont(font);
        box->setFocusPolicy(Qt::NoFocus);
        return box;
    };
    m_list1 = list("List1", 600, 3680);
    m_list2 = list("List2", 4350, 3660);
    connect(m_list1, &QListWidget::itemClicked, this, [this] { listTemplates(); });
    struct Button {
        int left, top, width, text;
    };
    // The position in this table is the index clickButton receives, so the rows must keep the
    // order of its cases. Rows 2 and 3 stand under the groups, 4 and 5 under the templates, the
    // others above the lists. The last number selects the caption in languageText.
    const Button buttons[7] = { { 4350, 600, 1815, 3 }, { 6225, 600, 1815, 139 }, { 600, 5280, 1815, 23 }, { 2475, 5280, 1815, 25 },
        { 4350, 5280, 1815, 37 }, { 6240, 5280, 1815, 25 }, { 600, 600, 3690, 2 } };
    for (int i = 0; i < 7; ++i) {
        const auto& b = buttons[i];
        auto* button = addButton(("Label1_" + std::to_string(i)).c_str(), b.left, b.top, b.width, 345);
        button->setCaption(languageText(b.text));
        // The index is captured by value, since i changes with the next turn of the loop.
        button->on("Click", [this, i](forms::Event&) { clickButton(i); });
    }
    Res = 0;
    std::error_code error;
    // Comes before the default file, which is written into this folder.
    fs::create_directories(visualFolder() / "generique", error);
    const auto defaultFile = foundEntry(foundEntry(visualFolder(), "generique"), "defaut.dat");
    // Written when absent and otherwise left alone, so a default template the user has changed
    // survives the next opening.
    if (!fs::exists(defaultFile, error)) {
        auto text = defaultTemplateText(m_keywords);
        // Stored with numbers like a saved template, because button 0 turns numbers into names
        // whatever file it reads.
        kiv::keywordNamesToNumbers(text, m_keywords);
        writeTemplateFile(defaultFile, text);
    }
    listTemplateGroups();
    roundCorners();
}

fs::path FrmLpa3::visualFolder() const
{
    return foundEntry(foundEntry(m_installFolder, "ressources"), "visual");
}

// Gives an empty text when nothing is selected; callers test for that instead of for a missing
// item.
base::Text FrmLpa3::chosen(const QListWidget* list) const
{
    const auto* item = list->currentItem();
    return item ? base::trimBlanks(qttext::fromQString(item->text())) : base::Text();
}

// Gives nullopt when no group is selected or its name is not a plain one. The list shows names
// with the first letter raised, which may differ from the spelling on disk, so the name goes
// through foundEntry instead of being joined to the path.
std::optional<fs::path> FrmLpa3::groupFolder() const
{
    const auto group = chosen(m_list1);
    if (group.empty() || !isPlainName(group))
        return std::nullopt;
    return foundEntry(visualFolder(), group);
}

void FrmLpa3::listTemplateGroups()
{
    m_list1->clear();
    // The selected group is lost with the first list, so its templates have to go as well.
    m_list2->clear();
    for (const auto& name : listFolderNames(visualFolder()))
        if (isListableFolder(visualFolder() / base::fileNamePath(name)))
            m_list1->addItem(qttext::toQString(common::CapitalizeFirst(base::trimBlanks(name))));
}

void FrmLpa3::listTemplates()
{
    m_list2->clear();
    const auto folder = groupFolder();
    if (!folder)
        return;
    for (const auto& entry : listFolderNames(*folder)) {
        const auto name = base::trimBlanks(entry);
        std::error_code error;
        // The ending is compared in lower case and its four characters are cut off: "bloc.DAT" is
        // shown as "Bloc". clickButton puts ".dat" back to find the file.
        if (base::lowerCase(name).ends_with(".dat") && fs::is_regular_file(*folder / base::fileNamePath(entry), error))
            m_list2->addItem(qttext::toQString(common::CapitalizeFirst(base::TextView(name.substr(0, name.size() - 4)))));
    }
}

void FrmLpa3::clickButton(int index)
{
    std::error_code error;
    const auto group = groupFolder();
    // Copied before any question is asked or any list filled again, so later steps do not depend
    // on the selection still being there.
    const auto name = chosen(m_list2);
    const auto templateFile = [&]() -> std::optional<fs::path> {
        if (!group || name.empty() || !isPlainName(name))
            return std::nullopt;
        return foundEntry(*group, name + ".dat");
    };
    switch (index) {
    case 0: {
        // With no template selected, the default template is inserted.
        const auto file = templateFile().value_or(foundEntry(foundEntry(visualFolder(), "generique"), "defaut.dat"));
        auto text = readTemplateFile(file);
        if (!text)
            return;
        kiv::keywordNumbersToNames(*text, m_keywords);
        // Asked once the file has been read, so an unreadable template costs the user no question.
        // On a refusal the editor is left as it is and the dialog stays open.
        if (!m_editor.keepOrDropTypedText())
            return;
        m_editor.setBlockText(*text);
        m_editor.razlpa2();
        // Set before closing, as this is how the opener learns that a template was inserted.
        Res = 1;
        closeDialog();
        return;
    }
    case 1: {
        // The template is the editor's current block. Without a selected group or with an empty
        // block nothing is asked.
        auto text = kiv::trimSpaces(base::TextView(m_editor.blockText())).bytes();
        if (!group || text.empty())
            return;
        kiv::keywordNamesToNumbers(text, m_keywords);
        const auto typed = m_dialogs.askName(languageText(107), "");
        const base::Text newName = typed ? base::trimBlanks(*typed) : base::Text();
        if (newName.empty() || !isPlainName(newName))
            return;
        writeTemplateFile(foundEntry(*group, newName + ".dat"), text);
        listTemplates();
        return;
    }
    case 2: {
        const auto typed = m_dialogs.askName(languageText(108), "");
        const base::Text newName = typed ? base::trimBlanks(*typed) : base::Text();
        // An existing group is left alone and the dialog does nothing; a cancelled question
        // arrives here as an empty name.
        if (newName.empty() || !isPlainName(newName) || fs::exists(foundEntry(visualFolder(), newName), error))
            return;
        fs::create_directory(visualFolder() / base::fileNamePath(newName), error);
        listTemplateGroups();
        return;
    }
    case 3:
        if (!group)
            return;
        // The folder may have gone since it was listed; the list is then brought up to date
        // instead of asking about it.
        if (!fs::is_directory(*group, error)) {
            listTemplateGroups();
            return;
        }
        if (!m_dialogs.choose(languageText(25) + " : " + base::TextView(chosen(m_list1)), languageText(18)))
            return;
        // The contents go first; the folder itself is removed in a second step if it is still
        // there.
        base::emptyFolder(*group);
        if (fs::exists(*group, error))
            base::removeFolderTree(*group);
        listTemplateGroups();
        return;
    case 4: {
        const auto file = templateFile();
        if (!file || !fs::is_regular_file(*file, error))
            return;
        const auto typed = m_dialogs.askName(languageText(37), name);
        const base::Text newName = typed ? base::trimBlanks(*typed) : base::Text();
        // A new name that differs in letter case alone counts as the same: "bloc" for "Bloc"
        // changes nothing.
        if (newName.empty() || !isPlainName(newName) || base::equalsIgnoringCase(newName, name))
            return;
        // The target is built on the group's folder, so the template stays in its group.
        base::renameWithShell(*file, *group / base::fileNamePath(newName + ".dat"));
        listTemplates();
        return;
    }
    case 5: {
        const auto file = templateFile();
        if (!file)
            return;
        // As for a group, a file that has vanished leads to a fresh list and no question.
        if (!fs::is_regular_file(*file, error)) {
            listTemplates();
            return;
        }
        if (!m_dialogs.choose(languageText(25) + " : " + name, languageText(18)))
            return;
        fs::remove(*file, error);
        listTemplates();
        return;
    }
    case 6:
        closeDialog();
        return;
    default:
        return;
    }
}

}
