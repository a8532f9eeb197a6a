#pragma once

// The page editor shown modally with the system's own dialogs, as the browser's menu opens it.

#include "pageeditor/page_editor_window.h"

class QWidget;

namespace pageeditor {

// mode 1 home-page mode, 0 site mode; context.dialogs is replaced by the system's dialogs.
void showPageEditor(PageEditorContext context, int mode, QWidget* parent);

}
