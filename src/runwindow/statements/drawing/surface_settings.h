#pragma once

// A drawing setting of a surface by name; a value the surface refuses leaves the setting as it
// was, and the statement goes on.

#include "forms/picture_surface.h"

namespace runwindow {

inline void setSetting(forms::PictureSurface& surface, const char* name, double value)
{
    base::Text refused;
    surface.setProperty(name, forms::Value(value), refused);
}

}
