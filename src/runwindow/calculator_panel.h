#pragma once

// The run window's calculator panel Calculatrice: the display Readout and eighteen keys laid
// out to fill the panel, worked by the keypad without calling the program.

#include "runwindow/calculator_keypad.h"

#include <array>

namespace forms {
class Control;
class Form;
}

namespace runwindow {

class CalculatorPanel {
public:
    explicit CalculatorPanel(forms::Form& window);

    forms::Control* panel() const { return m_panel; }
    forms::Control* readout() const { return m_readout; }
    // True when the control is one of the keys.
    bool isKey(const forms::Control& control) const;
    // A click on a key.
    void keyClicked(const forms::Control& key);

    // calculreinit: the keypad cleared but for its operands, the display "0,".
    void reinitialise();
    // The display and the keys fitted to the panel's size.
    void layOut();
    // The state of a freshly loaded window (the keypad's state carries over).
    void reset();

private:
    void showDisplay();

    forms::Control* m_panel = nullptr;
    forms::Control* m_readout = nullptr;
    std::array<forms::Control*, 10> m_digits {};
    std::array<forms::Control*, 5> m_operators {}; // "/", "+", "X", "-", "="
    forms::Control* m_percent = nullptr;
    forms::Control* m_comma = nullptr;
    forms::Control* m_cancel = nullptr;
    CalculatorKeypad m_keypad;
};

}
