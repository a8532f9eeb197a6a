#pragma once

// Picture17: the documentation "Doc.rtf" of the chosen program, in its
// package folder, with section heads "[DOC]name :" and a formatting bar.

#include <QWidget>

#include <array>
#include <filesystem>

class QAction;
class QComboBox;
class QToolBar;

namespace controls {
class FlatBtn;
}

namespace richtext {
class RichTextBox;
}

namespace workshop {

struct DocumentationLayout;
struct WorkshopState;

class DocumentationPanel : public QWidget {
    Q_OBJECT
public:
    DocumentationPanel(WorkshopState& state, QWidget* parent);

    void layOut(const DocumentationLayout& layout);

    // The menu's emptying before the program is looked for, and the loading once it is known.
    void emptyDocument();
    void load();

    // Xcomm2(7), (8), (9).
    void store();
    void reload();
    void insertSectionHead();

    // Toolbar1's buttons 1 to 7: bold, italic, underline, bullet, left, centre, right.
    void pressFormatButton(int index);
    void chooseFontName();
    void chooseFontSize();
    void chooseColour();

    richtext::RichTextBox* text() const { return m_text; }
    QComboBox* fontNames() const { return m_fontNames; }
    QComboBox* fontSizes() const { return m_fontSizes; }
    controls::FlatBtn* button(int index) const { return m_buttons[index - 7]; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::filesystem::path documentPath() const;

    WorkshopState& m_state;
    richtext::RichTextBox* m_text = nullptr;
    QToolBar* m_toolbar = nullptr;
    QComboBox* m_fontNames = nullptr;
    QComboBox* m_fontSizes = nullptr;
    QWidget* m_colourBox = nullptr;
    std::array<controls::FlatBtn*, 3> m_buttons {};
    QWidget* m_topRule = nullptr;
    QWidget* m_bottomRule = nullptr;
};

}
