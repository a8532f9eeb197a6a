#pragma once

// Frmtb1: the table builder of the page editor. The user designs a table of
// one to four columns, previews it, keeps templates of it in the site folder
// and exports it as "tableau.tab" there; okk4 is then 1.

#include "common/common_dialog.h"
#include "tablebuilder/table_html.h"

#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>

namespace controls {
class FlatBtn;
}

namespace forms {
class ComboBox;
class Label;
class ListBox;
class PictureBox;
class TextBox;
}

namespace tablebuilder {

// What the table builder reaches outside itself.
struct TableBuilderServices {
    std::filesystem::path installFolder;
    // Shows an address in the preview browser over the whole screen, modally.
    std::function<void(const std::string& address)> preview;
    // Opens a picture of the site in the image editor, modally; when unset, the image
    // editor opens on it without the desktop's program runner.
    std::function<void(const std::filesystem::path& picture)> editPicture;
};

class Frmtb1 {
public:
    static Frmtb1& instance();

    base::Text rimage1;  // in: picture of the table, relative to arlin2
    base::Text rimage2;  // in: pictures of columns 1 to 4
    base::Text rimage3;
    base::Text rimage4;
    base::Text rimage5;
    base::Text rimage6;  // the title cells' picture, kept from one show to the next
    base::Text arlin2;   // in: the site folder
    std::int16_t okk4 = 0; // out: 1 when the table was exported

    TableBuilderServices services;

    // Shows the dialog modally; returns when it has closed.
    void Show();

    base::Text& picture(int n); // rimage1 .. rimage6 by 1 .. 6
};

class TableBuilderWindow : public common::CommonDialog {
    Q_OBJECT
public:
    explicit TableBuilderWindow(Frmtb1& fields);

    // The window's load.
    void loadDialog();

    // The six main buttons: 0 load, 1 store, 2 delete a template, 3 preview, 4 export, 5 close.
    void pressMainButton(int index);
    // The column-layout action of layout 0 to 3, and the title switch beside it.
    void applyLayout(int layout);
    void switchTitle(int layout);
    // The cell picture buttons of picture 1 to 6: 0 load, 1 clear, 2 view and edit.
    void pressPictureButton(int picture, int index);
    // The colour buttons: 0 table, 1 border, 2 .. 5 columns 1 to 4, 6 title.
    void pressColourButton(int which);

    // The settings as the controls show them.
    TableSettings settings() const;
    std::int32_t colour(int which) const { return m_colours[static_cast<std::size_t>(which)]; }

    forms::TextBox& text(const char* name) const;
    forms::ComboBox& combo(int n) const { return *m_combos[static_cast<std::size_t>(n - 1)]; }
    controls::FlatBtn& layoutButton(int layout) const { return *m_layoutButtons[static_cast<std::size_t>(layout)]; }
    controls::FlatBtn& titleSwitch(int layout) const { return *m_titleSwitches[static_cast<std::size_t>(layout)]; }
    controls::FlatBtn& pictureButton(int picture, int index) const;
    controls::FlatBtn& colourButton(int which) const { return *m_colourButtons[static_cast<std::size_t>(which)]; }
    forms::PictureBox& pictureBox(int picture) const { return *m_pictureBoxes[static_cast<std::size_t>(picture - 1)]; }
    forms::ListBox& templateList() const { return *m_list1; }
    int tableLayout() const { return m_layout; }

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void buildGrid();
    void buildRightBlock();
    void buildPictures();
    void fillCombos();
    void setColour(int which, std::int32_t colour);
    void enableTitleControls(bool on);
    void dropPicture(int picture);
    void showPicture(int picture);
    // The image editor on a picture of the site, modally; false when it did not open.
    bool editPicture(const std::filesystem::path& path);
    std::filesystem::path sitePath(base::TextView name) const;
    void generate(int mode);
    void exportTable();
    void saveTemplate();
    void loadTemplate();
    void deleteTemplate();
    void listTemplates();

    Frmtb1& m_fields;
    TableHtmlGenerator m_generator;
    int m_layout = 0;
    bool m_exportDone = false;
    std::array<std::int32_t, 7> m_colours {};
    std::array<forms::Control*, 7> m_swatches {};
    std::array<controls::FlatBtn*, 7> m_colourButtons {};
    std::array<forms::ComboBox*, 8> m_combos {};
    std::array<controls::FlatBtn*, 4> m_layoutButtons {};
    std::array<controls::FlatBtn*, 4> m_titleSwitches {};
    std::array<forms::PictureBox*, 6> m_pictureBoxes {};
    std::array<std::array<controls::FlatBtn*, 3>, 6> m_pictureButtons {};
    forms::ListBox* m_list1 = nullptr;
};

}
