#pragma once

// What the page editor window's files share: places given in twips, 15 to a
// pixel, paths kept as texts in lists, and names shown with blanks for their
// underscores.

#include <QString>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <string>

namespace pageeditor::parts {

inline QString pathText(const std::filesystem::path& path)
{
    return QString::fromStdString(path.string());
}

inline int px(double twips)
{
    return static_cast<int>(std::lround(twips / 15.0));
}

inline std::string withBlanks(std::string name)
{
    std::replace(name.begin(), name.end(), '_', ' ');
    return name;
}

}
