#pragma once

// FrmDhtml, the page editor: the themes and sites of the local web root
// with the pages of the chosen site, the open page in a design, source or
// preview view, the management menu, and the attached-programs panel that
// copies programs into a site and names them in the page's marker. The main
// menu opens the tools and runs the add-on programs of the editor's bank; the
// formatting toolbar and the font boxes edit the design view's selection.

#include "launcher/stored_program_launch.h"
#include "pageeditor/page_editor_dialogs.h"

#include <QDialog>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class QAction;
class QComboBox;
class QLabel;
class QListWidget;
class QMenu;
class QMovie;
class QPlainTextEdit;
class QToolBar;
class QToolButton;
class QTreeWidget;
class QTreeWidgetItem;

namespace controls {
class Cadres;
class FlatBtn;
}

namespace tarvel {
class _clsRCMCombo;
}

namespace web {
class WebView;
}

namespace pageeditor {

struct PageEditorContext {
    std::filesystem::path installFolder;
    std::string iisWebRoot;
    PageEditorDialogs* dialogs = nullptr;
    // How the add-on programs of the editor's bank run.
    launcher::LaunchContext launch {};
    // The tools of the main menu, shown modally; an entry whose tool is not
    // set does nothing.
    std::function<void()> openImageEditor {};
    std::function<void()> openFileManager {};
    std::function<void()> openDocumentation {};
};

class PageEditorWindow : public QDialog {
    Q_OBJECT
public:
    enum View { Design = 0, Source = 1, Preview = 2 };
    // The add-on bank under the install folder and its menu entries 16 to 45.
    static constexpr const char* AddOnBankFolder = "projets/Bank-B";
    static constexpr int AddOnEntries = 30;
    static constexpr int MenuEntries = 47;
    static constexpr int ToolbarButtons = 14;

    explicit PageEditorWindow(PageEditorContext context, QWidget* parent = nullptr);
    ~PageEditorWindow() override;

    // 1 home-page mode (the pages of the web root, in the source view), 0 site mode.
    int tpediteur = 0;

    void load();
    std::filesystem::path webRoot() const;

    // The lists and the open page.
    void listSites();
    void chooseTheme(const std::filesystem::path& theme);
    void chooseSite(const std::filesystem::path& site);
    void listPages();
    void choosePage(const std::filesystem::path& page);
    void loadBlankPage();
    void setEditorView(int index);
    int editorViewMode() const { return m_viewMode; }
    // Writes the open page from the view shown.
    bool storePage();
    // The page text of the view shown (design: PHP blocks restored).
    std::string pageText();
    // Puts text into the design surface; true once the engine has it.
    bool loadDesign(const std::string& text);

    // The management menu by key.
    void manage(const QString& key);

    // The main menu: entry n (1 to 47) and the click of an entry by its key.
    QMenu* mainMenu() const { return m_menu; }
    QAction* mainMenuEntry(int n) const;
    void chooseMenuEntry(const QString& key);
    // The add-on programs of the bank: listed into entries 16 to 45; an entry
    // runs its program unless a run is being prepared or goes on.
    void listPageEditorAddOns();
    void runPageEditorMenuAddOn(int entry);
    void runPageEditorAddOn(const base::Text& fileName);
    bool addOnRunBusy() const { return m_addOnRunBusy; }

    // The view and store buttons 0 to 5.
    void clickViewButton(int index);
    // The formatting toolbar, button 1 to 14, and the font boxes.
    void clickToolbarButton(int index);
    void chooseFont();
    void chooseFontSize();
    void focusEditingView();
    bool documentReady() const { return m_documentReady; }
    std::int32_t textColour() const { return m_textColour; }
    QToolBar* formattingToolbar() const { return m_toolbar; }
    QComboBox* fontBox() const { return m_fontBox; }
    QComboBox* fontSizeBox() const { return m_fontSizeBox; }
    // The context menu of the design view for the selection it holds now.
    QMenu* buildDesignContextMenu();
    bool showsBorders() const { return m_showBorders; }
    bool showsDetails() const { return m_showDetails; }

    // The site-model panel: the models of the archive, one installed as a new site.
    void openSiteModelPanel();
    void installSiteModel();
    QWidget* siteModelPanel() const { return m_modelPanel; }
    QListWidget* siteModelList() const { return m_models; }

    // The attached-programs panel.
    void openProgramsPanel();
    void listPagePrograms();
    void listDesktopThemes();
    void listThemePrograms();
    void listSitePrograms();
    void exportProgramToSite();
    void attachSiteProgram();
    void detachPageProgram();
    void cleanPagePrograms();
    void deleteSiteProgram();

    const std::filesystem::path& themeFolder() const { return m_themeFolder; }
    const std::filesystem::path& siteFolder() const { return m_siteFolder; }
    const std::filesystem::path& pageFolder() const { return m_pageFolder; }
    const base::Text& pageFileName() const { return m_pageFileName; }

    QTreeWidget* siteList() const { return m_sites; }
    QListWidget* pageList() const { return m_pages; }
    QLabel* pageListBar() const { return m_pagesBar; }
    controls::FlatBtn* closeButton() const { return m_close; }
    web::WebView* designView() const { return m_design; }
    QPlainTextEdit* sourceView() const { return m_source; }
    web::WebView* previewView() const { return m_preview; }
    QWidget* programsPanel() const { return m_programsPanel; }
    QComboBox* desktopBox() const { return m_desktops; }
    QListWidget* themeProgramsList() const { return m_themes; }
    QListWidget* programsOfThemeList() const { return m_themePrograms; }
    QListWidget* siteProgramsList() const { return m_sitePrograms; }
    QListWidget* pageProgramsList() const { return m_pagePrograms; }
    QMenu* managementMenu() const { return m_management; }

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void buildControls();
    void buildMainMenu();
    void buildFormattingControls();
    void buildProgramsPanel();
    void buildSiteModelPanel();
    void fillMainMenu();
    void fillFontBoxes();
    void refreshFontBoxes();
    void applyDesignMarks();
    void hidePanels();
    void attachComboSkin();
    void dropTabStops();
    bool pageNotEditable() const;
    void pasteHtml(const std::string& html);
    void insertPageProperties();
    void insertPicture();
    void insertLink();
    void insertTable();
    void insertInlineFrame();
    void insertRollover();
    void insertLayer();
    void layOutEditor();
    // Puts the page list's bar at top and its items under it.
    void placePageList(int top);
    std::filesystem::path desktopFolder() const;
    std::filesystem::path themeProgramFolder() const;
    // Writes text as the open page and loads it again.
    void writeAndReload(const std::string& text);
    void reloadPage();
    std::string designText();

    PageEditorContext m_context;
    controls::Cadres* m_frame = nullptr;
    controls::Cadres* m_listFrame = nullptr;
    QWidget* m_rule = nullptr;
    std::unique_ptr<tarvel::_clsRCMCombo> m_comboSkin;
    controls::FlatBtn* m_close = nullptr;
    QToolButton* m_menuButton = nullptr;
    QMenu* m_menu = nullptr;
    QToolButton* m_managementButton = nullptr;
    QMenu* m_management = nullptr;
    std::vector<controls::FlatBtn*> m_viewButtons;
    QTreeWidget* m_sites = nullptr;
    QListWidget* m_pages = nullptr;
    QLabel* m_pagesBar = nullptr;
    QWidget* m_designFrame = nullptr;
    web::WebView* m_design = nullptr;
    QPlainTextEdit* m_source = nullptr;
    QWidget* m_previewFrame = nullptr;
    web::WebView* m_preview = nullptr;

    std::vector<QAction*> m_menuEntries;
    QLabel* m_animation = nullptr;
    QMovie* m_movie = nullptr;
    QToolBar* m_toolbar = nullptr;
    QComboBox* m_fontBox = nullptr;
    QComboBox* m_fontSizeBox = nullptr;
    QWidget* m_modelPanel = nullptr;
    QListWidget* m_models = nullptr;

    QWidget* m_programsPanel = nullptr;
    QComboBox* m_desktops = nullptr;
    QListWidget* m_themes = nullptr;
    QListWidget* m_themePrograms = nullptr;
    QListWidget* m_sitePrograms = nullptr;
    QListWidget* m_pagePrograms = nullptr;

    std::filesystem::path m_themeFolder;
    std::filesystem::path m_siteFolder;
    std::filesystem::path m_pageFolder;
    base::Text m_pageFileName;
    std::vector<std::string> m_phpBlocks;
    int m_viewMode = 0;
    bool m_documentReady = false;
    bool m_addOnRunBusy = false;
    bool m_showBorders = false;
    bool m_showDetails = false;
    std::int32_t m_textColour = 0;
};

}
