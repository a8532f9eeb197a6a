#pragma once

// Shared helpers of the documents panel's widgets: interface texts, pixels of twips, and deleting
// a folder with what it holds.

#include "common/user_messages.h"
#include "documents/documents_layout.h"

#include <QRect>
#include <QString>

#include <filesystem>
#include <string>

class QWidget;

namespace documents {

// Interface text n (Windows-1252).
using common::languageText;
// Interface text n for the screen.
QString screenText(int n);

QRect pixels(const TwipRect& r);
void place(QWidget* widget, const TwipRect& r);

// The folder emptied, then removed when it is still there. True when it is gone.
bool deleteFolder(const std::filesystem::path& folder);

}
