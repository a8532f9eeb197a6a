// The editor's two drop-down menus: the program menu and the desktop folders menu.

#include "editor/program_editor_panel.h"

#include "base/install_folder.h"
#include "base/text.h"
#include "common/user_messages.h"
#include "editor/display_names.h"
#include "editor/editor_dialogs.h"
#include "editor/program_engine.h"
#include "editor/program_lists.h"
#include "editor/template_library.h"
#include "forms/control.h"
#include "qttext/qt_text.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QToolButton>

namespace editor {

using common::languageText;
namespace fs = std::filesystem;

// Creates both menus and their buttons. The object name given to each item is the key menuEntry
// searches for, and in the desktop menu it is also what chooseDesktopFolder receives, so renaming
// a key means changing those users too.
void ProgramEditorPanel::buildMenus()
{
    m_menuButton = new QToolButton(this);
    m_menuButton->setText(QStringLiteral("Menu    "));
    m_menuButton->setToolTip(qttext::toQString(languageText(212)));
    m_menuButton->setProperty("toolTipText", 212);
    m_menuButton->setPopupMode(QToolButton::InstantPopup);
    m_menu = new QMenu(m_menuButton);
    // The text number is kept on the action beside the caption taken from it. Passing this as the
    // context of the connection makes Qt drop it when the panel is destroyed.
    auto entry = [this](const char* key, int text, auto action) {
        auto* item = m_menu->addAction(qttext::toQString(languageText(text)));
        item->setObjectName(key);
        item->setProperty("languageText", text);
        connect(item, &QAction::triggered, this, action);
        return item;
    };
    auto separator = [this](const char* key) {
        auto* item = m_menu->addSeparator();
        item->setObjectName(key);
        return item;
    };
    entry("fermer", 2, [this] { closePanel(); });
    separator("lg1");
    entry("projet", 145, [this] { newProgramFromTemplate(); });
    separator("lg2");
    entry("groupe", 146, [this] { newBlock(); });
    // A braced list is evaluated from left to right, so the separator and the two entries join the
    // menu in the order written. They are kept together because showThemeEntries hides and shows
    // all three as a group.
    m_themeEntries = { separator("lg3"), entry("creertheme", 19, [this] {
                                              createTheme();
                                              emit sideBarThemesWanted();
                                          }),
        entry("supptheme", 36, [this] {
            deleteTheme();
            emit sideBarThemesWanted();
        }) };
    separator("lg4");
    entry("stockelog", 378, [this] {
        // Cleared before storing, as in newProgramFromTemplate, so that a key set earlier, for
        // instance by editStatementNames, is not in force while the file is stored.
        silentBlockKey = 0;
        storeProgramFile();
    });
    entry("supplog", 357, [this] { deleteProgram(); });
    separator("lg5");
    entry("langage", 30, [this] { editStatementNames(); });
    separator("lu");
    entry("fichier", 189, [this] {
        if (m_tools.fileManager)
            m_tools.fileManager();
        m_text1->setFocus();
    });
    separator("lo");
    entry("doc", 160, [this] {
        if (m_tools.documentation)
            m_tools.documentation();
        m_text1->setFocus();
    });
    m_menuButton->setMenu(m_menu);

    m_desktopMenuButton = new QToolButton(this);
    m_desktopMenuButton->setText(qttext::toQString(common::CapitalizeFirst(languageText(9)) + "  "));
    m_desktopMenuButton->setPopupMode(QToolButton::InstantPopup);
    m_desktopMenu = new QMenu(m_desktopMenuButton);
    auto desktopEntry = [this](const QString& key, const base::Text& text) {
        auto* item = m_desktopMenu->addAction(qttext::toQString(text));
        item->setObjectName(key);
        // The key is captured by value, since the reference parameter is gone by the time the
        // entry is clicked.
        connect(item, &QAction::triggered, this, [this, key] { chooseDesktopFolder(qttext::fromQString(key).bytes()); });
    };
    desktopEntry("intranet", languageText(585));
    m_desktopMenu->addSeparator()->setObjectName("lg1");
    desktopEntry("qaros", common::CapitalizeFirst(base::lowerCase(languageText(641))));
    m_desktopMenu->addSeparator()->setObjectName("ef");
    for (int n = 1; n <= 15; ++n)
        desktopEntry(QString("bur%1").arg(n), common::CapitalizeFirst(languageText(9)) + " " + base::TextView(std::to_string(n)));
    m_desktopMenuButton->setMenu(m_desktopMenu);
}

// The program menu is searched first, so "lg1", which names a separator in both menus, finds that
// menu's one. An unknown key gives nullptr. buildMenus must have run, because both menus are
// dereferenced.
QAction* ProgramEditorPanel::menuEntry(const QString& key) const
{
    for (auto* menu : { m_menu, m_desktopMenu })
        for (auto* action : menu->actions())
            if (action->objectName() == key)
                return action;
    return nullptr;
}

void ProgramEditorPanel::showThemeEntries(bool shown)
{
    for (auto* item : m_themeEntries)
        item->setVisible(shown);
}

void ProgramEditorPanel::newProgramFromTemplate()
{
    bool loaded = false;
    // A templateLibrary tool, when set, stands in for the built-in dialog; either way only a
    // loaded template lets the method go on.
    if (m_tools.templateLibrary) {
        loaded = m_tools.templateLibrary();
    } else {
        FrmLpa3 library(m_context.installFolder, *m_context.keywords, *this, m_dialogs);
        library.showModal();
        loaded = library.Res == 1;
    }
    // Lets pending events, such as repaints left by the closed dialog, run before the file is
    // stored.
    QCoreApplication::processEvents();
    if (!loaded)
        return;
    silentBlockKey = 0;
    storeProgramFile();
    auto name = base::trimBlanks(qttext::fromQString((webProjectMode ? m_combo20 : m_combo2)->currentText())).bytes();
    if (webProjectMode)
        name = webStoredName(name);
    if (name.empty() || !isPlainName(name))
        return;
    // A program named "Demo" gets a folder "demo-rla" in the program folder; one that exists is
    // kept. The error_code overloads do not throw on a file system error, so a folder that cannot
    // be made does not stop the method.
    const auto package = foundEntry(m_programFolder, base::lowerCase(name) + "-rla");
    std::error_code error;
    if (!fs::exists(package, error))
        fs::create_directory(package, error);
    m_text1->setFocus();
}

void ProgramEditorPanel::editStatementNames()
{
    if (!m_tools.statementEditor)
        return;
    // 0 ends here, any other result refreshes the instruction categories, and only 2 goes on to
    // reopen the program.
    const int result = m_tools.statementEditor();
    if (result == 0)
        return;
    emit instructionCategoriesWanted();
    if (result != 2)
        return;
    if (base::trimBlanks(base::TextView(programChooserText())).empty())
        return;
    // The chosen block is noted before openProgramFile runs; with a key of 0 or less the program
    // is not reopened and only the focus moves.
    silentBlockKey = static_cast<std::int16_t>(chosenBlockKey());
    if (silentBlockKey > 0)
        openProgramFile();
    m_text1->setFocus();
}

void ProgramEditorPanel::leaveWebMode()
{
    showThemeEntries(true);
    m_combo4->show();
    m_combo2->show();
    m_combo18->hide();
    m_combo19->hide();
    m_combo20->hide();
    m_combo2->clear();
    // The flag changes before razlpa0 runs, the same order chooseDesktopFolder uses when it enters
    // web mode.
    webProjectMode = false;
    razlpa0();
}

void ProgramEditorPanel::chooseDesktopFolder(const std::string& key)
{
    // Comes before any change, so a refusal leaves the folder, the choosers and the mode as they
    // were.
    if (!keepOrDropTypedText())
        return;
    if (key != "intranet" && webProjectMode)
        leaveWebMode();
    if (key == "intranet") {
        m_label14->setText(qttext::toQString(base::upperCase(languageText(585)) + " :"));
        showThemeEntries(false);
        m_combo4->hide();
        m_combo2->hide();
        m_combo18->show();
        layOutWebChoosers();
        m_programFolder = homeSiteChosen() ? webRoot(m_context.installFolder, m_context.iisWebRoot) : fs::path();
        m_combo19->clear();
        m_combo20->clear();
        m_combo20->setEditText({});
        m_combo20->show();
        webProjectMode = true;
        razlpa0();
        return;
    }
    int number = 0;
    if (key != "qaros") {
        if (!key.starts_with("bur"))
            return;
        // "bur12" gives 12; a suffix that does not start with a number gives 0, which the range
        // check turns away.
        number = std::atoi(key.c_str() + 3);
        if (number < 1 || number > 15)
            return;
    }
    // With number 3 the folder becomes "projet3"; "qaros" leaves number at 0 and gives "projets".
    // The folder is set before reloadDesktopFolder is called.
    if (!m_context.currentDesktopFolder)
        return;
    *m_context.currentDesktopFolder = number ? "projet" + std::to_string(number) : "projets";
    m_label14->setText(qttext::toQString(number ? base::upperCase(languageText(9)) + " " + base::TextView(std::to_string(number)) + " :"
                                               : base::upperCase(languageText(641)) + " :"));
    reloadDesktopFolder();
}

}
