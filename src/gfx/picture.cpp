#include "gfx/picture.h"

#include "base/windows1252.h"

#include <QImageReader>

namespace gfx {

QImage loadPicture(const std::string& path)
{
    QImageReader reader(QString::fromStdString(base::windows1252ToUtf8(path)));
    reader.setDecideFormatFromContent(true);
    QImage image = reader.read();
    if (image.isNull())
        return {};
    return image;
}

}
