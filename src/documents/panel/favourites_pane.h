#pragma once

// The favourites pane of the documents panel: folders of the user's own work under "mes documents",
// sorted in themes and categories (the tree, one bar per theme, one item per category), the
// favourite folders of the chosen category (the list) and the menu of the six commands. A double
// click on a folder opens it in the documents panel.

#include "documents/documents_layout.h"

#include "base/text_encoding.h"

#include <QWidget>

#include <filesystem>
#include <string>

class QListWidget;
class QMenu;
class QToolButton;

namespace controls {
class Cadres;
class ToolboxBar;
}

namespace documents {

class PanelDialogs;

struct FavouriteSelection {
    base::Text themeKey;
    int themeIndex = 0; // 1-based; 0 none
    base::Text categoryKey; // the category folder's path
    base::Text categoryCaption;
    int categoryIndex = 0;
};

class FavouritesPane : public QWidget {
    Q_OBJECT
public:
    FavouritesPane(std::filesystem::path root, PanelDialogs*& dialogs, QWidget* parent);

    const std::filesystem::path& root() const { return m_root; }
    controls::ToolboxBar* tree() const { return m_tree; }
    QListWidget* folders() const { return m_folders; }
    QMenu* menu() const { return m_menu; }
    const FavouriteSelection& selection() const { return m_selection; }

    void fillTree();
    void clickTheme(int index);
    void clickCategory(int theme, int index);
    void listFolders();
    // The chosen favourite folder, opened; nothing when none is chosen.
    void openSelectedFolder();
    // Runs the command of a menu key.
    void runCommand(const QString& key);
    void place(const DocumentsPanelLayout& layout);

signals:
    void folderOpened(const std::filesystem::path& folder);

private:
    void addTheme(const base::Text& name);
    void addCategory(int theme, const std::filesystem::path& folder);
    void removeTheme(int index);
    void clearSelection();
    std::filesystem::path themeFolder() const;
    std::filesystem::path categoryFolder() const;
    bool confirmDeletion(base::TextView name);

    std::filesystem::path m_root;
    PanelDialogs*& m_dialogs;
    QToolButton* m_menuButton = nullptr;
    QMenu* m_menu = nullptr;
    QListWidget* m_folders = nullptr;
    controls::ToolboxBar* m_tree = nullptr;
    controls::Cadres* m_treeFrame = nullptr;
    controls::Cadres* m_folderFrame = nullptr;
    FavouriteSelection m_selection;
};

}
