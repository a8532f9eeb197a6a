#pragma once

// The steps that the sheet control statements share: handler tags, fonts, the layer rule for x
// and the visibility search. Every step does nothing on a missing element.

#include "runwindow/control_kind.h"
#include "runwindow/statements/statement_io.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace forms {
class Control;
class Value;
}

namespace runwindow {

class StatementHost;

// Sets a property; a missing element or a refused value changes nothing.
void setProperty(forms::Control* element, std::string_view name, const forms::Value& value);
double numberProperty(const forms::Control* element, std::string_view name);
base::Text textProperty(const forms::Control* element, std::string_view name);
bool boolProperty(const forms::Control* element, std::string_view name);
// ZOrder 0 brings the element to the front of its container, 1 sends it to the back.
void zOrder(forms::Control* element, int position);
void refresh(forms::Control* element);

// Tag := the key's and the argument's decimal texts joined by ":".
void bindHandlerTag(forms::Control* element, double key, double argument);

struct TagValues {
    double key = 0;
    double argument = 0;
};
// The element's tag as the statements read it: cut at the first ":", each side the
// leading-number value of its text, rounded halves to even.
TagValues readHandlerTag(const forms::Control* element);
// A tag text read the same way.
TagValues readTagText(base::TextView tag);
// Stores key, then argument.
bool storeHandlerTag(StatementIo& io, const forms::Control* element);
// Runs the procedure of key with argument after the statement when key is not 0, both taken
// modulo 65536 as 16-bit numbers.
void runTagValues(StatementIo& io, TagValues tag);
// Runs the element's procedure after the statement when its key is not 0; key and argument
// are taken modulo 65536 as 16-bit numbers.
void runHandlerTag(StatementIo& io, const forms::Control* element);

// The font option: name trimmed, size, then style 0..4 (0 clears strikethrough, bold, italic and
// underline; 1..4 set one of them to the flag 0..1).
void setFontStyle(forms::Control* element, const base::Text& name, double size, double style, double flag);
// setFontStyle, then Refresh.
void applyFontStyle(forms::Control* element, const base::Text& name, double size, double style, double flag);

// The look of a creation option: a of 2 or more gives a flat element whose border is clipped
// away; otherwise Appearance := a (0 flat, 1 three-dimensional).
void applyAppearance(forms::Control* element, double a);

// x on the element's container: a sheet element is placed on the shown page.
double placedX(const StatementHost& host, Layer layer, double x);
double reportedX(const StatementHost& host, Layer layer, double left);

// The element named by one element-number operand read alone and truncated; nothing after an
// operand error (a kind without controls gives a null element).
std::optional<forms::Control*> elementOperand(StatementIo& io, StatementHost& host, int kind);

// Stores Left (by the layer rule), Top, Width and Height, rounded, stopping at a failed store.
void storePlace(StatementIo& io, const StatementHost& host, Layer layer, const forms::Control* element);
// Left (by the layer rule), Top, Width, Height := x, y, width, height.
void place(StatementHost& host, Layer layer, forms::Control* element, const std::vector<double>& xywh, std::size_t first);

// Operands n and mode; stores the first element from n on whose visibility is mode, or -1.
void findElementByVisibility(StatementIo& io, StatementHost& host, int kind);

// Whole numbers as the statements pass them: truncated toward zero; rounded halves to even.
double truncated(double value);
double rounded(double value);
// The low 16 bits of the value truncated, as a signed 16-bit integer; NaN and infinities give 0.
std::int16_t modulo16(double value);
// A 32-bit integer: a value outside the signed 32-bit range gives 0.
std::int32_t toInt32(double value);
// A position or size in pixels: truncated and held within ±forms::maxCoordinate, as a control
// holds its own place; NaN gives 0.
int pixelCoordinate(double value);

}
