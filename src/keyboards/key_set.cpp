/*
 * Builds the key list of either keyboard from constant tables. The shared character keys come
 * first, then the editing and closing keys of the keyboard asked for, each with its place, action
 * and look. The list is built anew on each call, so a caller may change its copy. Key indexes are
 * unique within one keyboard but not across the two, so what a key does has to be read from its
 * action.
 */
#include "keyboards/key_set.h"

namespace keyboards {

namespace {

// The position in this array is the key index, 0 to 19, and also fixes row and column, so
// inserting a symbol moves all those after it.
constexpr const char* symbols[] = { "(", ")", "[", "]", "<", ">", "/", "\\", "|", "#",
    ",", ";", ".", ":", "'", "\"", "?", "!", "&&", "$" };
// The key index is 40 plus the position: a is 40 and n is 65, the last that the case key changes.
// The four accented letters take 66 to 69 and keep their case.
constexpr const char* letters[] = { "a", "z", "e", "r", "t", "y", "u", "i", "o", "p",
    "q", "s", "d", "f", "g", "h", "j", "k", "l", "m",
    "w", "x", "c", "v", "b", "n", "\xE9", "\xE8", "\xEA", "\xE0" };
// The digit set: index, caption, row, column.
struct Digit {
    int index;
    const char* caption;
    int row;
    int column;
};
// Indexes do not follow the places here (8 is key 30, 9 is key 34), so each entry spells out its
// own.
constexpr Digit digits[] = { { 20, "0", 1, 0 }, { 21, "1", 1, 1 }, { 22, "2", 1, 2 }, { 23, "3", 1, 3 },
    { 24, "4", 1, 4 }, { 25, "5", 1, 5 }, { 26, "6", 1, 6 }, { 27, "7", 1, 7 }, { 30, "8", 1, 8 },
    { 34, "9", 1, 9 }, { 36, "(", 2, 0 }, { 38, ")", 2, 1 }, { 37, "<", 2, 2 }, { 39, ">", 2, 3 },
    { 28, "=", 2, 4 }, { 29, "+", 2, 5 }, { 33, "-", 2, 6 }, { 32, "*", 2, 7 }, { 31, "/", 2, 8 },
    { 35, ".", 2, 9 }, { 78, "%", 2, 10 } };

Key key(int index, const char* caption, KeyAction action, int row, int column, int span = 1)
{
    Key k;
    k.index = index;
    k.caption = base::Text(caption);
    k.action = action;
    k.row = row;
    k.column = column;
    k.span = span;
    k.largeFont = action == KeyAction::Character || action == KeyAction::Cancel;
    // The space bar types a character but shows a word, so it is taken out of the large font
    // again.
    if (index == 75)
        k.largeFont = false;
    return k;
}

// The keys both keyboards share: symbols, digits, letters, space and N.
std::vector<Key> characterKeys()
{
    std::vector<Key> keys;
    // Ten keys to a row: i = 13 gives row 2, column 3.
    for (int i = 0; i < 20; ++i)
        keys.push_back(key(i, symbols[i], KeyAction::Character, 1 + i / 10, i % 10));
    for (const Digit& d : digits) {
        keys.push_back(key(d.index, d.caption, KeyAction::Character, d.row, d.column));
        // The digits stand on the same rows and columns as the symbols, 0 and ( both at row 1,
        // column 0; this flag tells them apart.
        keys.back().digitPanel = true;
    }
    for (int i = 0; i < 30; ++i)
        keys.push_back(key(40 + i, letters[i], KeyAction::Character, 3 + i / 10, i % 10));
    keys.push_back(key(73, "N", KeyAction::SwitchSet, 1, 10));
    // Span 4 covers columns 6 to 9 and leaves column 10 to the @ key.
    keys.push_back(key(75, " ESPACE", KeyAction::Character, 6, 6, 4));
    return keys;
}

}

std::vector<Key> keySet(Keyboard keyboard)
{
    std::vector<Key> keys = characterKeys();
    if (keyboard == Keyboard::RichText) {
        // The six keys here fill columns 0 to 5 singly; the other keyboard fills the same columns
        // with three keys of span 2.
        keys.push_back(key(70, "MAJ", KeyAction::Shift, 6, 0));
        keys.push_back(key(81, "TAB", KeyAction::Tab, 6, 1));
        keys.push_back(key(71, "DEL >", KeyAction::DeleteForward, 6, 2));
        keys.push_back(key(72, "< DEL", KeyAction::DeleteBackward, 6, 3));
        keys.push_back(key(76, "<-", KeyAction::CaretLeft, 6, 4));
        keys.push_back(key(77, "->", KeyAction::CaretRight, 6, 5));
        keys.push_back(key(83, "@", KeyAction::Character, 6, 10));
        keys.push_back(key(82, "RAZ", KeyAction::Clear, 2, 10));
        keys.push_back(key(74, "LNG", KeyAction::NewLine, 3, 10));
        // Covers rows 3 to 5 of column 10, where the other keyboard has OK and the two caret keys.
        keys.back().rows = 3;
        keys.back().nonThemeStyle = 9;
        // Row 0 keeps this key and OK out of the key rows; the window places them itself.
        keys.push_back(key(80, "X", KeyAction::Cancel, 0, 0));
        keys.back().nonThemeStyle = 10;
        keys.push_back(key(79, "OK", KeyAction::Ok, 0, 0));
        keys.back().nonThemeStyle = 10;
    } else {
        keys.push_back(key(70, "MAJ", KeyAction::Shift, 6, 0, 2));
        keys.push_back(key(71, "DEL >", KeyAction::DeleteForward, 6, 2, 2));
        keys.push_back(key(72, "< DEL", KeyAction::DeleteBackward, 6, 4, 2));
        keys.push_back(key(81, "@", KeyAction::Character, 6, 10));
        keys.push_back(key(80, "RAZ", KeyAction::Clear, 2, 10));
        keys.push_back(key(74, "OK", KeyAction::Ok, 3, 10));
        keys.back().nonThemeStyle = 9;
        keys.push_back(key(76, "<-", KeyAction::CaretLeft, 4, 10));
        keys.push_back(key(77, "->", KeyAction::CaretRight, 5, 10));
        keys.push_back(key(79, "X", KeyAction::Cancel, 0, 0));
    }
    return keys;
}

}
