#pragma once

// The desktop's documents panel: the documents tree beside the open rich-text document, its
// formatting strip, the documents menu (the desktop's menu of the panel, to which the panel adds
// its entries) and the management menu, and the favourites pane over it. It shows either the
// documentation library (the install folder's "documentation") or a favourites folder, whose
// programs' documents and companion documents it edits; companion documents may be protected.

#include "documents/document_tree.h"
#include "documents/documents_layout.h"

#include "base/text_cipher.h"

#include <QWidget>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class QAction;
class QListWidget;
class QMenu;
class QToolButton;

namespace controls {
class Cadres;
class FlatBtn;
class ToolboxBar;
struct PictureSource;
}

namespace richtext {
class RichTextBox;
}

namespace documents {

class FavouritesPane;
class FormatBar;
class PanelDialogs;

struct DocumentsPanelSettings {
    std::filesystem::path installFolder;
    // The key of protected documents: the machine identifier, or the default key without one.
    std::string documentKey {};
    std::vector<std::string> fontNames {};
    // The documentation viewer, shown modally.
    std::function<void()> openDocumentation {};
    // The file manager, shown modally.
    std::function<void()> openFileManager {};
    // The image editor on a new blank picture, shown modally.
    std::function<void()> openImageEditor {};
};

struct DocumentSelection {
    base::Text groupKey;
    int groupNumber = 0; // 1-based; 0 none
    base::Text key;
    base::Text caption;
    int number = 0;
};

class DocumentsPanel : public QWidget {
    Q_OBJECT
public:
    DocumentsPanel(DocumentsPanelSettings settings, QWidget* parent = nullptr);
    ~DocumentsPanel() override;

    // Questions go to dialogs from now on (the common dialogs until then).
    void setDialogs(PanelDialogs& dialogs);
    // The panel's documents-menu entries go into menu after its first separator; the menu's
    // "fermer" entry also closes the favourites pane.
    void attachMenu(QMenu* menu);

    // What the start bar's documents icon does before showing the panel: the documentation
    // library, an empty document, the favourites pane in front.
    void openFromStartBar();
    void showDocumentCommandEntries(bool shown);
    void showDecipherEntries(bool shown);
    void resetDocumentEditor();
    // A favourites folder chosen in the favourites pane.
    void openFavouritesFolder(const std::filesystem::path& folder);
    void clickGroup(int number);
    void clickEntry(int group, int number);
    // The command of a menu key; management chooses the management menu's store.
    void runCommand(const QString& key, bool management = false);
    // Places everything for the panel's present size.
    void layOut();

    FolderMode mode() const { return m_mode; }
    const std::filesystem::path& rootFolder() const { return m_root; }
    const DocumentSelection& selection() const { return m_selection; }
    const std::vector<TreeGroup>& groups() const { return m_groups; }
    richtext::RichTextBox* document() const { return m_document; }
    controls::ToolboxBar* tree() const { return m_tree; }
    // The pictures of the documents and favourites lists, which the desktop's load gives.
    void setToolboxPictures(const controls::PictureSource& pictures);
    FavouritesPane* favourites() const { return m_favourites; }
    FormatBar* formatBar() const { return m_format; }
    QMenu* managementMenu() const { return m_managementMenu; }
    // An entry of the documents menu by key, once attached.
    QAction* menuEntry(const QString& key) const;
    const DocumentsPanelLayout& placement() const { return m_layout; }

protected:
    void resizeEvent(QResizeEvent* event) override;
    // The panel fills its parent.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void fillTree();
    void addGroupWidget(const TreeGroup& group);
    void addEntryWidget(int group, const TreeEntry& entry);
    void clearSelection();
    bool inMiscellany(const base::Text& groupKey) const;
    const TreeGroup* selectedGroup() const;
    // The file-system name of the entry last clicked (its caption when it is gone).
    base::Text selectedEntryName() const;
    void loadDocument(const std::filesystem::path& path);

    void closePanel();
    void decipher();
    void store(bool management);
    void remove();
    void createGroup();
    void removeGroup();
    void print();
    void insertPicture();
    bool protect(const std::filesystem::path& path);
    void openProtected(const std::filesystem::path& path);

    DocumentsPanelSettings m_settings;
    std::unique_ptr<PanelDialogs> m_commonDialogs;
    PanelDialogs* m_dialogs = nullptr;
    base::TextCipher m_cipher;
    base::Text m_lastPassword;

    FolderMode m_mode = FolderMode::Library;
    std::filesystem::path m_root;
    DocumentSelection m_selection;
    std::vector<TreeGroup> m_groups;
    DocumentsPanelLayout m_layout;

    controls::FlatBtn* m_close = nullptr;
    QToolButton* m_managementButton = nullptr;
    QMenu* m_managementMenu = nullptr;
    QMenu* m_documentsMenu = nullptr;
    controls::ToolboxBar* m_tree = nullptr;
    richtext::RichTextBox* m_document = nullptr;
    FormatBar* m_format = nullptr;
    controls::Cadres* m_editorFrame = nullptr;
    controls::Cadres* m_treeFrame = nullptr;
    FavouritesPane* m_favourites = nullptr;
};

}
