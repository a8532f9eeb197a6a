#include "common/text_art_fonts.h"

#include "forms/control.h"
#include "forms/font_families.h"


#include <algorithm>

namespace common {

std::vector<std::string> textArtFontNames()
{
    std::vector<std::string> names;
    for (const QString& family : forms::fontFamilies()) {
        auto name = qttext::fromQString(family).bytes();
        if (std::find(names.begin(), names.end(), name) == names.end())
            names.push_back(std::move(name));
    }
    return names;
}

}
