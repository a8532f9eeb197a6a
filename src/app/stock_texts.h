#pragma once

// The toolkit's own texts (the printer dialog, the edit boxes' context menus)
// in French, from the Qt translations the system installs, and its dates,
// numbers and file kinds in French.

namespace app {

// Makes French the default locale and installs the French translation of the
// toolkit's texts on the running application; false when the translation is
// not installed on this machine.
bool useFrenchStockTexts();

}
