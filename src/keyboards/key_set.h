#pragma once

// The screen keys of the two keyboards: caption, what the key does and where
// it stands in the key rows 1 to 6 and key columns 0 to 10.

#include <string>
#include <vector>

namespace keyboards {

enum class Keyboard { RichText, OneLine };

enum class KeyAction {
    Character,
    Shift,
    DeleteForward,
    DeleteBackward,
    SwitchSet,
    NewLine,
    Tab,
    CaretLeft,
    CaretRight,
    Clear,
    Ok,
    Cancel,
};

struct Key {
    int index = 0;
    base::Text caption;
    KeyAction action = KeyAction::Character;
    int row = 0;         // 1 to 6; 0 for a key on the window beside the edit box
    int column = 0;      // 0 to 10
    int span = 1;        // columns covered
    int rows = 1;        // rows covered
    bool digitPanel = false;
    bool largeFont = true;
    int nonThemeStyle = 0;
};

std::vector<Key> keySet(Keyboard keyboard);

// The first and last letter keys that the case key changes.
constexpr int firstCaseKey = 40;
constexpr int lastCaseKey = 65;

}
