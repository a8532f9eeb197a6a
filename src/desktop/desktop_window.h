#pragma once

// FrmLPA, the desktop: the wallpaper, the start bar, the program editor panel
// and the three panels whose menus offer the programs of their add-on banks.

#include "base/text_encoding.h"
#include "desktop/desktop_icons.h"
#include "desktop/desktop_layout.h"

#include <QImage>
#include <QWidget>

#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <future>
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

namespace controls {
class FlatBtn;
}

namespace tarvel {
class _clsRCMCombo;
class _clsRCMSlider;
}

namespace documents {
class DocumentsPanel;
}

namespace editor {
class EditorDialogs;
class ProgramEditorPanel;
class ProgramEngine;
class ProgramRunner;
}

namespace imageeditor {
struct ImageEditorSettings;
}

namespace media {
class CommonDialogs;
class MediaPanel;
}

namespace organiser {
class OrganiserPanel;
}

namespace desktop {

struct DesktopContext {
    std::filesystem::path installFolder;
    std::string* currentDesktopFolder = nullptr; // CurrentDesktopFolder
    const base::KeywordTable* keywords = nullptr;
    std::string iisWebRoot;
    // The skin pictures "<number>.bmp"; empty for the install folder's "tarvel" folder.
    std::filesystem::path skinPictureFolder;
    // The key of protected documents: MachineId, else the default key setting.
    std::string documentKey {};
    // Window heights in twips: the screen's and the one above the panels.
    int screenHeightTwips = 0;
    int desktopHeightTwips = 0;
    std::int16_t* restrictedMode = nullptr; // RestrictedMode of the engine
    // "fond.jpg" read ahead (readWallpaper); when not given, the load reads it.
    std::shared_future<QImage> wallpaperPicture {};
};

// The tools of the start bar and of the program editor's menu that live outside
// the desktop; a tool left empty is not there.
struct DesktopTools {
    std::function<void()> gadgetWindow {};        // shown modally while the desktop hides
    std::function<int()> translationEditor {};    // not 0 when a language table was loaded
    std::function<void()> fileManager {};         // shown modally, also from the editor's menu
    std::function<void()> videoLibrary {};        // shown modally
    std::function<void()> pictureLibrary {};      // shown modally
    std::function<int()> statementEditor {};      // the editor's: 0 nothing changed, 1 a help page, 2 a name
};

class SideBar;

// A panel that fills the desktop, with its menu of fixed entries and add-on programs.
class BankPanel : public QWidget {
    Q_OBJECT
public:
    BankPanel(int bank, QWidget* parent);

    int bank() const { return m_bank; }
    QToolButton* menuButton() const { return m_menuButton; }
    QMenu* menu() const { return m_menu; }
    controls::FlatBtn* closeButton() const { return m_closeButton; }
    // Program entry 1 to 30.
    QAction* programEntry(int n) const { return m_programs[n - 1]; }
    QAction* programSeparator() const { return m_separator; }
    // The menu and the close button stay in front of the panel's content.
    void raiseControls();

signals:
    void closeChosen();
    void programChosen(int n);

private:
    int m_bank;
    QToolButton* m_menuButton = nullptr;
    QMenu* m_menu = nullptr;
    controls::FlatBtn* m_closeButton = nullptr;
    std::array<QAction*, 30> m_programs {};
    QAction* m_separator = nullptr;
};

class DesktopWindow : public QWidget {
    Q_OBJECT
public:
    DesktopWindow(DesktopContext context, editor::ProgramEngine& engine, editor::EditorDialogs& dialogs, QWidget* parent = nullptr);
    ~DesktopWindow() override;

    void setRunner(editor::ProgramRunner* runner);
    void setTools(DesktopTools tools);

    // The window's load: folders, choosers, layout and wallpaper.
    void load();
    // Places everything for the window's inner size.
    void layOut();
    const DesktopLayout& layout() const { return m_layout; }

    void clickStartBarIcon(int index);
    // The close button of panel 0 documents, 1 organiser, 2 program editor.
    void closePanelButton(int index);
    // Escape: the topmost panel shown closes as its close button closes it.
    void closeTopmostPanel();
    // FillDesktopIcons, a click on desktop icon i, and the next wallpaper.
    void fillDesktopIcons();
    void clickDesktopIcon(int i);
    void showNextWallpaper();
    // Applies the language texts again after a language change.
    void retranslate();
    // The image editor on a new sheet, modally: the start bar's icon 4 and the run window's button.
    void openImageEditor();
    // The tools the panels open by name ("fichier" the file manager, "editeur" the image
    // editor on the picture input, "burner" the audio CD burner on the playlist's files one a
    // line, "ripper" the CD ripper into the music folder input, "cdplayer"), modally; false for
    // a tool this desktop does not have.
    bool openPanelTool(const std::string& tool, base::TextView input);
    // The web browser, modally: the start bar's icon 7 and, while a program
    // runs (no program portal then), the run window's button.
    void openBrowser(bool fromRunWindow);

    void enableStartBarIcons(int state);

    // The program entries of panel bank 0, 1 or 2 from its folder.
    void listBankMenuPrograms(int bank);
    void runBankMenuProgram(int bank, int entry);
    // Compiles a stored program of a bank afresh and runs it modally; the
    // engine is reset and the editor emptied afterwards, whatever happened.
    void runBankProgram(int bank, const base::Text& fileName);

    // The program editor, the side bar, the panels of the banks and their content, built when first asked for.
    editor::ProgramEditorPanel& editorPanel();
    BankPanel& bankPanel(int bank);
    media::MediaPanel& mediaPanel();
    organiser::OrganiserPanel& organiserPanel();
    // The documents panel, inside the panel of bank 1.
    documents::DocumentsPanel& documentsPanel();
    // Builds the program editor and the hidden panels now; the start calls it after the first frame.
    void buildHiddenPanels();
    // The documentation viewer on the install folder's documentation, shown modally.
    // Shows the documentation viewer, on the document of an item key when one is given.
    void openDocumentation(const QString& topic);
    QWidget* startBarIcon(int index) const { return m_icons[index]; }
    QLabel* busyAnimation() const { return m_animat1; }
    QLabel* wallpaper() const { return m_wallpaper; }
    QLabel* webServerLabel() const { return m_label3; }
    DesktopIcon* desktopIcon(int i) const { return m_desktopIcons[i]; }
    SideBar& sideBar();
    int wallpaperNumber() const { return m_wallpaperNumber; }
    bool iconLaunchBusy() const { return m_iconLaunchBusy; }
    const std::string& documentCipherKey() const { return m_documentKey; }
    // The font sizes of the documents' font choosers.
    const std::vector<base::Text>& fontSizes() const { return m_fontSizes; }
    bool bankLaunchBusy() const { return m_bankLaunchBusy; }
    // The skins of the window's combo boxes and sliders, made by the load.
    tarvel::_clsRCMCombo* comboSkin() const { return m_comboSkin.get(); }
    tarvel::_clsRCMSlider* sliderSkin() const { return m_sliderSkin.get(); }
    // The font names of the font choosers and the instruction help files, listed by the load.
    const std::vector<base::Text>& fontNames() const { return m_fontNames; }
    const std::vector<base::Text>& instructionHelpFiles() const { return m_instructionHelpFiles; }

signals:
    // The quit icon was confirmed.
    void quitConfirmed();

protected:
    void resizeEvent(QResizeEvent* event) override;
    // Back to the desktop, the web server icon shows whether the server still runs.
    void changeEvent(QEvent* event) override;
    // A click on the wallpaper closes the side bar.
    void mouseReleaseEvent(QMouseEvent* event) override;
    // A close asked by the window manager (Alt+F4) asks the quit icon's question first.
    void closeEvent(QCloseEvent* event) override;

private:
    bool openCdTool(const std::string& tool, base::TextView input);
    void showBusyAnimation(bool shown);
    // The web server icon's tool tip and label: "Apache ON" or "Apache OFF".
    void showWebServerState();
    // The documentation viewer, shown modally.
    void showDocumentation();
    void showPanel(QWidget* panel);
    void afterEditorClosed();
    std::filesystem::path bankFolder(int bank) const;
    void attachSkins();
    // Starts drawing the start bar's pictures for their buttons' sizes, for the first paint.
    void drawStartBarPicturesAhead();
    // What the load gives the panels' content.
    void loadHiddenPanels();
    // The side bar and the frames of the bank panels, which hold the panels' content.
    void buildPanelFrames();
    void buildEditorPanel();
    void loadEditorPanel();
    void handEditorTools();
    void stopPlayback();
    imageeditor::ImageEditorSettings imageEditorSettings();

    DesktopContext m_context;
    editor::ProgramEngine& m_engine;
    editor::EditorDialogs& m_dialogs;
    editor::ProgramRunner* m_runner = nullptr;
    DesktopTools m_tools;

    DesktopLayout m_layout;

    QLabel* m_wallpaper = nullptr;
    std::array<QWidget*, 3> m_strips {};
    std::array<QWidget*, StartBarIconCount> m_icons {};
    QLabel* m_label3 = nullptr;
    QLabel* m_animat1 = nullptr;
    QMovie* m_busyMovie = nullptr;
    editor::ProgramEditorPanel* m_editor = nullptr;
    std::array<BankPanel*, 3> m_bankPanels {};
    std::array<DesktopIcon*, DesktopIconCount> m_desktopIcons {};
    SideBar* m_sideBar = nullptr;
    std::unique_ptr<media::CommonDialogs> m_panelDialogs;
    media::MediaPanel* m_mediaPanel = nullptr;
    organiser::OrganiserPanel* m_organiserPanel = nullptr;
    documents::DocumentsPanel* m_documents = nullptr;

    std::unique_ptr<tarvel::_clsRCMCombo> m_comboSkin;
    std::unique_ptr<tarvel::_clsRCMSlider> m_sliderSkin;
    std::vector<base::Text> m_fontNames;
    std::vector<base::Text> m_instructionHelpFiles;
    std::vector<base::Text> m_fontSizes;
    std::string m_documentKey;
    int m_wallpaperNumber = 0;
    bool m_iconLaunchBusy = false;
    int m_windowHeightTwips = 0;

    bool m_loaded = false;
    bool m_bankLaunchBusy = false;
    bool m_quitInProgress = false;
    bool m_localWebServerAvailable = false;
};

}
