#pragma once

// The options that the rich-text box and the code editor statements share on a control's Text:
// write, read, find, replace, length, load and save.

namespace runwindow {

struct SheetStatement;

// n, mode, text: Text := text, or Text followed by text for mode 1; then Refresh.
void writeText(SheetStatement& statement);
// n, mode, target: stores Text, or for mode 1 the target's current text followed by Text.
void readText(SheetStatement& statement);
// n, start, search: stores the position (from 1) of the search in Text from start on, 0 when it
// is not there; letter case is ignored when ignoringCase.
void findText(SheetStatement& statement, bool ignoringCase);
// n, search, replacement: every occurrence replaced, case-sensitive.
void replaceText(SheetStatement& statement);
// n: stores the length of Text.
void storeTextLength(SheetStatement& statement);
// n, mode, path: a file of 2 to 65000 bytes less its last two, replacing or appended.
void loadText(SheetStatement& statement);
// Refused in restricted mode; n, path: Text and CR LF become the whole file.
void saveText(SheetStatement& statement);

}
