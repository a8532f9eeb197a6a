#pragma once

// The side bar: the quick launcher of the current desktop folder's programs,
// with its desktop stepper, its theme and program lists, their paging and the
// wallpaper button.

#include "base/text_encoding.h"

#include <QWidget>

#include <array>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

class QLineEdit;
class QListWidget;
class QToolButton;

namespace controls {
class FlatBtn;
}

namespace editor {
class ProgramEditorPanel;
}

namespace desktop {

// One page of a list of count + 1 entries (entry 0 and count more), perPage
// entries a page.
struct SideBarPage {
    int first = 0;
    int last = -1;
    bool toolbarShown = false; // the paging buttons
    bool previousShown = false;
    bool nextShown = false;
};
SideBarPage sideBarPage(int page, int perPage, int count);

inline constexpr int SideBarEntryLimit = 50;
inline constexpr int HighestDesktopNumber = 15;

class SideBar : public QWidget {
    Q_OBJECT
public:
    // The editor that runs a chosen program comes from its owner when first needed.
    using EditorPanelSource = std::function<editor::ProgramEditorPanel&()>;
    SideBar(std::filesystem::path installFolder, std::string& currentDesktopFolder, EditorPanelSource editor, QWidget* parent);

    // CollectSideBarThemes, ShowSideBarPage, CollectSideBarPrograms, ShowSideBarProgramPage.
    void collectThemes();
    void showThemePage();
    void collectPrograms();
    void showProgramPage();
    // The desktop stepper's buttons 1 (previous), 2 (reload) and 3 (next).
    void stepDesktop(int button);
    // The paging buttons 1 (previous) and 3 (next).
    void turnPage(int button);
    // A click on an entry of the theme list or of the program list.
    void chooseTheme(int row);
    void chooseProgram(int row);
    // Follows CurrentDesktopFolder: its number, "S" for "projets".
    void followDesktopFolder();
    // Hides and empties the program list when it shows.
    void closeProgramList();

    int desktopNumber() const { return m_desktopNumber; }
    int mode() const { return m_mode; }
    const std::vector<base::Text>& themes() const { return m_themes; }
    const std::vector<base::Text>& programs() const { return m_programs; }
    QListWidget* themeList() const { return m_themeList; }
    QListWidget* programList() const { return m_programList; }
    QLineEdit* desktopBox() const { return m_text6; }
    QLineEdit* pageBox() const { return m_text4; }
    QWidget* pagingBar() const { return m_toolbar18; }
    QToolButton* pageButton(int button) const;
    controls::FlatBtn* wallpaperButton() const { return m_bmenu; }

signals:
    void wallpaperChosen();

private:
    void showPage(QListWidget* list, const std::vector<base::Text>& entries, int page, bool programs);
    std::filesystem::path desktopFolder() const;

    std::filesystem::path m_installFolder;
    std::string& m_currentDesktopFolder;
    EditorPanelSource m_editor;
    int m_desktopNumber = 0;
    int m_mode = 0;
    std::vector<base::Text> m_themes;
    int m_themePage = 0;
    std::vector<base::Text> m_programs;
    int m_programPage = 0;
    bool m_runBusy = false;

    QWidget* m_toolbar22 = nullptr;
    QLineEdit* m_text6 = nullptr;
    QWidget* m_toolbar18 = nullptr;
    QLineEdit* m_text4 = nullptr;
    std::array<QToolButton*, 2> m_pageButtons {};
    QListWidget* m_themeList = nullptr;
    QListWidget* m_programList = nullptr;
    controls::FlatBtn* m_bmenu = nullptr;
};

}
