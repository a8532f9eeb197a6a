#pragma once

// A statement on one control array of the sheet or of the window, and the options whose reading
// of operands and whose effect are the same in every family.

#include "runwindow/control_kind.h"
#include "runwindow/statements/statement_io.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace forms {
class Control;
}

namespace runwindow {

class StatementHost;

// The operands of the font option: n, font name, then size, style and flag.
struct FontOperands {
    forms::Control* element = nullptr;
    base::Text name;
    double size = 0;
    double style = 0;
    double flag = 0;
};

struct SheetStatement {
    StatementIo& io;
    StatementHost& host;
    Layer layer;
    int kind;

    // Element n, made when missing; null when the kind has no controls.
    forms::Control* element(double n);
    // The element of one element-number operand read alone; nothing after an operand error.
    std::optional<forms::Control*> elementAlone();

    // The font operands of a create: the name, set trimmed, then the size, returned truncated.
    std::optional<double> createFont(forms::Control* element);
    // Alignment, Appearance, BorderStyle, BackColor, ForeColor and the handler tag from look[0..6].
    void setLook(forms::Control* element, const std::vector<double>& look);

    // The creation of a text box: n, x, y, w, h; font name; size; content (set trimmed); alignment,
    // look, border, back colour, fore colour, key, argument. No length limit and no mask; placed,
    // in front and shown.
    void createTextBox();

    // n, flag: the property := flag not 0.
    void setNonZero(std::string_view property);
    // n, value: the property := value clamped to 0..high.
    void setClamped(std::string_view property, double high);
    // n, position: ZOrder position 0..1.
    void setZOrder();
    // n, x, y, width, height.
    void placeElement();
    // n: stores Left, Top, Width, Height.
    void storeElementPlace();
    // n: stores 1 when the element is shown, else 0.
    void storeShown();
    // n: stores 1 when the element is enabled, else 0.
    void storeEnabled();
    // The options B to H that many sheet controls share: placeElement, storeElementPlace,
    // Visible, storeShown, Enabled, storeEnabled and setZOrder; false for any other option.
    bool runPlaceAndState(char option);
    // n, mode 0..2, text: runs the element's procedure when the text condition on the property
    // holds.
    void runOnTextCondition(std::string_view property);
    // n, text: the property := the text.
    void setText(std::string_view property);
    // n: stores the property's text.
    void storeText(std::string_view property);
    // n, text: stores 1 when the property's text equals it ignoring case, else 0.
    void storeTextMatches(std::string_view property);
    // Reads FontOperands; nothing after an operand error.
    std::optional<FontOperands> fontOperands();
    // FontOperands, then applyFontStyle.
    void setFont();
    // n, which, colour: ForeColor when which is 1, else BackColor.
    void setColour();
    // n, key, argument.
    void bindTag();
    // n: stores key, then argument.
    void storeTag();
    // n, flag: runs the element's procedure when flag is 1.
    void runTagWhenSet();
    // n, mode: stores the first element from n on whose visibility is mode, or -1.
    void findByVisibility();
};

}
