/*
 * Copies the toolkit's font families into a list, keeping their order and dropping names that
 * compare equal once converted to base::Text.
 */
#include "common/text_art_fonts.h"

#include "forms/control.h"
#include "forms/font_families.h"


#include <algorithm>

namespace common {

std::vector<base::Text> textArtFontNames()
{
    std::vector<base::Text> names;
    for (const QString& family : forms::fontFamilies()) {
        base::Text name = qttext::fromQString(family);
        if (std::find(names.begin(), names.end(), name) == names.end())
            names.push_back(std::move(name));
    }
    return names;
}

}
