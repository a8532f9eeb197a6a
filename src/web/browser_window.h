#pragma once

// frmsite, the web browser: a borderless window over the desktop's work
// area with the web view, the address bar and the navigation buttons, the
// main menu, the address menu, and the program panel of the program portal,
// which lists the programs a page offers and runs the chosen one.

#include "web/program_portal.h"

#include <QDialog>

#include <array>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

class QAction;
class QLabel;
class QLineEdit;
class QListWidget;
class QMenu;
class QMovie;
class QToolButton;

namespace controls {
class Cadres;
class FlatBtn;
}

namespace web {

class FavouritesPanel;
class LocalSitesPanel;
class PageStructurePanel;
class SiteArchivesPanel;
class WebView;

// The restricted-mode switch of the browser: 1 = every program from a page
// runs restricted; process-wide, kept when the browser closes.
extern int BrowserRestrictedMode;

struct BrowserContext {
    std::filesystem::path installFolder;
    const base::KeywordTable* keywords = nullptr;
    editor::ProgramEngine* engine = nullptr;
    editor::ProgramRunner* runner = nullptr;
    kiv::DownloadService* downloads = nullptr;
    std::string* currentDesktopFolder = nullptr; // CurrentDesktopFolder
    std::string iisWebRoot;
    // The browser was opened from a running program: no program button.
    bool runWindowLoaded = false;
    // Opens the page editor modally over the browser: 1 home-page mode, 0 site
    // mode; nothing opens when not set.
    std::function<void(int mode, QWidget* browser)> openPageEditor;
    // The documentation viewer and the file manager, modally.
    std::function<void()> openDocumentation;
    std::function<void()> openFileManager;
    // Resets the engine and empties the program editor after an add-on run.
    std::function<void()> resetProgramEditor;
    // Where the cache finder looks for the web engine's cache folders; the
    // web view's profile folders when empty.
    std::vector<std::filesystem::path> cacheSearchFolders;
};

class BrowserWindow : public QDialog {
    Q_OBJECT
public:
    static constexpr int AddressSlots = 20;
    static constexpr int AddOnEntries = 30;
    static constexpr int MaxListedPrograms = 51;

    explicit BrowserWindow(BrowserContext context, QWidget* parent = nullptr);
    ~BrowserWindow() override;

    // The start address, set before load.
    base::Text adresse;

    // The loading steps: texts, menus, add-ons, layout, start address.
    void load();
    void layOutBrowser();

    // Opens an address as the address bar's Enter does.
    void openAddress(base::TextView typed);
    // The navigation buttons 1 (home) to 5 (stop).
    void clickNavigation(int button);
    // Address menu: item 1 adds the page shown, items 2 to 21 open their slot.
    void clickAddressMenu(int item);
    // Main-menu entry by key.
    void clickMenuKey(const QString& key);
    void toggleRestrictedMode();

    // A page has completed: the address bar and the program button follow it.
    void pageCompleted(const QString& address, const QString& pageText);
    void readProgramMarker(const std::string& pageText);
    void showProgramListPage();
    void openProgramPanel();
    // The program panel's close button: the panel hidden, the page in use again.
    void closeProgramPanel();
    void changeProgramListPage(int button);
    // The double-click on the program list: runs the chosen program.
    PortalRun runChosenProgram();

    // Lists the add-on programs of the bank into entries 23 to 52.
    void listBrowserExtensions();
    void runBrowserMenuExtension(int entry);

    const base::Text& homeAddress() const { return m_homeAddress; }
    const base::Text& pageAddress() const { return m_pageAddress; }
    int textZoomLevel() const { return m_textZoomLevel; }
    const std::vector<base::Text>& programNames() const { return m_programNames; }
    int lastProgramIndex() const { return m_lastProgramIndex; }
    int programListPage() const { return m_programListPage; }

    WebView* webView() const { return m_view; }
    QLineEdit* addressBar() const { return m_address; }
    QToolButton* programButton() const { return m_programButton; }
    QListWidget* programList() const { return m_programList; }
    QWidget* programPanel() const { return m_programPanel; }
    QToolButton* previousPageButton() const { return m_previousPage; }
    QToolButton* nextPageButton() const { return m_nextPage; }
    QWidget* pager() const { return m_pager; }
    QLineEdit* pageNumberBox() const { return m_pageNumber; }
    QToolButton* restrictedSwitch() const { return m_restrictedSwitch; }
    QMenu* mainMenu() const { return m_mainMenu; }
    QAction* menuEntry(int n) const { return m_menuEntries[n - 1]; }
    QMenu* addressMenu() const { return m_addressMenu; }
    QAction* addressMenuItem(int n) const { return m_addressItems[n - 1]; }
    QLabel* busyAnimation() const { return m_animat1; }
    FavouritesPanel* favouritesPanel() const { return m_favourites; }
    LocalSitesPanel* localSitesPanel() const { return m_localSites; }
    SiteArchivesPanel* archivesPanel() const { return m_archives; }
    PageStructurePanel* structurePanel() const { return m_structure; }

signals:
    // Emitted once the window has unloaded.
    void closed();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void buildControls();
    void buildMainMenu();
    void showRestrictedMode();
    void showBusy(bool shown);
    void finishLoading(bool ok);
    // Opens the start address; an empty start page says so while no local server runs.
    void openStartAddress(base::TextView address);
    void runBrowserExtension(base::TextView fileName);
    void openPageEditor(int mode);
    void emptyEngineCache();
    void buildPanels();
    // Disables the web view and shows panel alone in front.
    void showPanel(QWidget* panel);
    // The menu entries that open a panel or the cache finder; false for another key.
    bool openPanelOfKey(const QString& key);
    void showCacheFinder();
    std::filesystem::path bankFolder() const;

    BrowserContext m_context;
    WebView* m_view = nullptr;
    QWidget* m_picture1 = nullptr;
    controls::Cadres* m_cadres1 = nullptr;
    controls::FlatBtn* m_close = nullptr;
    QToolButton* m_menuButton = nullptr;
    QMenu* m_mainMenu = nullptr;
    std::array<QAction*, 54> m_menuEntries {};
    std::array<QToolButton*, 5> m_navigation {};
    QLineEdit* m_address = nullptr;
    QToolButton* m_programButton = nullptr;
    QToolButton* m_addressButton = nullptr;
    QMenu* m_addressMenu = nullptr;
    std::array<QAction*, 21> m_addressItems {};
    QLabel* m_animat1 = nullptr;
    QMovie* m_busyMovie = nullptr;

    QWidget* m_programPanel = nullptr;
    controls::Cadres* m_cadres7 = nullptr;
    QListWidget* m_programList = nullptr;
    QWidget* m_pager = nullptr;
    QToolButton* m_previousPage = nullptr;
    QToolButton* m_nextPage = nullptr;
    QLineEdit* m_pageNumber = nullptr;
    QToolButton* m_restrictedSwitch = nullptr;
    QToolButton* m_programPanelClose = nullptr;
    FavouritesPanel* m_favourites = nullptr;
    LocalSitesPanel* m_localSites = nullptr;
    SiteArchivesPanel* m_archives = nullptr;
    PageStructurePanel* m_structure = nullptr;

    base::Text m_homeAddress;
    base::Text m_pageAddress;
    std::vector<base::Text> m_programNames;
    int m_lastProgramIndex = -1;
    int m_programListPage = 0;
    int m_textZoomLevel = 1;
    bool m_portalBusy = false;
    bool m_addOnRunBusy = false;
};

}
