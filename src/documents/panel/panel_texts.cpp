#include "documents/panel/panel_texts.h"

#include "base/file_operations.h"
#include "common/user_messages.h"
#include "forms/control.h"

#include <QWidget>

#include <cmath>

namespace documents {

namespace {

constexpr double TwipsPerPixel = 15.0;

int px(int twips)
{
    return static_cast<int>(std::lround(twips / TwipsPerPixel));
}

}

QString screenText(int n)
{
    return qttext::toQString(languageText(n));
}

QRect pixels(const TwipRect& r)
{
    return QRect(px(r.left), px(r.top), px(r.width), px(r.height));
}

void place(QWidget* widget, const TwipRect& r)
{
    widget->setGeometry(pixels(r));
}

bool deleteFolder(const std::filesystem::path& folder)
{
    std::error_code error;
    base::emptyFolder(folder);
    if (std::filesystem::exists(folder, error))
        base::removeFolderTree(folder);
    return !std::filesystem::exists(folder, error);
}

}
