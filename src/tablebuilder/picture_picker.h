#pragma once

// Frmedi: the picture picker of a site. It lists the JPEG, GIF and PNG files
// of the site folder, previews the one clicked, brings a picture into the
// site as "objetNN.ext" and deletes pictures. "Exporter" returns the chosen
// file's name as it is on disk, relative to the site folder.

#include "common/common_dialog.h"

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace forms {
class HScrollBar;
class Label;
class ListBox;
class PictureBox;
class VScrollBar;
}

namespace tablebuilder {

class Frmedi {
public:
    static Frmedi& instance();

    std::int16_t okk5 = 0;  // out: 1 when confirmed with "Exporter"
    std::int16_t jkk1 = 0;  // in: 1000 lets any picture be deleted, else only "objet" ones
    base::Text ochemin;     // in: the site folder; out after "Exporter": the chosen name

    // Where the picture folder "image" and the "temp" folder lie.
    std::filesystem::path installFolder;

    // Shows the picker modally; returns when it has closed.
    void Show();
};

class PicturePickerWindow : public common::CommonDialog {
    Q_OBJECT
public:
    explicit PicturePickerWindow(Frmedi& fields);

    void loadDialog();
    // The buttons: 0 to 3 type filters, 4 close, 5 export, 6 import, 7 delete.
    void pressButton(int index);
    // A click on the item of the list at index.
    void previewItem(int index);

    forms::ListBox& list() const { return *m_list; }
    // The names of the listed files, as on disk, in list order.
    const std::vector<base::Text>& listedNames() const { return m_names; }
    const base::Text& selectedPicture() const { return m_selected; }
    forms::PictureBox& preview() const { return *m_preview; }
    forms::HScrollBar& horizontalBar() const { return *m_hBar; }
    forms::VScrollBar& verticalBar() const { return *m_vBar; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    std::filesystem::path folder() const;
    void fillList();
    void fitScrollBars();
    void clearPreview();
    void importPicture();
    void deletePicture();

    Frmedi& m_fields;
    std::string m_patterns;
    std::vector<base::Text> m_names;
    base::Text m_selected;
    forms::Label* m_bar = nullptr;
    forms::ListBox* m_list = nullptr;
    forms::PictureBox* m_scrollBox = nullptr;
    forms::PictureBox* m_preview = nullptr;
    forms::HScrollBar* m_hBar = nullptr;
    forms::VScrollBar* m_vBar = nullptr;
};

}
