/*
 * Works out the result of each on-screen key as a value: the editing functions take a text with
 * its caret and return a new pair, leaving the argument as it was. They first hold the caret
 * within the text, so the steps after that can count on a valid position. One line-break test
 * decides, for deletions and caret moves alike, whether a step covers one character or two. The
 * other functions derive captions and key columns from their arguments alone.
 */
#include "keyboards/key_rules.h"

#include <algorithm>
#include <cmath>

namespace keyboards {

namespace {

// False for a position outside the text, so a caller may pass caret - 2 even when the caret is at
// 1.
bool lineBreakAt(const base::Text& text, int at)
{
    return at >= 0 && at + 1 < static_cast<int>(text.size()) && text[at] == '\r' && text[at + 1] == '\n';
}

}

BoxText clampedCaret(BoxText box)
{
    box.caret = std::clamp(box.caret, 0, static_cast<int>(box.text.size()));
    return box;
}

BoxText typed(const BoxText& box, base::TextView chars)
{
    const BoxText b = clampedCaret(box);
    base::Text text = b.text;
    text.insert(static_cast<std::size_t>(b.caret), chars);
    return { std::move(text), b.caret + static_cast<int>(chars.size()) };
}

BoxText deletedForward(const BoxText& box)
{
    BoxText b = clampedCaret(box);
    if (b.caret == static_cast<int>(b.text.size()))
        return b;
    b.text.erase(static_cast<std::size_t>(b.caret), lineBreakAt(b.text, b.caret) ? 2 : 1);
    return b;
}

BoxText deletedBackward(const BoxText& box)
{
    BoxText b = clampedCaret(box);
    if (b.caret == 0)
        return b;
    // With A, CR, LF, B and the caret at 3, caret - 2 is the CR, so width is 2, the caret moves to
    // 1 and AB remains.
    const int width = lineBreakAt(b.text, b.caret - 2) ? 2 : 1;
    b.caret -= width;
    b.text.erase(static_cast<std::size_t>(b.caret), static_cast<std::size_t>(width));
    return b;
}

BoxText caretLeft(const BoxText& box)
{
    BoxText b = clampedCaret(box);
    if (b.caret > 0)
        b.caret -= lineBreakAt(b.text, b.caret - 2) ? 2 : 1;
    return b;
}

BoxText caretRight(const BoxText& box)
{
    BoxText b = clampedCaret(box);
    if (b.caret < static_cast<int>(b.text.size()))
        b.caret += lineBreakAt(b.text, b.caret) ? 2 : 1;
    return b;
}

base::Text keyCharacter(base::TextView caption)
{
    // The caption " ESPACE" therefore types a blank, and "&&" a single &.
    return base::Text(caption.substr(0, 1));
}

bool shiftsToUpper(base::TextView firstLetterCaption)
{
    return firstLetterCaption.size() == 1 && firstLetterCaption[0] == 'a';
}

base::Text letterCaption(base::TextView caption, bool upper)
{
    base::Text out(caption);
    for (char& c : out) {
        if (upper && c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 'a' + 'A');
        else if (!upper && c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    }
    return out;
}

int keyWidth(int panelWidth)
{
    // A panel of 9375 leaves 6945 for the keys, 631.36 each, so the width is 631.
    return static_cast<int>(std::nearbyint((panelWidth - 1950 - 480) / 11.0));
}

std::array<int, 11> columnLefts(int width)
{
    std::array<int, 11> lefts {};
    lefts[0] = 240;
    // Width 645 gives steps of 840: 240, 1080 and on to 8640 for column 10.
    for (std::size_t k = 1; k < lefts.size(); ++k)
        lefts[k] = lefts[k - 1] + width + 195;
    return lefts;
}

}
