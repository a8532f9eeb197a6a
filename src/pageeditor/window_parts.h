#pragma once

// What the page editor window's files share: places given in twips, 15 to a
// pixel, paths kept as texts in lists, and names shown with blanks for their
// underscores.

#include "base/text_encoding.h"
#include "qttext/qt_text.h"

#include <QString>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <string>

namespace pageeditor::parts {

inline QString pathText(const std::filesystem::path& path)
{
    return qttext::pathToQString(path);
}

inline std::filesystem::path pathOf(const QString& text)
{
    return qttext::pathFromQString(text);
}

// A folder as the dialogs take it: text ending with its separator.
inline base::Text folderText(const std::filesystem::path& folder)
{
    base::Text text = base::fileNameText(folder);
    if (!text.ends_with('/'))
        text += '/';
    return text;
}

inline int px(double twips)
{
    return static_cast<int>(std::lround(twips / 15.0));
}

inline base::Text withBlanks(base::Text name)
{
    std::replace(name.begin(), name.end(), '_', ' ');
    return name;
}

}
