#pragma once

// Frmgadget1: the gadget window's program chooser. The user steps through the
// desktop folders, picks a theme folder, then a program; the choice comes
// back in retour1 (the desktop folder), retour2 (the theme, lower-cased) and
// retour3 (the program as shown). All three are empty when it was closed.

#include "base/text_encoding.h"
#include "common/common_dialog.h"

#include <array>
#include <filesystem>
#include <string>
#include <vector>

namespace controls {
class FlatBtn;
}

namespace forms {
class ListBox;
}

namespace gadget {

struct Page;

class Frmgadget1 {
public:
    static Frmgadget1& instance();

    base::Text retour1;
    base::Text retour2;
    base::Text retour3;

    std::filesystem::path installFolder;
    int gadgetLeft = 0; // Frmgadget.Left in pixels; the chooser stands to its left

    // Shows the chooser modally; returns when it has closed.
    void Show();
};

class ProgramChooserWindow : public common::CommonDialog {
    Q_OBJECT
public:
    explicit ProgramChooserWindow(Frmgadget1& fields);

    void loadWindow();
    // Toolbar18 (pages) and Toolbar22 (desktops): buttons 1 back, 2 middle, 3 forward.
    void pressPageButton(int button);
    void pressDesktopButton(int button);
    // A click on the entry of the theme or program list at index.
    void chooseTheme(int index);
    void chooseProgram(int index);
    void closeWithoutChoice();

    forms::ListBox& themeList() const { return *m_themes; }
    forms::ListBox& programList() const { return *m_programs; }
    controls::FlatBtn& pageButton(int button) const { return *m_pageButtons[static_cast<std::size_t>(button - 1)]; }
    controls::FlatBtn& desktopButton(int button) const { return *m_desktopButtons[static_cast<std::size_t>(button - 1)]; }
    const base::Text& desktopFolder() const { return m_desktopFolder; }

private:
    int rows() const;
    void collectThemes();
    void showThemePage();
    void collectThemePrograms();
    void showProgramPage();
    base::Text selectedTheme() const;
    void showPageButtons(const Page& page, int pageIndex);

    Frmgadget1& m_fields;
    forms::ListBox* m_themes = nullptr;
    forms::ListBox* m_programs = nullptr;
    std::array<controls::FlatBtn*, 3> m_pageButtons {};
    std::array<controls::FlatBtn*, 3> m_desktopButtons {};
    std::vector<controls::FlatBtn*> m_toolbar18;
    int m_desktopIndex = 0;
    base::Text m_desktopFolder { "projets" };
    int m_listMode = 0;
    std::vector<base::Text> m_themeNames;
    int m_themePage = 0;
    std::vector<base::Text> m_programNames;
    int m_programPage = 0;
    bool m_choiceBusy = false;
};

}
