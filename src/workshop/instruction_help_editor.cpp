/*
 * Edits the help pages of the language's statements and renames categories and statements.
 * Choosing a category lists its pages, and choosing a statement loads its page into the one
 * editor, which storePage and renameStatement write back. The list selections are the only record
 * of what is open, so most methods start by reading them and stop when one is empty. A category
 * rename touches a folder; a statement rename touches the page, the keyword table and "kiv.dat",
 * in that order.
 */
#include "workshop/instruction_help_editor.h"

#include "base/bare_name.h"
#include "base/file_operations.h"
#include "base/install_folder.h"
#include "base/keyword_table.h"
#include "base/text.h"
#include "base/path_checks.h"
#include "base/text_encoding.h"
#include "common/escape_closes.h"
#include "common/pending_messages.h"
#include "common/user_messages.h"
#include "controls/flat_button.h"
#include "forms/control.h"
#include "richtext/rich_text_box.h"
#include "workshop/texts.h"
#include "workshop/workshop_state.h"

#include <QListWidget>
#include <QTextDocument>
#include <QTextEdit>

namespace workshop {

namespace fs = std::filesystem;

namespace {

// "PRINT" becomes "Print.rtf", the spelling used for writing; reading goes through entryPath,
// which can find a file in another letter case.
base::Text pageFileName(const base::Text& statement)
{
    return common::CapitalizeFirst(base::lowerCase(statement)) + ".rtf";
}

}

Frmlocal1::Frmlocal1(fs::path installFolder, base::KeywordTable& keywords)
    : CommonDialog("Frmlocal1", 15270, 8460, 14790, 7980)
    , m_installFolder(std::move(installFolder))
    , m_keywords(keywords)
{
    QFont listFont("Arial");
    listFont.setPointSize(9);
    listFont.setBold(true);
    m_categories = new QListWidget(this);
    m_categories->setObjectName("List1");
    m_categories->setFont(listFont);
    m_categories->setGeometry(480 / forms::twipsPerPixel, 960 / forms::twipsPerPixel, 2700 / forms::twipsPerPixel, 6420 / forms::twipsPerPixel);
    m_statements = new QListWidget(this);
    m_statements->setObjectName("List2");
    m_statements->setFont(listFont);
    m_statements->setGeometry(3300 / forms::twipsPerPixel, 960 / forms::twipsPerPixel, 2700 / forms::twipsPerPixel, 6420 / forms::twipsPerPixel);
    m_page = new richtext::RichTextBox(this);
    m_page->setObjectName("Text1");
    m_page->setGeometry(6180 / forms::twipsPerPixel, 960 / forms::twipsPerPixel, 8800 / forms::twipsPerPixel, 6300 / forms::twipsPerPixel);

    struct Place { const char* name; int left; int top; };
    const Place places[5] = { { "command0", 480, 420 }, { "command1", 480, 7500 }, { "command2", 3300, 7500 },
        { "command3", 6180, 7380 }, { "command4", 6180, 420 } };
    const int captions[5] = { Close, Rename, Rename, Store, Reload };
    for (int i = 0; i < 5; ++i) {
        m_commands[i] = addButton(places[i].name, places[i].left, places[i].top, 1440, 360);
        m_commands[i]->setCaption(captionText(captions[i]));
        // i is captured by value and links the place, the caption and the action of a button, so
        // the two arrays above and this switch must keep the same order. Commands 1 and 2 share
        // the caption Rename: the first is for the category list, the second for the statement
        // list.
        m_commands[i]->on("Click", [this, i](forms::Event&) {
            switch (i) {
            case 0: closeDialog(); break;
            case 1: renameCategory(); break;
            case 2: renameStatement(); break;
            case 3: storePage(); break;
            case 4: reloadPage(); break;
            }
        });
    }
    common::closeOnEscape(*this, *m_commands[0]);
    connect(m_categories, &QListWidget::itemClicked, this, [this] { chooseCategory(); });
    connect(m_statements, &QListWidget::itemClicked, this, [this] { chooseStatement(); });
    resultat = 0;
    // The list is filled only after both list widgets exist, since filling it clears them both.
    fillCategoryList();
    roundCorners();
}

fs::path Frmlocal1::helpFolder() const
{
    return base::entryPath(m_installFolder / "ressources", "instructions");
}

fs::path Frmlocal1::categoryFolder(base::TextView category) const
{
    return base::entryPath(helpFolder(), category);
}

// This is the caption in the list, not the folder's exact name. categoryFolder passes it to
// entryPath to reach the folder on disk.
base::Text Frmlocal1::selectedCategory() const
{
    const auto* item = m_categories->currentItem();
    return item ? base::trimBlanks(qttext::fromQString(item->text())) : base::Text();
}

base::Text Frmlocal1::selectedStatement() const
{
    const auto* item = m_statements->currentItem();
    return item ? base::trimBlanks(qttext::fromQString(item->text())) : base::Text();
}

// Clearing the lists also drops their selections, so a category must be chosen again afterwards.
// The page is left alone, and a caller that makes it stale must empty it.
void Frmlocal1::fillCategoryList()
{
    m_categories->clear();
    m_statements->clear();
    for (const auto& name : listFolders(helpFolder()))
        m_categories->addItem(qttext::toQString(common::CapitalizeFirst(name)));
}

int Frmlocal1::findStatementNumber(base::TextView name) const
{
    const base::Text key = base::upperCase(base::trimBlanks(base::Text(name)));
    // A blank name stops here, since it would otherwise match a keyword whose own name is blank.
    if (key.empty())
        return 0;
    for (int k = base::FirstStatementKeyword; k <= base::LastStatementKeyword; ++k)
        if (key == base::upperCase(base::trimBlanks(base::TextView(m_keywords.name(k)))))
            return k;
    return 0;
}

// Accepts letters, digits and underscores, with no digit in first place, and counts bytes from
// 0xC0 up as letters. "MOVE_2" passes, "2MOVE" fails on its first character and "MOVE-2" on the
// hyphen.
bool Frmlocal1::isKeywordName(base::TextView name)
{
    if (name.empty())
        return false;
    const auto first = static_cast<unsigned char>(name[0]);
    if (first >= '0' && first <= '9')
        return false;
    for (const char c : name) {
        const auto u = static_cast<unsigned char>(c);
        const bool letter = (u >= 'A' && u <= 'Z') || (u >= 'a' && u <= 'z') || u >= 0xC0;
        if (!letter && !(u >= '0' && u <= '9') && u != '_')
            return false;
    }
    return true;
}

void Frmlocal1::chooseCategory()
{
    m_statements->clear();
    m_page->setRtf({});
    const base::Text category = selectedCategory();
    if (category.empty()) {
        showLanguageText(ChooseTheme);
        return;
    }
    for (const auto& file : listFiles(categoryFolder(category), "*.rtf")) {
        const base::Text name = base::upperCase(file.substr(0, file.size() - 4));
        // A page is listed only while its file name is the current name of a statement, so other
        // rich-text files in the folder stay out of sight.
        if (findStatementNumber(name) != 0)
            m_statements->addItem(qttext::toQString(name));
    }
    m_page->setRtf({});
}

// Also serves as reloadPage: edits that were not stored are replaced by the file's text, or by an
// empty page when there is no file.
void Frmlocal1::chooseStatement()
{
    const base::Text category = selectedCategory();
    const base::Text statement = selectedStatement();
    if (category.empty() || statement.empty())
        return;
    const fs::path file = base::entryPath(categoryFolder(category), statement + ".rtf");
    if (base::isFile(file))
        m_page->loadFile(file);
    else
        m_page->setRtf({});
}

void Frmlocal1::storePage()
{
    const base::Text category = selectedCategory();
    const base::Text statement = selectedStatement();
    if (category.empty() || statement.empty())
        return;
    const fs::path folder = categoryFolder(category);
    const fs::path existing = base::entryPath(folder, base::TextView(pageFileName(statement)));
    const fs::path target = folder / base::fileNamePath(base::TextView(pageFileName(statement)));
    const bool saved = m_page->saveFile(target);
    // The page may have been found under another spelling, such as "PRINT.RTF". That file is
    // removed once "Print.rtf" is saved, and a failed save leaves it in place.
    if (saved && existing != target) {
        std::error_code error;
        fs::remove(existing, error);
    }
    showLanguageText(saved ? Updated : EndedOnError);
    if (saved)
        resultat = 1;
}

void Frmlocal1::renameCategory()
{
    const base::Text oldName = selectedCategory();
    if (oldName.empty())
        return;
    const auto typed = askText(languageText(Rename), oldName);
    if (!typed)
        return;
    const base::Text newName = base::trimBlanks(*typed);
    // A name that differs only in letter case counts as unchanged, so the folder keeps its
    // spelling.
    if (base::equalsIgnoringCase(newName, oldName))
        return;
    // The name becomes a single folder name under the help folder, so an empty one or one with
    // path parts is refused before anything is renamed.
    if (newName.empty() || !base::isBareName(newName)) {
        showLanguageText(Error);
        return;
    }
    std::error_code error;
    if (fs::exists(base::entryPath(helpFolder(), newName), error)) {
        showLanguageText(GroupExists);
        return;
    }
    base::renameWithShell(categoryFolder(oldName), helpFolder() / base::fileNamePath(newName));
    common::runPendingMessages();
    // The list is read again from disk, so it shows the folders that are really there after the
    // rename.
    fillCategoryList();
    m_page->setRtf({});
    resultat = 1;
}

void Frmlocal1::renameStatement()
{
    const base::Text category = selectedCategory();
    if (category.empty())
        return;
    const base::Text oldName = selectedStatement();
    const int n = findStatementNumber(oldName);
    // Also covers the case of no selected statement, because an empty name has number 0.
    if (n == 0)
        return;
    const auto typed = askText(languageText(Rename), oldName);
    if (!typed)
        return;
    const base::Text newName = base::upperCase(base::trimBlanks(*typed));
    if (base::equalsIgnoringCase(newName, oldName))
        return;
    // Statements are looked up by name and the first match wins, so two with the same name could
    // not be told apart.
    if (findStatementNumber(newName) != 0) {
        showLanguageText(FileExists);
        return;
    }
    // The compiler must read the name back: one word, and not an expression function's.
    bool function = false;
    // newName is already in upper case, so the function names are raised to upper case for the
    // comparison. An empty new name gets past the duplicate test above and is refused by
    // isKeywordName below.
    for (int k = base::FirstFunctionKeyword; k <= base::LastFunctionKeyword; ++k)
        function = function || newName == base::TextView(base::upperCase(m_keywords.name(k)));
    if (!isKeywordName(newName) || function) {
        showLanguageText(Error);
        return;
    }
    // The old name is replaced in the page's text, never in its formatting.
    const base::Text oldUpper = base::upperCase(oldName);
    QTextDocument& document = *m_page->editor()->document();
    QTextCursor cursor(&document);
    // The edit block makes all the replacements one undo step.
    cursor.beginEditBlock();
    // Each search goes on from behind the text just inserted, so the loop ends even when the new
    // name contains the old one, as with "PRINT" and "PRINTER". The match is case-sensitive:
    // "print" in lower case stays.
    for (QTextCursor found = document.find(qttext::toQString(oldUpper), 0, QTextDocument::FindCaseSensitively);
         !found.isNull(); found = document.find(qttext::toQString(oldUpper), found, QTextDocument::FindCaseSensitively))
        found.insertText(qttext::toQString(newName));
    cursor.endEditBlock();

    const fs::path folder = categoryFolder(category);
    const fs::path oldPage = base::entryPath(folder, oldName + ".rtf");
    // The page is saved before the old file is removed or the keyword table changes, so a failed
    // save leaves both as they were. What is written is the editor's content, including edits not
    // stored before.
    if (!m_page->saveFile(folder / base::fileNamePath(base::TextView(pageFileName(newName))))) {
        showLanguageText(EndedOnError);
        return;
    }
    if (oldPage != folder / base::fileNamePath(base::TextView(pageFileName(newName)))) {
        std::error_code error;
        fs::remove(oldPage, error);
    }
    m_keywords.setName(n, newName.bytes());
    const bool stored = m_keywords.save(m_installFolder / "kiv.dat");
    // The selected item takes the new name, because selectedStatement reads it from there for the
    // next store or rename.
    m_statements->currentItem()->setText(qttext::toQString(common::CapitalizeFirst(newName)));
    showLanguageText(stored ? Updated : EndedOnError);
    resultat = 2;
}

}
