#pragma once

// The program editor panel of the desktop window: one block of the open Kiv
// program as text, the block and name lists, the theme and program choosers,
// and the operations on program files. While a program is open, the
// procedures installed in the engine are the program; the text on screen is
// the listing of one of them.

#include "base/text_encoding.h"
#include "editor/editor_blocks.h"

#include <QWidget>

#include <array>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

class QComboBox;
class QFileSystemWatcher;
class QLabel;
class QMenu;
class QPlainTextEdit;
class QProgressBar;
class QToolButton;

namespace base {
class KeywordTable;
}

namespace controls {
class FlatBtn;
}

namespace workshop {
class Workshop;
}

namespace editor {

class EditorDialogs;
class InstructionAssistant;
class ProgramEngine;
class ProgramRunner;

struct EditorContext {
    std::filesystem::path installFolder;
    std::string* currentDesktopFolder = nullptr; // CurrentDesktopFolder
    const base::KeywordTable* keywords = nullptr;
    std::string iisWebRoot;
};

// The tools the editor's menu opens; a tool left empty is not there.
struct EditorTools {
    std::function<bool()> templateLibrary {}; // true when a template was put into the editor
    std::function<int()> statementEditor {};  // 0 nothing changed, 1 a help page, 2 a statement name
    std::function<void()> fileManager {};
    std::function<void()> documentation {};
};

class ProgramEditorPanel : public QWidget {
    Q_OBJECT
public:
    ProgramEditorPanel(EditorContext context, ProgramEngine& engine, EditorDialogs& dialogs, QWidget* parent = nullptr);

    // Without a runner the test run reports that it cannot run.
    void setRunner(ProgramRunner* runner) { m_runner = runner; }
    void setTools(EditorTools tools) { m_tools = std::move(tools); }
    const EditorTools& tools() const { return m_tools; }
    // Shows (true) or hides the desktop's busy animation around a test run.
    void setBusyAnimation(std::function<void(bool)> show) { m_busyAnimation = std::move(show); }

    // Resets: empty editor; new program from the built-in text; new program from Text1.
    void razlpa0();
    void razlpa1();
    void razlpa2();
    void refreshBlockLists();

    // The block on screen; true when it compiled.
    bool compileEditorBlock();
    void decoderbloc();
    void hideBlockToolsIfNoProgram();
    // The compile button: compiles, then selects the error line after the message.
    void pressCompileButton();

    // Program files in programFolder().
    void openProgramFile();
    void storeProgramFile();
    void deleteProgram();
    void testRunProgram();
    // Stores the program into its own file without a question, so that compiled edits outlive
    // a switch to another program; nothing when no block was compiled since the program was
    // opened or stored, or when the chooser names no program or another one.
    void keepEditsInItsFile();
    // Before the block's text is replaced by another block's or program's, or the panel closes:
    // true to go on.
    // Text typed since the block was shown or compiled is not dropped unasked: "Stocker un
    // logiciel" compiles it and stores the program into its own file (false when the block does
    // not compile or the program has no file yet, the text kept on screen); "Annuler" keeps the
    // text on screen and answers false.
    bool keepOrDropTypedText();

    void listThemeFolders();
    // The program chooser filled from the chosen theme's or web project's folder, which is
    // then watched: files put there by others show without choosing the theme again.
    void listThemePrograms();

    // The editor menu's actions.
    void newProgram();
    void newBlock();
    void closePanel();

    // Shown on opening the panel: the desktop's caption and the block tools.
    void prepareForShow();

    // The split view: CmDouble, a block and a bookmark of the second pane.
    void toggleSplitView();
    void showSecondPaneBlock(int index);
    void jumpToSecondPaneBookmark();

    // Theme folders of the current desktop folder.
    void createTheme();
    void deleteTheme();
    // Empties the editor and lists the current desktop folder, made when missing.
    void reloadDesktopFolder();

    // Clicks of the theme and program choosers.
    void onThemeChosen();
    void onProgramChosen();

    // The web choosers.
    void listWebSites();
    void onWebSiteChosen();
    void onWebProjectChosen();
    void onWebProgramChosen();

    // The program menu's "projet" and "langage", and the desktop folders
    // menu ("intranet", "qaros", "bur1" to "bur15").
    void newProgramFromTemplate();
    void editStatementNames();
    void chooseDesktopFolder(const QString& key);
    // Menu entries by key, in the program menu or the desktop folders menu.
    QAction* menuEntry(const QString& key) const;
    void showThemeEntries(bool shown);

    std::int16_t silentBlockKey = 0;
    bool webProjectMode = false;
    const std::filesystem::path& programFolder() const { return m_programFolder; }
    void setProgramFolder(std::filesystem::path folder) { m_programFolder = std::move(folder); }

    // The text of Text1 as Windows-1252 with CR LF line ends, and back.
    std::string blockText() const;
    void setBlockText(std::string_view text);

    QPlainTextEdit* text1() const { return m_text1; }
    QPlainTextEdit* text5() const { return m_text5; }
    QComboBox* combo1() const { return m_combo1; }
    QComboBox* combo2() const { return m_combo2; }
    QComboBox* combo3() const { return m_combo3; }
    QComboBox* combo4() const { return m_combo4; }
    QComboBox* combo15() const { return m_combo15; }
    QComboBox* combo16() const { return m_combo16; }
    QComboBox* combo17() const { return m_combo17; }
    QComboBox* combo18() const { return m_combo18; }
    QComboBox* combo19() const { return m_combo19; }
    QComboBox* combo20() const { return m_combo20; }
    QProgressBar* bar1() const { return m_bar1; }
    QToolButton* menuButton() const { return m_menuButton; }
    QToolButton* desktopMenuButton() const { return m_desktopMenuButton; }
    QMenu* menu() const { return m_menu; }
    QMenu* desktopMenu() const { return m_desktopMenu; }
    QWidget* titleStrip() const { return m_titleStrip; }
    QLabel* desktopCaption() const { return m_label14; }
    controls::FlatBtn* command(int i) const { return m_commands[i]; }
    controls::FlatBtn* closeButton() const { return m_closeButton; }
    controls::FlatBtn* splitToggle() const { return m_splitToggle; }
    QWidget* leftFrame() const { return m_leftFrame; }
    InstructionAssistant& assistant() const { return *m_assistant; }
    QWidget* rightFrame() const { return m_rightFrame; }
    // The workshop menu, its sub-panels and the calculator.
    workshop::Workshop& workshop() const { return *m_workshop; }

signals:
    // The panel was closed by its menu or its close button.
    void closed();
    // The side bar's themes are to be collected again.
    void sideBarThemesWanted();
    // The instruction categories are to be listed again.
    void instructionCategoriesWanted();

private:
    // The block name chooser names the block on screen.
    void nameShownBlock();
    // The items appended to a chooser.
    static void setItems(QComboBox* combo, const std::vector<base::Text>& items);
    void buildControls();
    void buildMenus();
    void leaveWebMode();
    bool homeSiteChosen() const;
    void layOutWebChoosers();
    void showLanguageText(int n);
    void updateGauge();
    void resetToOnePane();
    std::filesystem::path desktopFolder() const;
    std::optional<std::filesystem::path> chosenProgramFolder() const;
    base::Text programChooserText() const;
    void setProgramChooserText(base::TextView text);
    // The theme program chooser names the file of a program other than the one open.
    bool chooserNamesAnotherProgram() const;
    int chosenBlockKey() const;
    void selectInText(int start, int length);
    void onBlockNameChosen(int index);
    // Shows the block of the key chosen in a block list, once the typed text of the block shown
    // is kept or dropped as the user answers.
    void showChosenBlock(const QString& key);
    void onBookmarkChosen();

    EditorContext m_context;
    ProgramEngine& m_engine;
    EditorDialogs& m_dialogs;
    ProgramRunner* m_runner = nullptr;
    EditorTools m_tools;
    std::function<void(bool)> m_busyAnimation;
    std::filesystem::path m_programFolder;
    std::optional<Selection> m_errorSelection; // ErrorLineLength and where it starts
    // The file the program in the engine was opened from or last stored to; empty for a new one.
    base::Text m_programFileName;
    // A block was compiled since the program was opened or stored.
    bool m_unstoredEdits = false;
    // The block's text as the program showed it or as last compiled, to tell typed text from it.
    std::string m_shownBlockText;

    QWidget* m_leftFrame = nullptr;
    QWidget* m_rightFrame = nullptr;
    QWidget* m_titleStrip = nullptr;
    QLabel* m_label14 = nullptr;
    QPlainTextEdit* m_text1 = nullptr;
    QPlainTextEdit* m_text5 = nullptr;
    QComboBox* m_combo1 = nullptr;
    QComboBox* m_combo2 = nullptr;
    QComboBox* m_combo3 = nullptr;
    QComboBox* m_combo4 = nullptr;
    QComboBox* m_combo15 = nullptr;
    QComboBox* m_combo16 = nullptr;
    QComboBox* m_combo17 = nullptr;
    QComboBox* m_combo18 = nullptr;
    QComboBox* m_combo19 = nullptr;
    QComboBox* m_combo20 = nullptr;
    QFileSystemWatcher* m_listedFolderWatch = nullptr;
    QProgressBar* m_bar1 = nullptr;
    QToolButton* m_menuButton = nullptr;
    QToolButton* m_desktopMenuButton = nullptr;
    QMenu* m_menu = nullptr;
    QMenu* m_desktopMenu = nullptr;
    std::array<QAction*, 3> m_themeEntries {};
    std::array<controls::FlatBtn*, 4> m_commands {};
    controls::FlatBtn* m_closeButton = nullptr;
    controls::FlatBtn* m_splitToggle = nullptr;
    InstructionAssistant* m_assistant = nullptr;
    workshop::Workshop* m_workshop = nullptr;
};

}
