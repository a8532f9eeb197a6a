/*
 * Carries out the options that the control families share. Each method reads its operands in order
 * through io, finds its element on host by kind, then changes the element or stores a result. A
 * failed read ends the method at once, and whatever was set before it stays set. The steps from
 * sheet_protocol accept a null element, while the methods here that query the element directly
 * test for null first.
 */
#include "runwindow/statements/sheet_statement.h"

#include "base/number_text.h"
#include "runwindow/handler_tag.h"
#include "runwindow/statements/statement_host.h"
#include "runwindow/statements/conditions.h"
#include "runwindow/statements/sheet_protocol.h"

#include "base/text.h"
#include "forms/control.h"

namespace runwindow {

forms::Control* SheetStatement::element(double n)
{
    // toInt32 turns a number outside the signed 32-bit range into 0, so 3000000000 asks for
    // element 0.
    return host.ensuredElement(kind, toInt32(n));
}

std::optional<forms::Control*> SheetStatement::elementAlone()
{
    return elementOperand(io, host, kind);
}

std::optional<double> SheetStatement::createFont(forms::Control* element)
{
    const auto font = io.text();
    if (!font)
        return std::nullopt;
    // Set before the size is read, so an error in the size operand still leaves the new name on
    // the element.
    setProperty(element, "FontName", trimSpaces(*font));
    const auto size = io.number();
    if (!size)
        return std::nullopt;
    // A size of 9.7 comes back as 9; the caller has to set FontSize itself.
    return truncated(*size);
}

// Indexes look[0] to look[6] without a length check, so callers must pass seven values.
void SheetStatement::setLook(forms::Control* element, const std::vector<double>& look)
{
    setProperty(element, "Alignment", look[0]);
    setProperty(element, "Appearance", look[1]);
    setProperty(element, "BorderStyle", look[2]);
    setProperty(element, "BackColor", look[3]);
    setProperty(element, "ForeColor", look[4]);
    bindHandlerTag(element, look[5], look[6]);
}

void SheetStatement::createTextBox()
{
    const auto p = io.numbers(5, true);
    if (!p)
        return;
    forms::Control* box = element((*p)[0]);
    // Lifted before Text is set further down, so that a limit left from an earlier use is not in
    // force for the new content.
    setProperty(box, "MaxLength", 0);
    const auto size = createFont(box);
    if (!size)
        return;
    setProperty(box, "FontSize", *size);
    const auto text = io.text();
    if (!text)
        return;
    setProperty(box, "Text", trimSpaces(*text));
    const auto look = io.numbers(7, true);
    if (!look)
        return;
    setLook(box, *look);
    setProperty(box, "PasswordChar", base::Text());
    // The 1 skips the element number: p holds n, x, y, width, height.
    place(host, layer, box, *p, 1);
    zOrder(box, 0);
    // Comes last, so a newly made box that fails on a later operand is not shown half set up by
    // this method.
    setProperty(box, "Visible", true);
}

// Any value other than 0 counts as true, so -1 and 2 both set the property.
void SheetStatement::setNonZero(std::string_view property)
{
    if (const auto a = io.numbers(2, true))
        setProperty(element((*a)[0]), property, (*a)[1] != 0);
}

void SheetStatement::setClamped(std::string_view property, double high)
{
    // With high at 2, a value of 5 sets 2 and a value of -3 sets 0.
    if (const auto a = io.numbers(2, true))
        setProperty(element((*a)[0]), property, kiv::ClampValue((*a)[1], 0, high));
}

void SheetStatement::setZOrder()
{
    if (const auto a = io.numbers(2, true))
        zOrder(element((*a)[0]), kiv::wholeInRange((*a)[1], 0, 1));
}

void SheetStatement::placeElement()
{
    if (const auto a = io.numbers(5, true))
        place(host, layer, element((*a)[0]), *a, 1);
}

void SheetStatement::storeElementPlace()
{
    if (const auto found = elementAlone())
        storePlace(io, host, layer, *found);
}

void SheetStatement::storeShown()
{
    // A null element stores 0, so the statement still delivers a result; only an operand error
    // stores nothing.
    if (const auto found = elementAlone())
        io.storeNumber(*found && (*found)->isShownFlag() ? 1 : 0);
}

void SheetStatement::storeEnabled()
{
    if (const auto found = elementAlone())
        io.storeNumber(*found && (*found)->isEnabledFlag() ? 1 : 0);
}

// The return value says whether the letter was handled, not whether the operands were good: an
// operand error in a known option still gives true.
bool SheetStatement::runPlaceAndState(char option)
{
    switch (option) {
    case 'B': placeElement(); return true;
    case 'C': storeElementPlace(); return true;
    case 'D': setNonZero("Visible"); return true;
    case 'E': storeShown(); return true;
    case 'F': setNonZero("Enabled"); return true;
    case 'G': storeEnabled(); return true;
    case 'H': setZOrder(); return true;
    default: return false;
    }
}

void SheetStatement::runOnTextCondition(std::string_view property)
{
    const auto a = io.numbers(2, true);
    if (!a)
        return;
    // Looked up before the text is read, so a missing element is made even when the text operand
    // then fails.
    forms::Control* found = element((*a)[0]);
    const int mode = kiv::wholeInRange(rounded((*a)[1]), 0, 2);
    const auto text = io.text();
    if (text && textConditionHolds(mode, textProperty(found, property), *text))
        runHandlerTag(io, found);
}

void SheetStatement::setText(std::string_view property)
{
    // The text is set as read, spaces included, unlike the content in createTextBox.
    if (const auto found = elementAlone())
        if (const auto text = io.text())
            setProperty(*found, property, *text);
}

void SheetStatement::storeText(std::string_view property)
{
    if (const auto found = elementAlone())
        io.storeText(textProperty(*found, property));
}

void SheetStatement::storeTextMatches(std::string_view property)
{
    // Both sides are lowered, so "ABC" matches "abc"; neither is trimmed, so "abc " does not.
    if (const auto found = elementAlone())
        if (const auto text = io.text())
            io.storeNumber(base::lowerCase(*text) == base::lowerCase(textProperty(*found, property)) ? 1 : 0);
}

// Changes no font property while reading. An error in any operand therefore leaves the font as it
// was, where createFont would already have set the name.
std::optional<FontOperands> SheetStatement::fontOperands()
{
    const auto found = elementAlone();
    if (!found)
        return std::nullopt;
    auto name = io.text();
    if (!name)
        return std::nullopt;
    const auto a = io.numbers(3, true);
    if (!a)
        return std::nullopt;
    return FontOperands { *found, std::move(*name), (*a)[0], (*a)[1], (*a)[2] };
}

void SheetStatement::setFont()
{
    if (const auto font = fontOperands())
        applyFontStyle(font->element, font->name, font->size, font->style, font->flag);
}

void SheetStatement::setColour()
{
    // The selector is clamped before the test: 5 becomes 1 and picks ForeColor, -2 becomes 0 and
    // picks BackColor.
    if (const auto a = io.numbers(3, true))
        setProperty(element((*a)[0]), kiv::ClampValue((*a)[1], 0, 1) == 1 ? "ForeColor" : "BackColor", (*a)[2]);
}

void SheetStatement::bindTag()
{
    if (const auto a = io.numbers(3, true))
        bindHandlerTag(element((*a)[0]), (*a)[1], (*a)[2]);
}

void SheetStatement::storeTag()
{
    if (const auto found = elementAlone())
        storeHandlerTag(io, *found);
}

void SheetStatement::runTagWhenSet()
{
    if (const auto a = io.numbers(2, true)) {
        forms::Control* found = element((*a)[0]);
        // The clamp makes every flag of 1 or more run the procedure. The element is fetched above
        // in either case, so it is made even with flag 0.
        if (kiv::ClampValue((*a)[1], 0, 1) == 1)
            runHandlerTag(io, found);
    }
}

void SheetStatement::findByVisibility()
{
    findElementByVisibility(io, host, kind);
}

}
