/*
 * Builds the calculator's controls on a form and passes clicks on its keys to a keypad, whose
 * display is copied into the readout after each one. A key is known to the keypad by its caption
 * alone. Positions come in two steps: reset gives the panel its starting size, and layOut derives
 * the place and size of the keys from whatever size the panel has then.
 */
#include "runwindow/calculator_panel.h"

#include "base/number_text.h"
#include "controls/flat_button.h"
#include "forms/form.h"
#include "forms/picture_box.h"
#include "forms/text_box.h"

namespace runwindow {

namespace {

// Gives each key the same look; layOut replaces the size set here. Digits and operators are arrays
// sharing a name and told apart by index, the single keys pass -1.
forms::Control* makeKey(forms::Form& window, forms::Control* panel, const char* name, int index, base::TextView caption)
{
    auto* key = window.add<controls::FlatBtn>(name, index, panel);
    key->resize(33, 25);
    key->setProperty("FontName", "Arial");
    key->setProperty("FontSize", 9);
    key->setProperty("FontBold", true);
    key->setProperty("Color", 0xFAFAFA);
    key->setProperty("ForeColor", 0x404040);
    key->setProperty("Caption", base::Text(caption));
    key->setVisible(true);
    return key;
}

// Ties go to the even neighbour: 2.5 gives 2 and 3.5 gives 4.
int roundedHalfEven(double value)
{
    return static_cast<int>(kiv::roundHalfEven(value));
}

}

CalculatorPanel::CalculatorPanel(forms::Form& window)
{
    m_panel = window.add<forms::PictureBox>("Calculatrice");
    m_panel->setProperty("BorderStyle", 0);
    m_readout = window.add<forms::TextBox>("Readout", -1, m_panel);
    m_readout->setProperty("BorderStyle", 0);
    m_readout->setProperty("Alignment", 2);
    m_readout->setProperty("FontName", "Arial");
    m_readout->setProperty("FontSize", 12);
    m_readout->setProperty("FontBold", true);
    m_readout->setVisible(true);
    for (int i = 0; i < 10; ++i)
        m_digits[static_cast<std::size_t>(i)] = makeKey(window, m_panel, "Number1", i, base::Text(std::to_string(i)));
    // layOut picks keys by their place in this list, so the order matters: 2 is "X" and 4 is "=".
    const char* operators[] = { "/", "+", "X", "-", "=" };
    for (int i = 0; i < 5; ++i)
        m_operators[static_cast<std::size_t>(i)] = makeKey(window, m_panel, "Operator", i, operators[i]);
    m_percent = makeKey(window, m_panel, "Percent", -1, "%");
    m_comma = makeKey(window, m_panel, "Decimall", -1, ".");
    m_cancel = makeKey(window, m_panel, "Cancel", -1, "C");
    // The panel needs its size from reset before layOut can divide it up.
    reset();
    layOut();
}

bool CalculatorPanel::isKey(const forms::Control& control) const
{
    // Membership goes by parent, so any other control put on the panel would count as a key.
    return control.parentWidget() == m_panel && &control != m_readout;
}

void CalculatorPanel::keyClicked(const forms::Control& key)
{
    // The caption is the command, so changing a key's caption changes what it does; the keypad
    // ignores captions it does not know.
    m_keypad.press(key.property("Caption").toText());
    showDisplay();
}

void CalculatorPanel::showDisplay()
{
    m_readout->setProperty("Text", m_keypad.display());
}

void CalculatorPanel::reinitialise()
{
    m_keypad.reinitialise();
    showDisplay();
}

// Leaves the keypad alone and writes the readout directly. The keys are not fitted again here,
// which takes a call of layOut.
void CalculatorPanel::reset()
{
    m_panel->setVisible(false);
    m_panel->setGeometry(208, 168, 273, 121);
    m_panel->setProperty("BackColor", 0xFFFFFF);
    m_readout->setGeometry(0, 0, 265, 19);
    m_readout->setProperty("BackColor", 0xFFFFFF);
    m_readout->setProperty("ForeColor", 0x404040);
    m_readout->setProperty("Text", "0,");
    m_cancel->move(m_cancel->x(), 25);
}

void CalculatorPanel::layOut()
{
    const int w = m_panel->width();
    const int h = m_panel->height();
    m_readout->resize(w, m_readout->height());
    // Across go five digit columns of width k, each followed by a gap of 7, and one key of width
    // 2k: 7k + 35. A width of 273 gives k = 34, digits at 0, 41, 82, 123 and 164, and the wide
    // keys at 205.
    const int k = roundedHalfEven((w - 35) / 7.0);
    int x = 0;
    for (int i = 0; i < 10; ++i) {
        forms::Control* d = m_digits[static_cast<std::size_t>(i)];
        d->setGeometry(x, d->y(), k, d->height());
        // After the 4 the second row starts again at the left edge.
        x = i == 4 ? 0 : x + k + 7;
    }
    for (forms::Control* c : { m_cancel, m_comma, m_operators[4] })
        c->setGeometry(w - 2 * k, c->y(), 2 * k, c->height());
    // Each bottom key stands under a digit, from left to right "+", "-", "X", "/" and "%". Their x
    // is read from the digits, which must be placed first.
    const std::pair<forms::Control*, int> bottom[] = { { m_percent, 4 }, { m_operators[0], 3 }, { m_operators[2], 2 },
        { m_operators[3], 1 }, { m_operators[1], 0 } };
    for (const auto& [key, column] : bottom)
        key->setGeometry(m_digits[static_cast<std::size_t>(column)]->x(), key->y(), k, key->height());
    // Three rows below a top of 24 with two gaps of 7 make up the height: 24 + 14 = 38. A height
    // of 121 gives keys of 28, with rows at 24, 59 and 93.
    const int keyHeight = roundedHalfEven((h - 38) / 3.0);
    int y = 24;
    for (int i = 0; i < 10; ++i) {
        forms::Control* d = m_digits[static_cast<std::size_t>(i)];
        d->setGeometry(d->x(), y, d->width(), keyHeight);
        if (i == 4)
            y += keyHeight + 7;
    }
    m_cancel->resize(m_cancel->width(), keyHeight);
    m_comma->setGeometry(m_comma->x(), m_digits[9]->y(), m_comma->width(), keyHeight);
    // The bottom row is measured up from the panel's lower edge, so rounding of the key height
    // shows in the gap above it and not at the edge.
    for (forms::Control* key : { m_operators[4], m_percent, m_operators[0], m_operators[2], m_operators[3], m_operators[1] })
        key->setGeometry(key->x(), h - keyHeight, key->width(), keyHeight);
}

}
