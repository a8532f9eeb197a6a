/*
 * Runs one modal editor on the stack; dialogs is declared before it, so the borrowed pointer
 * outlives it.
 */
#include "pageeditor/show_page_editor.h"

namespace pageeditor {

void showPageEditor(PageEditorContext context, int mode, QWidget* parent)
{
    CommonPageEditorDialogs dialogs(context.installFolder);
    context.dialogs = &dialogs;
    PageEditorWindow editor(std::move(context), parent);
    editor.tpediteur = mode;
    editor.load();
    editor.exec();
}

}
