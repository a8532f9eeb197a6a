#pragma once

// CLAVIER: the keyboard of the run window: key states, waits for keys, a
// table of numbers by key, procedures bound to key releases and the key
// preview.

namespace runwindow {

class StatementHost;
class StatementIo;

void execKeyboard(StatementIo& io, StatementHost& host);
// Entries 0 to 255 of the key value table set to 0, as every run starts.
void clearKeyValues();

}
