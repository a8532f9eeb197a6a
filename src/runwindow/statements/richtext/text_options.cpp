/*
 * Carries out the text options that work on a control's Text property. Each function reads its
 * operands in script order, stops when one cannot be read, and then either sets the property or
 * stores a result. saveText and loadText form a pair: one adds a line end that the other cuts off
 * again.
 */
#include "runwindow/statements/richtext/text_options.h"

#include "runwindow/statements/sheet_protocol.h"
#include "runwindow/statements/sheet_statement.h"

#include "base/number_text.h"
#include "base/replacing_file.h"
#include "base/text.h"
#include "forms/control.h"

#include <filesystem>

namespace runwindow {

namespace {

// Only a mode of 1 or more appends; anything lower replaces.
bool appends(double mode)
{
    return kiv::ClampValue(mode, 0, 1) == 1;
}

}

void writeText(SheetStatement& s)
{
    const auto a = s.io.numbers(2, true);
    if (!a)
        return;
    forms::Control* e = s.element((*a)[0]);
    const auto text = s.io.text();
    if (!text)
        return;
    setProperty(e, "Text", appends((*a)[1]) ? textProperty(e, "Text") + *text : *text);
    refresh(e);
}

void readText(SheetStatement& s)
{
    const auto a = s.io.numbers(2, true);
    if (!a)
        return;
    const base::Text text = textProperty(s.element((*a)[0]), "Text");
    if (appends((*a)[1]))
        s.io.storeTextAppended(text);
    else
        s.io.storeText(text);
}

void findText(SheetStatement& s, bool ignoringCase)
{
    const auto a = s.io.numbers(2, true);
    if (!a)
        return;
    const base::Text shown = textProperty(s.element((*a)[0]), "Text");
    const auto search = s.io.text();
    if (!search)
        return;
    // Answered before the start is worked out, since an empty text has no valid range from 1 to
    // its length.
    if (shown.empty()) {
        s.io.storeNumber(0);
        return;
    }
    const base::Text text = ignoringCase ? base::lowerCase(shown) : shown;
    const base::Text wanted = ignoringCase ? base::lowerCase(*search) : *search;
    // The script counts from 1 and find() from 0. Searching "abcabc" for "bc" from 3 looks from
    // index 2, finds index 4 and stores 5.
    const auto start = static_cast<std::size_t>(kiv::clampedWhole((*a)[1], 1, static_cast<std::int64_t>(text.size())));
    const std::size_t at = text.find(wanted, start - 1);
    s.io.storeNumber(at == base::Text::npos ? 0 : static_cast<double>(at + 1));
}

void replaceText(SheetStatement& s)
{
    const auto found = s.elementAlone();
    if (!found)
        return;
    const auto search = s.io.text();
    if (!search)
        return;
    const auto replacement = s.io.text();
    // An empty search must stop here, because it would match at every position and the loop below
    // would not end.
    if (!replacement || search->empty())
        return;
    base::Text text = textProperty(*found, "Text");
    // The search resumes after the inserted text, so a replacement that contains the search is not
    // replaced again: "a" by "aa" turns "aba" into "aabaa".
    for (std::size_t at = text.find(*search); at != base::Text::npos; at = text.find(*search, at + replacement->size()))
        text.replace(at, search->size(), *replacement);
    setProperty(*found, "Text", text);
}

void storeTextLength(SheetStatement& s)
{
    if (const auto found = s.elementAlone())
        s.io.storeNumber(static_cast<double>(textProperty(*found, "Text").size()));
}

void loadText(SheetStatement& s)
{
    const auto a = s.io.numbers(2, true);
    if (!a)
        return;
    forms::Control* e = s.element((*a)[0]);
    const auto text = s.io.text();
    if (!text)
        return;
    const std::filesystem::path path = s.io.filePath(*text);
    std::string bytes;
    if (path.empty() || !base::readOpenFile(s.io.openFoundFile(path), bytes, 65000) || bytes.size() < 2)
        return;
    // Drops the line end that saveText() adds. A file of exactly two bytes, as saved from an empty
    // Text, loads as empty.
    bytes.resize(bytes.size() - 2);
    const base::Text loaded(std::move(bytes));
    setProperty(e, "Text", appends((*a)[1]) ? textProperty(e, "Text") + loaded : loaded);
}

void saveText(SheetStatement& s)
{
    if (s.io.refusedInRestrictedMode())
        return;
    const auto found = s.elementAlone();
    if (!found)
        return;
    const auto text = s.io.text();
    if (!text)
        return;
    const std::filesystem::path path = s.io.filePath(*text);
    if (!path.empty())
        s.io.writeFoundFile(path, (textProperty(*found, "Text") + "\r\n").bytes());
}

}
