#pragma once

// Picture7: the resources of the chosen program, the files of the groups
// (sub-folders) of its package folder: viewed, imported, deleted, packed
// into the program's "-rla.bin" and restored from it.

#include "base/text_encoding.h"

#include <QWidget>

#include <array>
#include <filesystem>
#include <string>

class QLabel;
class QPlainTextEdit;
class QScrollBar;

namespace controls {
class FlatBtn;
}

namespace richtext {
class RichTextBox;
}

namespace workshop {

class ToolboxTree;
struct TreePanelLayout;
struct WorkshopState;

// picScrollbox: a picture with its own scroll bars, centred when it is smaller.
class PictureScroller : public QWidget {
    Q_OBJECT
public:
    explicit PictureScroller(QWidget* parent);

    // False (the picture shown before stays) when the file cannot be loaded.
    bool showPicture(const std::filesystem::path& file);
    void showNothing();
    QLabel* picture() const { return m_picture; }
    QScrollBar* horizontal() const { return m_horizontal; }
    QScrollBar* vertical() const { return m_vertical; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void placeBars();

    QLabel* m_picture = nullptr;
    QScrollBar* m_horizontal = nullptr;
    QScrollBar* m_vertical = nullptr;
    QPoint m_home;
};

class ResourcesPanel : public QWidget {
    Q_OBJECT
public:
    ResourcesPanel(WorkshopState& state, QWidget* parent);

    void layOut(const TreePanelLayout& layout);

    void reloadTree();
    // 0 hides the three viewers, 1 shows the picture, 2 the text, 3 the rich text.
    void showViewer(int mode);

    void chooseGroup(int group);
    void openEntry(int group, int entry);

    // btoolbar17(0) to (6); the import asks for the file, importFile takes it.
    void deleteFile();
    void emptyGroup();
    void pack();
    void restore();
    void newGroup();
    void deleteGroup();
    void importChosenFile();
    void importFile(const std::filesystem::path& source);

    ToolboxTree* tree() const { return m_tree; }
    PictureScroller* pictureViewer() const { return m_pictureViewer; }
    QPlainTextEdit* textViewer() const { return m_textViewer; }
    richtext::RichTextBox* richTextViewer() const { return m_richTextViewer; }
    controls::FlatBtn* button(int index) const { return m_buttons[index]; }
    int selectedGroupNumber() const { return m_groupNumber; }

private:
    std::filesystem::path entryPath(const base::Text& key) const;
    std::filesystem::path groupFolder() const;
    void clearSelection();

    WorkshopState& m_state;
    ToolboxTree* m_tree = nullptr;
    PictureScroller* m_pictureViewer = nullptr;
    QPlainTextEdit* m_textViewer = nullptr;
    richtext::RichTextBox* m_richTextViewer = nullptr;
    std::array<controls::FlatBtn*, 7> m_buttons {};
    std::array<QWidget*, 3> m_rules {};
    base::Text m_groupKey;      // SelectedResourceGroupKey
    int m_groupNumber = 0;      // SelectedResourceGroupNumber
    base::Text m_entryKey;      // SelectedResourceKey
    base::Text m_entryCaption;  // SelectedResourceCaption
    int m_entryNumber = 0;      // SelectedResourceNumber
};

}
