/*
 * Gives the statements shared ways to read and change controls, and to turn program numbers into
 * the integers and coordinates that controls need. Property helpers accept a null element, reading
 * it as zero, empty or false and ignoring writes. Handler tags carry a key and an argument as text
 * in the control's tag, from which they are parsed again when they are stored or run. Positions on
 * the sheet layer are shifted by the page offset on the way in and back on the way out.
 */
#include "runwindow/statements/sheet_protocol.h"

#include "base/leading_number.h"
#include "base/number_text.h"
#include "runwindow/handler_tag.h"
#include "runwindow/statements/statement_host.h"
#include "runwindow/sheet_pages.h"
#include "runwindow/control_pool.h"

#include "common/window_shape.h"
#include "forms/control.h"

#include <cmath>
#include <vector>

namespace runwindow {

void setProperty(forms::Control* element, std::string_view name, const forms::Value& value)
{
    if (element)
        element->setProperty(name, value);
}

double numberProperty(const forms::Control* element, std::string_view name)
{
    return element ? element->property(name).toNumber() : 0;
}

base::Text textProperty(const forms::Control* element, std::string_view name)
{
    return element ? element->property(name).toText() : base::Text();
}

bool boolProperty(const forms::Control* element, std::string_view name)
{
    return element && element->property(name).toBool();
}

void zOrder(forms::Control* element, int position)
{
    if (!element)
        return;
    std::vector<forms::Value> args { position };
    forms::Value result;
    element->call("ZOrder", args, result);
}

void refresh(forms::Control* element)
{
    if (!element)
        return;
    std::vector<forms::Value> args;
    forms::Value result;
    element->call("Refresh", args, result);
}

void bindHandlerTag(forms::Control* element, double key, double argument)
{
    if (element)
        element->setTag(formatHandlerTag(key, argument));
}

TagValues readHandlerTag(const forms::Control* element)
{
    return element ? readTagText(element->tag()) : TagValues {};
}

TagValues readTagText(base::TextView text)
{
    const base::TextView tag = trimSpaces(text);
    const std::size_t colon = firstColon(tag);
    // Without a colon the whole text is the argument and the key is 0: "7" gives 0 and 7, while
    // "5:12" gives 5 and 12.
    if (colon == tag.size())
        return { 0, rounded(base::leadingNumber(tag, kiv::TextNumber)) };
    return { rounded(base::leadingNumber(tag.substr(0, colon), kiv::TextNumber)), rounded(base::leadingNumber(tag.substr(colon + 1), kiv::TextNumber)) };
}

// A missing element stores two zeros, the same as an element with no handler bound.
bool storeHandlerTag(StatementIo& io, const forms::Control* element)
{
    const TagValues tag = readHandlerTag(element);
    return io.storeNumber(tag.key) && io.storeNumber(tag.argument);
}

void runHandlerTag(StatementIo& io, const forms::Control* element)
{
    if (element)
        runTagValues(io, readHandlerTag(element));
}

void runTagValues(StatementIo& io, TagValues tag)
{
    // Key 0 means no handler, so nothing is queued. The call is made through runAfterStatement,
    // with both numbers wrapped to 16 bits.
    if (tag.key != 0)
        io.runAfterStatement(modulo16(tag.key), modulo16(tag.argument));
}

void setFontStyle(forms::Control* element, const base::Text& name, double size, double style, double flag)
{
    if (!element)
        return;
    setProperty(element, "FontName", trimSpaces(name));
    setProperty(element, "FontSize", size);
    // Style 0 clears all four attributes whatever the flag says; 1 to 4 switch one attribute and
    // leave the others as they were.
    const int which = kiv::wholeInRange(rounded(style), 0, 4);
    // Half rounds to even, so a flag of 0.5 is off and 0.6 is on.
    const bool on = rounded(kiv::ClampValue(flag, 0, 1)) == 1;
    switch (which) {
    case 0:
        for (const char* attribute : { "FontStrikethru", "FontBold", "FontItalic", "FontUnderline" })
            setProperty(element, attribute, false);
        break;
    case 1: setProperty(element, "FontStrikethru", on); break;
    case 2: setProperty(element, "FontBold", on); break;
    case 3: setProperty(element, "FontItalic", on); break;
    default: setProperty(element, "FontUnderline", on); break;
    }
}

void applyFontStyle(forms::Control* element, const base::Text& name, double size, double style, double flag)
{
    setFontStyle(element, name, size, style, flag);
    refresh(element);
}

void applyAppearance(forms::Control* element, double a)
{
    if (!element)
        return;
    // A value of 2 or more is not passed on as it is: the control gets Appearance 0 and has its
    // window border clipped.
    if (kiv::ClampValue(a, 0, 2) == 2) {
        setProperty(element, "Appearance", 0);
        common::ClipWindowBorder(*element, 3);
        return;
    }
    setProperty(element, "Appearance", a);
}

double placedX(const StatementHost& host, Layer layer, double x)
{
    // The inverse of reportedX: with a page offset of 1000, x 20 is placed at 1020 and reported as
    // 20 again. Both must change together.
    return layer == Layer::Sheet ? x + host.pages().pageOffset : x;
}

double reportedX(const StatementHost& host, Layer layer, double left)
{
    return layer == Layer::Sheet ? left - host.pages().pageOffset : left;
}

// Two outcomes need telling apart: nullopt means the operand could not be read, while a contained
// pointer is whatever the host returned for that number.
std::optional<forms::Control*> elementOperand(StatementIo& io, StatementHost& host, int kind)
{
    const auto n = io.number();
    if (!n)
        return std::nullopt;
    return host.ensuredElement(kind, toInt32(truncated(*n)));
}

void storePlace(StatementIo& io, const StatementHost& host, Layer layer, const forms::Control* element)
{
    // Stores left, top, width and height in that order, stopping at the first store that fails. A
    // null element reports zeros, less the page offset on a sheet.
    io.storeNumber(rounded(reportedX(host, layer, numberProperty(element, "Left"))))
        && io.storeNumber(rounded(numberProperty(element, "Top")))
        && io.storeNumber(rounded(numberProperty(element, "Width")))
        && io.storeNumber(rounded(numberProperty(element, "Height")));
}

void place(StatementHost& host, Layer layer, forms::Control* element, const std::vector<double>& xywh, std::size_t first)
{
    // The caller must supply at least four values from index first onward; the vector's size is
    // not checked here.
    setProperty(element, "Left", placedX(host, layer, xywh[first]));
    setProperty(element, "Top", xywh[first + 1]);
    setProperty(element, "Width", xywh[first + 2]);
    setProperty(element, "Height", xywh[first + 3]);
}

void findElementByVisibility(StatementIo& io, StatementHost& host, int kind)
{
    const auto operands = io.numbers(2, true);
    if (!operands)
        return;
    // The search includes the starting element itself and runs upward to the highest number of
    // that kind, passing over numbers that have no element.
    const int start = host.ensureElement(kind, toInt32((*operands)[0]));
    const bool visible = rounded(kiv::ClampValue((*operands)[1], 0, 1)) == 1;
    const int last = host.pool().upperBoundOfKind(kind);
    for (int i = start; i <= last; ++i) {
        const forms::Control* element = host.element(kind, i);
        if (element && element->isShownFlag() == visible) {
            io.storeNumber(i);
            return;
        }
    }
    // Tells the program that no element from the start onward has the wanted visibility.
    io.storeNumber(-1);
}

double truncated(double value)
{
    return std::trunc(value);
}

double rounded(double value)
{
    return kiv::roundHalfEven(value);
}

std::int16_t modulo16(double value)
{
    // Infinity and NaN have no remainder to wrap, so they become 0.
    if (!std::isfinite(value))
        return 0;
    // Reducing with fmod first keeps the cast to long long in range for huge values. The low 16
    // bits are then read as signed: 40000 becomes -25536, 65537 becomes 1 and -1 stays -1.
    const auto whole = static_cast<long long>(std::fmod(value, 65536.0));
    return static_cast<std::int16_t>(static_cast<std::uint16_t>(whole & 0xFFFF));
}

std::int32_t toInt32(double value)
{
    // A value for which the conversion yields no result becomes 0, so callers get a usable number
    // without a check.
    return kiv::truncateToInt32(value).value_or(0);
}

int pixelCoordinate(double value)
{
    // NaN is answered before the clamp and becomes 0; other values are held within the largest
    // coordinate on either side.
    return std::isnan(value) ? 0 : kiv::wholeInRange(value, -forms::maxCoordinate, forms::maxCoordinate);
}

}
