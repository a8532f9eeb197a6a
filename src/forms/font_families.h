#pragma once

// The font families of the screen by the names pages, documents and controls
// can give a face: without the foundry the toolkit adds when two foundries
// make a family of one name ("C059 [urw]" is "C059"), each name once.

#include <QStringList>

namespace forms {

QStringList fontFamilies();

}
