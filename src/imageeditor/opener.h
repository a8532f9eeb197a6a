#pragma once

// How other windows open the image editor: they set the picture to open (all
// three empty for a new sheet) and osas, and show the editor modally. The
// editor only reads these; an opener that wants the edited picture reads the
// file at EditorPicturePath again afterwards.

#include "imageeditor/image_editor_window.h"

#include "base/text_encoding.h"

namespace imageeditor {

struct EditorPicture {
    base::Text EditorPicturePath;
    base::Text EditorPictureFolder;
    base::Text EditorPictureName;
};

// The opener's picture, read by the editor's load.
EditorPicture& editorPicture();

// Shows the editor modally on a new sheet (osas not 0) or on editorPicture(); returns when it
// has closed. While the editor is open, another opening does nothing and returns false.
bool showImageEditor(const ImageEditorSettings& settings, int osas, QWidget* parent);

// The openers of a new sheet: the three picture texts emptied, osas 1.
bool openImageEditorOnNewSheet(const ImageEditorSettings& settings, QWidget* parent);

// The opener of a picture file: path becomes EditorPicturePath; when a file is there, its
// folder (up to the last "/") and name are set too and the editor opens on it (osas 0).
// False when no file is there or the editor did not open.
bool openImageEditorOnPicture(const ImageEditorSettings& settings, base::TextView path, QWidget* parent);

}
