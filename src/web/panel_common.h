#pragma once

// What the browser's panels share: places given in twips, 15 to a pixel,
// and list pictures that all show one icon.

#include "controls/picture_source.h"
#include "forms/control.h"

#include <QIcon>

#include <cmath>

namespace web::panel {

inline int pixels(double twips)
{
    return static_cast<int>(std::lround(twips / forms::twipsPerPixel));
}

inline double twipsOf(int pixels)
{
    return pixels * double(forms::twipsPerPixel);
}

// count pictures, each the icon.
inline controls::PictureSource sameIcon(const QIcon& icon, int count)
{
    return { [count] { return count; }, [icon](int) { return icon.pixmap(32, 32); } };
}

}
