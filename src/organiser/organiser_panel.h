#pragma once

// The desktop organiser panel: two panes of desktops, themes and programs
// with the eight commands between them, and the archive pane laid over them.

#include "base/text_encoding.h"

#include <QWidget>

#include <array>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

class QAction;
class QLabel;
class QMenu;
class QPlainTextEdit;
class QTableWidget;

namespace controls {
class Cadres;
class FlatBtn;
class ToolboxBar;
struct PictureSource;
}

namespace media {
class PanelDialogs;
}

namespace organiser {

struct OrganiserContext {
    std::filesystem::path installFolder;
    media::PanelDialogs* dialogs = nullptr;
    // Shows the file manager modally.
    std::function<void()> openFileManager;
};

inline constexpr int TwipsPerPixel = 15;
// The large icons of the archive pane's items: archives, desktops and programs.
inline constexpr int ArchiveItemIcon = 3;
inline constexpr int DesktopItemIcon = 29;
inline constexpr int ProgramItemIcon = 4;

class OrganiserPanel : public QWidget {
    Q_OBJECT
public:
    explicit OrganiserPanel(OrganiserContext context, QWidget* parent = nullptr);

    // The panel's opening from the start bar: the organiser panes, filled afresh.
    void openPanel();
    // The organiser menu's entries by key ("kiv", "archive", "fichier").
    void chooseMenuKey(const std::string& key);
    void addMenuEntries(QMenu* menu, QAction* before);
    // The bars of the seven toolbox lists, which the desktop's load adds, and their pictures.
    void addToolboxBars();
    void setToolboxPictures(const controls::PictureSource& pictures);

    // The organiser panes; pane 0 is the source, 1 the target.
    void fillDesktopLists();
    void chooseDesktop(int pane, int row);
    void chooseTheme(int pane, int row);
    void listThemes(int pane);
    void listPrograms(int pane);
    // The command of button index (0 to 7).
    void clickCommand(int index);

    // The archive pane.
    void listArchives();
    void fillArchiveDesktopList();
    void fillArchiveThemeList();
    void clickArchiveKind(int kind);
    void clickArchive(int kind, int item);
    void clickArchiveDesktop(int row);
    void clickArchiveTheme(int theme);
    void clickArchiveProgram(int theme, int item);
    void clickArchiveCommand(int index);

    // The desktops and the themes of a pane: the items of their one bar.
    controls::ToolboxBar* desktopList(int pane) const { return m_bur[pane]; }
    controls::ToolboxBar* themeList(int pane) const { return m_thm[pane]; }
    QTableWidget* programGrid(int pane) const { return m_listbur[pane]; }
    QWidget* archivePane() const { return m_picture13; }
    // The archives, a bar per kind; the desktops; the themes of the chosen desktop, a bar each.
    controls::ToolboxBar* archiveList() const { return m_bur3; }
    controls::ToolboxBar* archiveDesktopList() const { return m_bur4; }
    controls::ToolboxBar* archiveThemeList() const { return m_bur5; }
    QPlainTextEdit* description() const { return m_text7; }
    QLabel* detail(int i) const { return m_label13[i]; }
    const base::Text& desktopKey(int pane) const { return m_desktopKeys[pane]; }
    const base::Text& themeKey(int pane) const { return m_themeKeys[pane]; }
    const base::Text& selectedArchiveKind() const { return m_archiveKind; }
    const base::Text& selectedArchiveName() const { return m_archiveName; }
    const base::Text& selectedArchiveTheme() const { return m_archiveTheme; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    // A frame with the look of the panel.
    // width and height: the frame's built size in twips.
    static controls::Cadres* makeTitledFrame(QWidget* parent, const QString& name, int width, int height);
    void layOut();
    void buildArchivePane();
    // w and h in twips.
    void layOutArchivePane(int w, int h);
    // The white box of the chosen archive's details, in the archive pane.
    void buildDetailsBox();
    void layOutDetailsBox(int boxWidth);
    // Places a control by its rectangle in twips of the desktop panel.
    void place(QWidget* widget, int left, int top, int width, int height) const;
    base::Text text(int n) const;
    base::Text desktopCaption(int number) const;
    std::filesystem::path themeFolder(int pane) const;
    void resetProgramGrid(int pane);
    base::Text selectedProgram() const;
    bool confirmed(int action, base::TextView object);
    std::optional<base::Text> askName(base::TextView label, base::TextView initial);

    void copyTheme();
    void renameTheme();
    void deleteTheme();
    void copyProgram();
    void renameProgram();
    void deleteProgram();
    void emptyDesktop();
    void createTheme();

    void clearArchiveDetails();
    std::filesystem::path selectedArchivePath() const;
    std::filesystem::path archiveThemeFolder() const;
    void renameArchive();
    void deleteArchive();
    void exportDesktop();
    void exportTheme();
    void exportProgram();
    void installArchive();
    void updateDescription();
    void importArchive();

    OrganiserContext m_context;
    std::array<base::Text, 2> m_desktopKeys;
    std::array<base::Text, 2> m_themeKeys;
    // The chosen themes' folder names as on disk.
    std::array<base::Text, 2> m_themeNames;
    base::Text m_archiveDesktop;
    base::Text m_archiveTheme;
    base::Text m_archiveThemeName; // the chosen theme's folder as on disk

    base::Text m_archiveProgram;
    base::Text m_archiveKind;
    base::Text m_archiveName;

    std::array<controls::ToolboxBar*, 2> m_bur {};
    std::array<controls::ToolboxBar*, 2> m_thm {};
    std::array<QTableWidget*, 2> m_listbur {};
    std::array<controls::FlatBtn*, 8> m_xLabel1 {};
    controls::Cadres* m_cadres16 = nullptr;
    controls::Cadres* m_cadres17 = nullptr;
    controls::Cadres* m_cadres25 = nullptr;
    QWidget* m_picture13 = nullptr;
    controls::Cadres* m_cadres19 = nullptr;
    controls::Cadres* m_cadres20 = nullptr;
    controls::Cadres* m_cadres22 = nullptr;
    controls::Cadres* m_cadres6 = nullptr;
    controls::ToolboxBar* m_bur3 = nullptr;
    controls::ToolboxBar* m_bur4 = nullptr;
    controls::ToolboxBar* m_bur5 = nullptr;
    QPlainTextEdit* m_text7 = nullptr;
    QWidget* m_picture14 = nullptr;
    std::array<QLabel*, 4> m_label13 {};
    std::array<QLabel*, 4> m_captions13 {};
    std::array<controls::FlatBtn*, 8> m_xLabel2 {};
};

}
