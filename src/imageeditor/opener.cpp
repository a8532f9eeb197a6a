#include "imageeditor/opener.h"

namespace imageeditor {

namespace {
bool editorOpen = false;
}

EditorPicture& editorPicture()
{
    static EditorPicture picture;
    return picture;
}

bool showImageEditor(const ImageEditorSettings& settings, int osas, QWidget* parent)
{
    if (editorOpen)
        return false;
    editorOpen = true;
    {
        ImageEditorWindow window(settings, osas, parent);
        window.exec();
    }
    editorOpen = false;
    return true;
}

bool openImageEditorOnNewSheet(const ImageEditorSettings& settings, QWidget* parent)
{
    editorPicture() = {};
    return showImageEditor(settings, 1, parent);
}

}
