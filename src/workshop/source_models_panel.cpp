/*
 * Shows a library of text files in a tree of groups and lets its text be opened, stored, deleted
 * or exchanged with the program block. The tree's clicks arrive as a group and an entry number,
 * which are turned into the keys that the buttons' actions work on. Numbers start at 1 and 0 means
 * nothing is chosen. The text box uses LF between lines, while files and the block get CR LF, so
 * text is converted on the way out. The first functions build and place what tree panels have in
 * common.
 */
#include "workshop/source_models_panel.h"

#include "base/bare_name.h"
#include "base/file_operations.h"
#include "base/install_folder.h"
#include "base/replacing_file.h"
#include "base/text.h"
#include "base/text_encoding.h"
#include "common/user_messages.h"
#include "controls/flat_button.h"
#include "forms/control.h"
#include "workshop/c_compiler.h"
#include "workshop/folder_tree.h"
#include "workshop/texts.h"
#include "workshop/toolbox_tree.h"
#include "workshop/workshop_layout.h"
#include "workshop/workshop_state.h"

#include <QFrame>
#include <QPlainTextEdit>

namespace workshop {

namespace fs = std::filesystem;

QPlainTextEdit* makeTextViewer(QWidget* parent, const char* name)
{
    auto* text = new QPlainTextEdit(parent);
    text->setObjectName(name);
    text->setLineWrapMode(QPlainTextEdit::NoWrap);
    QFont font("Courier New");
    // The hint makes Qt look for another fixed-pitch font where Courier New is not installed.
    font.setStyleHint(QFont::Monospace);
    font.setPointSizeF(9.75);
    font.setBold(true);
    text->setFont(font);
    return text;
}

// The rules get no position here; placeTreePanel gives them one and relies on their order in the
// array.
std::array<QWidget*, 3> makeTreePanelRules(QWidget* parent)
{
    std::array<QWidget*, 3> rules {};
    for (auto& rule : rules) {
        auto* line = new QFrame(parent);
        line->setStyleSheet("background: #B0B0B0;");
        rule = line;
    }
    return rules;
}

// Each handler keeps its own copy of the click function, so the array passed in may be a
// temporary, as it is in the constructor. The parent widget owns the buttons.
std::array<controls::FlatBtn*, 7> makeTreePanelButtons(QWidget* parent, const std::array<TreePanelButton, 7>& buttons)
{
    std::array<controls::FlatBtn*, 7> made {};
    for (std::size_t i = 0; i < made.size(); ++i) {
        made[i] = new controls::FlatBtn(parent);
        made[i]->setCaption(captionText(buttons[i].caption));
        made[i]->on("Click", [click = buttons[i].click](forms::Event&) { click(); });
    }
    return made;
}

// An index means the same button here as in makeTreePanelButtons. Of the rules, 0 and 2 are
// horizontal, 15 high, and 1 is the vertical divider, 15 wide and running from the top down to
// dividerBottom.
void placeTreePanel(QWidget* panel, QWidget* tree, const std::array<controls::FlatBtn*, 7>& buttons,
    const std::array<QWidget*, 3>& rules, const TreePanelLayout& l)
{
    place(panel, l.panel);
    place(tree, l.tree);
    for (std::size_t i = 0; i < buttons.size(); ++i)
        place(buttons[i], l.buttons[i]);
    place(rules[0], { 0, l.topRuleY, l.panel.width, 15 });
    place(rules[1], { l.dividerX, 0, 15, l.dividerBottom });
    place(rules[2], { 0, l.bottomRuleY, 3190, 15 });
}

SourceModelsPanel::SourceModelsPanel(WorkshopState& state, ProgramBlockText block, QWidget* parent)
    : QWidget(parent)
    , m_state(state)
    , m_block(std::move(block))
{
    setObjectName("Picture2");
    setAutoFillBackground(true);
    m_tree = new ToolboxTree(this);
    m_tree->setObjectName("Docmodele");
    m_text = makeTextViewer(this, "Text25");
    m_rules = makeTreePanelRules(this);
    // The order fixes each button's index and so its place in the layout. Delete appears twice:
    // index 0 removes the chosen model, index 5 the whole group.
    m_buttons = makeTreePanelButtons(this, { { { Delete, [this] { deleteModel(); } }, { Reset, [this] { resetModel(); } },
        { Import, [this] { importBlock(); } }, { ExportText, [this] { exportToBlock(); } },
        { NewTheme, [this] { newGroup(); } }, { Delete, [this] { deleteGroup(); } }, { Store, [this] { storeModel(); } } } });
    connect(m_tree, &ToolboxTree::groupClicked, this, [this](int group) { chooseGroup(group); });
    connect(m_tree, &ToolboxTree::entryClicked, this, [this](int group, int entry) { openModel(group, entry); });
}

void SourceModelsPanel::layOut(const TreePanelLayout& l)
{
    placeTreePanel(this, m_tree, m_buttons, m_rules, l);
    place(m_text, l.viewer);
}

fs::path SourceModelsPanel::library() const
{
    return base::entryPath(m_state.installFolder / "ressources", "Sources");
}

// Turns a tree key into a file path, looking up the group folder first and then the file inside
// it. A relative path of "tri/bulle" gives the entry "tri" of the library, then "bulle.txt" in it.
// Without a slash the result is an empty path, which callers must test before using it.
fs::path SourceModelsPanel::modelPath(const base::Text& key) const
{
    const base::Text relative = base::lowerCase(base::trimBlanks(entryRelativePath(key)));
    const auto slash = relative.find('/');
    if (slash == base::Text::npos)
        return {};
    const fs::path group = base::entryPath(library(), relative.substr(0, slash));
    return base::entryPath(group, relative.substr(slash + 1) + ".txt");
}

// Key, caption and number describe one model and are cleared together. The text box is left alone,
// so the text on screen can still be stored or exported.
void SourceModelsPanel::clearModel()
{
    m_modelKey.clear();
    m_modelCaption.clear();
    m_modelNumber = 0;
}

void SourceModelsPanel::clearSelection()
{
    m_groupKey.clear();
    m_groupNumber = 0;
    clearModel();
}

// The old selection is dropped with the old tree, since its numbers would no longer match. A
// non-empty key from fillFolderTree is taken as that of group 1, which becomes the chosen group;
// an empty one leaves no group chosen.
void SourceModelsPanel::reload()
{
    m_tree->removeAll();
    clearSelection();
    m_text->clear();
    m_groupKey = fillFolderTree(*m_tree, library(), FolderTreeKind::SourceModels);
    m_groupNumber = m_groupKey.empty() ? 0 : 1;
}

// The chosen model is not touched, so it may belong to another group than the one now chosen.
void SourceModelsPanel::chooseGroup(int group)
{
    m_groupKey = m_tree->groupKey(group);
    m_groupNumber = group;
}

// Entry 0 drops the chosen model but keeps the group and the text on screen. Otherwise the group
// follows the entry, so a later storeModel files the text beside it. A missing file empties the
// text box.
void SourceModelsPanel::openModel(int group, int entry)
{
    m_modelCaption = m_tree->entryCaption(group, entry);
    m_modelKey = m_tree->entryKey(group, entry);
    m_modelNumber = entry;
    if (entry == 0)
        return;
    chooseGroup(group);
    const fs::path path = modelPath(m_modelKey);
    m_text->setFocus();
    std::error_code error;
    if (path.empty() || !fs::is_regular_file(path, error)) {
        m_text->clear();
        return;
    }
    if (const auto text = readViewedFile(path))
        m_text->setPlainText(qttext::toQString(base::TextView(*text)));
}

// Needs both a group and a model chosen, and an existing file, before it asks anything.
void SourceModelsPanel::deleteModel()
{
    if (m_groupNumber == 0 || m_modelNumber == 0)
        return;
    const fs::path path = modelPath(m_modelKey);
    std::error_code error;
    if (path.empty() || !fs::is_regular_file(path, error))
        return;
    if (!confirmAction(languageText(Delete) + " : " + m_modelCaption))
        return;
    fs::remove(path, error);
    // The entry goes from the group that holds it, whichever group was clicked since.
    const auto [group, entry] = m_tree->findEntry(m_modelKey);
    m_tree->removeEntry(group, entry);
    m_tree->update();
    clearModel();
}

// The group stays chosen, so new text can be typed and stored there; storeModel then proposes an
// empty name.
void SourceModelsPanel::resetModel()
{
    clearModel();
    m_text->clear();
}

// A blank block changes nothing. Otherwise the model is unselected, as the text shown no longer
// comes from it.
void SourceModelsPanel::importBlock()
{
    const std::string block = m_block.get ? m_block.get() : std::string();
    if (base::trimBlanks(base::TextView(block)).empty())
        return;
    clearModel();
    std::string plain;
    // Only a CR directly before an LF is dropped: "a\r\nb" becomes "a\nb", while a lone CR is
    // kept.
    for (std::size_t i = 0; i < block.size(); ++i)
        if (!(block[i] == '\r' && i + 1 < block.size() && block[i + 1] == '\n'))
            plain += block[i];
    m_text->setPlainText(qttext::toQString(base::TextView(plain)));
}

// Adds the text after the present block, then hides the panel. With "a" in the block and "x\ny" in
// the text box, the block becomes "a\r\nx\r\ny". Blank text or a missing accessor leaves the block
// as it is.
void SourceModelsPanel::exportToBlock()
{
    const base::Text model = qttext::fromQString(m_text->toPlainText());
    if (base::trimBlanks(model).empty() || !m_block.get || !m_block.set)
        return;
    std::string crlf;
    for (const char c : model) {
        if (c == '\n')
            crlf += '\r';
        crlf += c;
    }
    m_block.set(m_block.get() + "\r\n" + crlf);
    hide();
}

void SourceModelsPanel::newGroup()
{
    const auto typed = askText(languageText(CreateTheme));
    if (!typed)
        return;
    const base::Text name = base::trimBlanks(*typed);
    if (!isTypedName(name))
        return;
    const fs::path folder = library() / base::fileNamePath(name);
    std::error_code error;
    if (fs::exists(folder, error) || fs::exists(base::entryPath(library(), name), error))
        return;
    // create_directories also returns false when nothing was created, so the tree gains a group
    // only for a folder that is really new.
    if (!fs::create_directories(folder, error))
        return;
    m_tree->addGroup(base::upperCase(name), common::CapitalizeFirst(name), -1);
    // The new group is not chosen: storeModel and deleteGroup do nothing until a group is clicked
    // or an entry opened.
    clearSelection();
}

void SourceModelsPanel::deleteGroup()
{
    if (m_groupNumber == 0)
        return;
    const base::Text name = common::CapitalizeFirst(base::lowerCase(m_groupKey));
    // The name must be a bare one before it is used for a path, because everything in that folder
    // is about to be removed.
    if (name.empty() || !base::isBareName(name))
        return;
    if (!confirmAction(languageText(Delete) + " : " + name))
        return;
    const fs::path folder = base::entryPath(library(), name);
    base::emptyFolder(folder);
    std::error_code error;
    if (fs::exists(folder, error))
        base::removeFolderTree(folder);
    m_tree->removeGroup(m_groupNumber);
    // The group number must not outlive the removed group, or the next action could fall on
    // another one.
    clearSelection();
}

void SourceModelsPanel::storeModel()
{
    if (m_groupNumber == 0)
        return;
    const base::Text group = common::CapitalizeFirst(base::lowerCase(m_groupKey));
    if (group.empty() || !base::isBareName(group))
        return;
    const auto typed = askText(languageText(StoreText), m_modelCaption);
    if (!typed)
        return;
    const base::Text name = base::trimBlanks(*typed);
    if (!isTypedName(name))
        return;
    const fs::path folder = base::entryPath(library(), group);
    const fs::path existing = base::entryPath(folder, name + ".txt");
    std::error_code error;
    // Tested before the file is written, since afterwards it would exist in every case. Storing
    // under an existing name replaces the file and adds no second entry to the tree. A new model
    // "bulle" in group "tri" gets the key "TRI:BULLE".
    if (!fs::exists(existing, error)) {
        m_tree->addEntry(m_groupNumber, base::upperCase(group) + ":" + base::upperCase(name), common::CapitalizeFirst(name), 1);
        m_tree->update();
    }
    std::string crlf;
    for (const char c : qttext::fromQString(m_text->toPlainText())) {
        if (c == '\n')
            crlf += '\r';
        crlf += c;
    }
    base::writeWholeFile(existing, crlf + "\r\n");
}

}
