#pragma once

// The formatting strip of the documents panel: seven buttons (bold, italic, underline, bullet,
// left, centre, right), the font list, the size list (6 to 120) and the colour swatch. Each acts on
// the selection of the document and gives it the focus back; a click into the document shows the
// selection's font, size and colour where the selection has a single one.

#include <QWidget>

#include <string>
#include <vector>

class QComboBox;
class QToolBar;

namespace controls {
class Cadres;
}

namespace richtext {
class RichTextBox;
}

namespace documents {

class PanelDialogs;

class FormatBar : public QObject {
    Q_OBJECT
public:
    FormatBar(richtext::RichTextBox& document, PanelDialogs*& dialogs, const std::vector<std::string>& fontNames, QWidget* parent);

    QToolBar* buttons() const { return m_buttons; }
    QComboBox* fontList() const { return m_fontList; }
    QComboBox* sizeList() const { return m_sizeList; }
    QWidget* swatch() const { return m_swatch; }

    // Button 1 to 7; any other position does nothing.
    void pressButton(int position);
    void applyFont(const QString& name);
    void applySize(const QString& size);
    void chooseColour();
    // The lists and the swatch follow the selection.
    void followSelection();
    // The document emptied with the starting formats: Arial 10, no style.
    void blankDocument();

private:
    void setSwatch(std::uint32_t colour);
    void giveFocusBack();

    richtext::RichTextBox& m_document;
    PanelDialogs*& m_dialogs;
    QToolBar* m_buttons = nullptr;
    QComboBox* m_fontList = nullptr;
    QComboBox* m_sizeList = nullptr;
    QWidget* m_swatch = nullptr;
};

}
