#pragma once

// The look the page editor's dialogs share: a borderless window without title
// bar, centred, not in the task bar and not movable, on 0xEDEDED with a
// decorated frame behind its controls, white flat buttons, row captions on a
// white box, skinned combo boxes and rounded corners of radius 40 with a
// 1-pixel border. Sizes and places are in twips.

#include <QString>

#include <filesystem>
#include <functional>
#include <memory>

class QDialog;
class QLabel;
class QWidget;

namespace controls {
class Cadres;
class FlatBtn;
}

namespace tarvel {
class _clsRCMCombo;
}

namespace pageeditor {

// The folder of the skin pictures, whose "116.bmp" draws the combo boxes'
// drop buttons; combo boxes stay plain while it is not set.
void setDialogSkinFolder(std::filesystem::path folder);

class DialogLook {
public:
    // Gives dialog its name, its width x height and the frame Cadres6 at 240, 240.
    DialogLook(QDialog& dialog, const char* name, int width, int height, int frameWidth, int frameHeight);
    // Lets go of the combo boxes before they go.
    ~DialogLook();
    DialogLook(const DialogLook&) = delete;
    DialogLook& operator=(const DialogLook&) = delete;

    // Places widget in its parent.
    static void place(QWidget& widget, int left, int top, int width, int height);

    // A white flat button with a black Arial 8.25 caption and a grey border.
    controls::FlatBtn& addButton(const QString& name, const QString& caption, int left, int top, int width, int height,
        std::function<void()> clicked);
    // A decorated frame behind the controls.
    controls::Cadres& addFrame(const char* name, int left, int top, int width, int height);
    // A borderless white box, and a bold caption in it at top (inside the box).
    QWidget& addCaptionBox(const char* name, int left, int top, int width, int height);
    QLabel& addCaption(QWidget& box, const QString& text, int top, int height = 330);

    // The end of the load: the combo boxes skinned, the corners rounded.
    void finishLoad();

private:
    QDialog& m_dialog;
    std::unique_ptr<tarvel::_clsRCMCombo> m_comboSkin;
};

}
