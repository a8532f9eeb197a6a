#pragma once

// Picture2, the favourites panel of the browser: the themes and their address
// books in the toolbox bar Docfav, the entries of the chosen book a page at a
// time in the list Bbureau3, the management menu MMenub1 (themes and books),
// the toolbar Toolbar7 (close, add the address shown, remove an entry) and the
// paging toolbar Toolbar25 with its page number Text5.

#include "web/address_book.h"

#include <QWidget>

#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>

class QLineEdit;
class QMenu;
class QToolButton;

namespace controls {
class Cadres;
class CoolList;
class ToolboxBar;
}

namespace web {

struct FavouritesHooks {
    std::filesystem::path installFolder;
    // The text of the address bar.
    std::function<base::Text()> currentAddress;
    // Opens an address as stored in a book.
    std::function<void(const base::Text&)> openAddress;
    // The panel has closed: the web view takes input again.
    std::function<void()> closed;
};

class FavouritesPanel : public QWidget {
    Q_OBJECT
public:
    static constexpr int EntrySlots = 52;

    FavouritesPanel(FavouritesHooks hooks, QWidget* parent);

    // Empties the bar, the selection and the list, then lists the themes again.
    void reloadAddressBookTree();
    void layOutPanel();

    controls::ToolboxBar* themes() const { return m_docfav; }
    controls::CoolList* entryList() const { return m_bbureau3; }
    // Toolbar7's button 1 (close), 2 (add) or 3 (remove).
    QToolButton* toolButton(int n) const { return m_toolbar7[n - 1]; }
    QWidget* pager() const { return m_toolbar25; }
    QToolButton* previousPageButton() const { return m_previousPage; }
    QToolButton* nextPageButton() const { return m_nextPage; }
    QLineEdit* pageNumberBox() const { return m_text5; }
    QMenu* managementMenu() const { return m_menu; }
    int favouritesPage() const { return m_favouritesPage; }
    int lastFavouriteIndex() const { return m_lastFavouriteIndex; }

private:
    void fillAddressBookTree();
    void clearSelection();
    void selectTheme(int group);
    void selectBook(int group, int item);
    std::filesystem::path themeFolder(const base::Text& key) const;
    std::filesystem::path selectedBook() const;
    void loadFavouritesFile();
    void showFavouritesPage();
    void turnPage(int step);
    void openChosenEntry();
    void addCurrentAddress();
    void removeChosenEntry();
    base::Text chosenTitle() const;
    void runMenuCommand(const QString& key);
    void createTheme();
    void deleteTheme();
    void createBook();
    void deleteBook();

    FavouritesHooks m_hooks;
    controls::Cadres* m_cadres6 = nullptr;
    controls::ToolboxBar* m_docfav = nullptr;
    controls::CoolList* m_bbureau3 = nullptr;
    QToolButton* m_menuButton = nullptr;
    QMenu* m_menu = nullptr;
    std::array<QToolButton*, 3> m_toolbar7 {};
    QWidget* m_toolbar25 = nullptr;
    QToolButton* m_previousPage = nullptr;
    QToolButton* m_nextPage = nullptr;
    QLineEdit* m_text5 = nullptr;

    base::Text m_selectedThemeKey;
    std::int16_t m_selectedThemeIndex = 0;
    base::Text m_selectedBookKey;
    base::Text m_selectedBookCaption;
    std::int16_t m_selectedBookIndex = 0;
    std::array<FavouriteEntry, EntrySlots> m_entries {};
    int m_lastFavouriteIndex = 0;
    int m_favouritesPage = 0;
};

}
