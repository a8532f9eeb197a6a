#pragma once

// How file and folder names of programs, themes and web sites are shown.

#include "base/text_encoding.h"

namespace editor {

// A file name ending in "-rla.bin" (any case): a packed program package, never listed.
bool isPackedPackageName(base::TextView fileName);

// A name that ends in ".bin" in any case.
bool hasProgramExtension(base::TextView fileName);

// Bank menus and desktop icons: trimmed, lower-cased, every ".bin" removed, capitalised.
base::Text bankProgramDisplayName(base::TextView fileName);

// Theme program chooser: trimmed, the last four characters dropped, capitalised.
base::Text themeProgramDisplayName(base::TextView fileName);

// Web lists: lower-cased, every suffix removed, "_" shown as blanks, capitalised.
base::Text webDisplayName(base::TextView name, base::TextView suffix);

// A shown web name back to its folder or file form: blanks written "_".
base::Text webStoredName(base::TextView shownName);

// Removes every occurrence of part from text.
base::Text removeAll(base::TextView text, base::TextView part);

}
