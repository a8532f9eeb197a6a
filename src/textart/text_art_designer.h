#pragma once

// Frmedit1, the text-art designer: one line of extruded text, its font, size
// and style, the step and number of its copies and the two colours they shade
// between, previewed after every change; named styles in "modt3d.dat". Mode 0
// inserts the finished text art, cut to its size, into a document at the
// caret; mode 1 draws it on the image editor's picture at (tmpx, tmpy) in the
// picture's font, which the designer keeps in step with its own.

#include "common/common_dialog.h"
#include "gfx/extruded_text.h"

#include <QFont>
#include <QImage>

#include <array>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QScrollBar;

namespace controls {
class FlatBtn;
}

namespace forms {
class PictureBox;
}

namespace richtext {
class RichTextBox;
}

namespace tarvel {
class _clsRCMCombo;
}

namespace textart {

// The questions the designer asks: the choice dialog and the colour chooser by default.
class TextArtDialogs {
public:
    virtual ~TextArtDialogs() = default;
    // The choice dialog of layout 0; the code of the button pressed (7 the first), 0 when closed.
    virtual int confirm(const base::Text& button2, const base::Text& button3) = 0;
    // A colour built from start; nullopt when not confirmed.
    virtual std::optional<std::uint32_t> chooseColour(std::uint32_t start) = 0;
};

class Frmedit1 {
public:
    static Frmedit1& instance();

    std::int16_t mode = 0;  // 0 the document, 1 the image editor's picture; other values only close
    std::int32_t tmpx = 0;  // mode 1: where the text art is drawn, in the picture's pixels
    std::int32_t tmpy = 0;
    std::string chemin;     // set empty by the callers, not read

    std::filesystem::path installFolder;          // holds "modt3d.dat"
    richtext::RichTextBox* document = nullptr;    // mode 0: the open document
    QImage* editorPicture = nullptr;              // mode 1: the editor's picture
    QFont* editorFont = nullptr;                  // mode 1: the picture's font
    TextArtDialogs* dialogs = nullptr;            // the common dialogs when null

    // Shows the designer modally; returns when it has closed.
    void Show();
};

class TextArtDesigner : public common::CommonDialog {
    Q_OBJECT
public:
    explicit TextArtDesigner(Frmedit1& fields);
    ~TextArtDesigner() override;

    // The window's load.
    void loadWindow();

    // The export and close buttons, the style buttons, a click and a double click on a listed style.
    void exportTextArt();
    void storeStyle();
    void deleteStyle();
    void selectStyle(int row);
    void applyStyle(int row);
    // Clicks on the preview and on the swatches 1 (secondary) and 2 (main).
    void choosePreviewBackground();
    void chooseSwatchColour(int swatch);

    QLineEdit& text1() const { return *m_text1; }
    QLineEdit& text3() const { return *m_text3; }
    QComboBox& fontBox() const { return *m_fonts; }
    QListWidget& styleList() const { return *m_list; }
    QScrollBar& stepBar(int axis) const { return *m_steps[static_cast<std::size_t>(axis)]; }
    QScrollBar& depthBar() const { return *m_depth; }
    QScrollBar& sizeBar() const { return *m_size; }
    // 0 to 2 the secondary colour's red, green, blue; 3 to 5 the main colour's.
    QScrollBar& colourBar(int n) const { return *m_colours[static_cast<std::size_t>(n)]; }
    QPushButton& styleCheck(int n) const { return *m_checks[static_cast<std::size_t>(n)]; } // 0 bold, 1 italic, 2 underline
    QLabel& valueLabel(int n) const { return *m_values[static_cast<std::size_t>(n)]; } // Label3(0..2), 3 Label4
    std::uint32_t swatchColour(int swatch) const { return m_swatchColours[static_cast<std::size_t>(swatch - 1)]; }
    forms::PictureBox& preview() const { return *m_pic1; }
    forms::PictureBox& output() const { return *m_pic2; }
    const QFont& previewFont() const { return m_font; }
    controls::FlatBtn& exportButton() const { return *m_export; }
    controls::FlatBtn& closeButton() const { return *m_close; }

private:
    void buildControls();
    void fillStyleList();
    void redraw();
    void drawInto(QImage& target, std::int32_t x, std::int32_t y) const;
    gfx::ExtrudedText params(std::int32_t x, std::int32_t y) const;
    void renderCroppedTextArt();
    void setBackground(std::uint32_t colour);
    void setSwatch(int swatch, std::uint32_t colour);
    void coloursFromBars();
    void showValues();
    void fontNameChosen();
    void sizeChanged();
    void styleChecked();
    void focusText();
    TextArtDialogs& dialogs();

    Frmedit1& m_fields;
    std::unique_ptr<TextArtDialogs> m_commonDialogs;
    std::unique_ptr<tarvel::_clsRCMCombo> m_comboSkin;
    QFont m_font; // of Pic1 and Pic2

    forms::PictureBox* m_pic1 = nullptr;
    forms::PictureBox* m_pic2 = nullptr;
    QLineEdit* m_text1 = nullptr;
    QLineEdit* m_text3 = nullptr;
    QComboBox* m_fonts = nullptr;
    QListWidget* m_list = nullptr;
    std::array<QScrollBar*, 2> m_steps {};
    QScrollBar* m_depth = nullptr;
    QScrollBar* m_size = nullptr;
    std::array<QScrollBar*, 6> m_colours {};
    std::array<QPushButton*, 3> m_checks {};
    std::array<QLabel*, 4> m_values {};
    std::array<QLabel*, 2> m_swatches {}; // Label1, Label2
    std::array<std::uint32_t, 2> m_swatchColours {};
    controls::FlatBtn* m_delete = nullptr;
    controls::FlatBtn* m_store = nullptr;
    controls::FlatBtn* m_close = nullptr;
    controls::FlatBtn* m_export = nullptr;
};

}
