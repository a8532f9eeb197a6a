#pragma once

// FrmLPA, the desktop: the wallpaper, the start bar, the program editor panel
// and the three panels whose menus offer the programs of their add-on banks.

#include "desktop/desktop_layout.h"

#include <QWidget>

#include <array>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

class QLabel;
class QMenu;
class QMovie;
class QToolButton;

namespace base {
class KeywordTable;
}

namespace tarvel {
class _clsRCMCombo;
class _clsRCMSlider;
}

namespace editor {
class EditorDialogs;
class ProgramEditorPanel;
class ProgramEngine;
class ProgramRunner;
}

namespace desktop {

struct DesktopContext {
    std::filesystem::path installFolder;
    std::string* currentDesktopFolder = nullptr; // CurrentDesktopFolder
    const base::KeywordTable* keywords = nullptr;
    std::string iisWebRoot;
    // The skin pictures "<number>.bmp"; empty for the install folder's "tarvel" folder.
    std::filesystem::path skinPictureFolder;
};

// A panel that fills the desktop, with its menu of fixed entries and add-on programs.
class BankPanel : public QWidget {
    Q_OBJECT
public:
    BankPanel(int bank, const std::string& title, QWidget* parent);

    int bank() const { return m_bank; }
    QToolButton* menuButton() const { return m_menuButton; }
    QMenu* menu() const { return m_menu; }
    // Program entry 1 to 30.
    QAction* programEntry(int n) const { return m_programs[n - 1]; }
    QAction* programSeparator() const { return m_separator; }

signals:
    void closeChosen();
    void programChosen(int n);

private:
    int m_bank;
    QToolButton* m_menuButton = nullptr;
    QMenu* m_menu = nullptr;
    std::array<QAction*, 30> m_programs {};
    QAction* m_separator = nullptr;
};

class DesktopWindow : public QWidget {
    Q_OBJECT
public:
    DesktopWindow(DesktopContext context, editor::ProgramEngine& engine, editor::EditorDialogs& dialogs, QWidget* parent = nullptr);
    ~DesktopWindow() override;

    void setRunner(editor::ProgramRunner* runner);

    // The window's load: folders, choosers, layout and wallpaper.
    void load();
    // Places everything for the window's inner size.
    void layOut();
    const DesktopLayout& layout() const { return m_layout; }

    void clickStartBarIcon(int index);
    void enableStartBarIcons(int state);

    // The program entries of panel bank 0, 1 or 2 from its folder.
    void listBankMenuPrograms(int bank);
    void runBankMenuProgram(int bank, int entry);
    // Compiles a stored program of a bank afresh and runs it modally; the
    // engine is reset and the editor emptied afterwards, whatever happened.
    void runBankProgram(int bank, const std::string& fileName);

    editor::ProgramEditorPanel& editorPanel() const { return *m_editor; }
    BankPanel& bankPanel(int bank) const { return *m_bankPanels[bank]; }
    QWidget* startBarIcon(int index) const { return m_icons[index]; }
    QLabel* busyAnimation() const { return m_animat1; }
    bool bankLaunchBusy() const { return m_bankLaunchBusy; }
    // The skins of the window's combo boxes and sliders, made by the load.
    tarvel::_clsRCMCombo* comboSkin() const { return m_comboSkin.get(); }
    tarvel::_clsRCMSlider* sliderSkin() const { return m_sliderSkin.get(); }
    // The font names of the font choosers and the instruction help files, listed by the load.
    const std::vector<std::string>& fontNames() const { return m_fontNames; }
    const std::vector<std::string>& instructionHelpFiles() const { return m_instructionHelpFiles; }

signals:
    // The quit icon was confirmed.
    void quitConfirmed();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void showBusyAnimation(bool shown);
    void showPanel(QWidget* panel);
    std::filesystem::path bankFolder(int bank) const;
    void attachSkins();

    DesktopContext m_context;
    editor::ProgramEngine& m_engine;
    editor::EditorDialogs& m_dialogs;
    editor::ProgramRunner* m_runner = nullptr;
    DesktopLayout m_layout;

    QLabel* m_wallpaper = nullptr;
    std::array<QWidget*, 3> m_strips {};
    std::array<QWidget*, StartBarIconCount> m_icons {};
    QLabel* m_label3 = nullptr;
    QLabel* m_animat1 = nullptr;
    QMovie* m_busyMovie = nullptr;
    editor::ProgramEditorPanel* m_editor = nullptr;
    std::array<BankPanel*, 3> m_bankPanels {};

    std::unique_ptr<tarvel::_clsRCMCombo> m_comboSkin;
    std::unique_ptr<tarvel::_clsRCMSlider> m_sliderSkin;
    std::vector<std::string> m_fontNames;
    std::vector<std::string> m_instructionHelpFiles;

    bool m_bankLaunchBusy = false;
    bool m_quitInProgress = false;
    bool m_fullHeight = true;
    bool m_localWebServerAvailable = false;
};

}
