#pragma once

// The toolkit's own texts (the printer dialog, the edit boxes' context menus)
// in French, from the Qt translations the system installs.

namespace app {

// Installs the French translation of the toolkit's texts on the running
// application; false when it is not installed on this machine.
bool useFrenchStockTexts();

}
