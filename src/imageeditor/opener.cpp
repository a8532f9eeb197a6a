/*
 * Opens the editor window modally and hands it its picture through one shared EditorPicture. Both
 * openers fill that record first and then call showImageEditor, because the window takes no
 * picture argument.
 */
#include "imageeditor/opener.h"

#include "base/install_folder.h"

#include <filesystem>

namespace imageeditor {

namespace {
// exec() runs its own event loop, so another opening can be requested while the window is up; this
// flag turns it down.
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

bool openImageEditorOnPicture(const ImageEditorSettings& settings, base::TextView path, QWidget* parent)
{
    EditorPicture& picture = editorPicture();
    picture.EditorPicturePath = base::Text(path);
    std::error_code error;
    // With the error code a failed lookup counts as no file instead of throwing.
    if (path.empty() || !std::filesystem::is_regular_file(base::fileNamePath(path), error))
        return false;
    const base::Text& whole = picture.EditorPicturePath;
    const std::size_t slash = whole.find_last_of("/");
    // The slash stays with the folder: "/a/b.png" splits into "/a/" and "b.png".
    picture.EditorPictureFolder = slash == base::Text::npos ? base::Text() : whole.substr(0, slash + 1);
    picture.EditorPictureName = slash == base::Text::npos ? whole : whole.substr(slash + 1);
    return showImageEditor(settings, 0, parent);
}

}
