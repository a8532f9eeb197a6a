/*
 * Draws the calculator's readout and its 18 keys and passes input to a Calculator, which holds the
 * whole state. A key click runs through press to the matching Calculator method, and the readout
 * is then rewritten from its display text. Typing into the readout goes the other way, straight
 * into that text.
 */
#include "workshop/calculator_panel.h"

#include "controls/flat_button.h"
#include "forms/control.h"
#include "qttext/qt_text.h"

#include <QLineEdit>

namespace workshop {

namespace {

// Rows of the key pad, left to right.
constexpr std::array<const char*, 18> KeyCaptions = {
    "7", "8", "9", "/", "C",
    "4", "5", "6", "X", "%",
    "1", "2", "3", "-", "=",
    "0", ".", "+",
};

}

CalculatorPanel::CalculatorPanel(QWidget* parent)
    : QWidget(parent)
{
    setObjectName("Calculatrice");
    m_readout = new QLineEdit(this);
    m_readout->setObjectName("Readout");
    m_readout->setAlignment(Qt::AlignCenter);
    m_readout->setFrame(false);
    QFont font("Arial");
    font.setPointSize(12);
    font.setBold(true);
    m_readout->setFont(font);
    // textEdited is sent for typing only and not for setText, so showDisplay doesn't feed its own
    // text back in.
    connect(m_readout, &QLineEdit::textEdited, this, [this](const QString& text) {
        m_calculator.setDisplay(qttext::fromQString(text));
    });
    for (std::size_t i = 0; i < KeyCaptions.size(); ++i) {
        const std::string caption = KeyCaptions[i];
        m_keys[i] = new controls::FlatBtn(this);
        m_keys[i]->setCaption(base::TextView(caption));
        m_keys[i]->setObjectName(qttext::toQString(base::TextView(caption)));
        // caption is captured by value, since the loop's string is gone by the time a key is
        // clicked.
        m_keys[i]->on("Click", [this, caption](forms::Event&) { press(caption); });
    }
    showDisplay();
}

// Gives nullptr for a caption that no key has; the decimal key is found as ".", not ",".
controls::FlatBtn* CalculatorPanel::key(const std::string& caption) const
{
    for (auto* key : m_keys)
        if (key->caption() == base::TextView(caption))
            return key;
    return nullptr;
}

void CalculatorPanel::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    const int readoutHeight = 285 / 15;
    m_readout->setGeometry(2, 2, width() - 4, readoutHeight);
    const int columns = 5;
    const int rows = 4;
    const int top = readoutHeight + 6;
    // Each cell includes a gap of 2: at width 104 the cells are 20 wide, the keys 18, and the
    // columns start at 2, 22, 42, 62 and 82.
    const int keyWidth = (width() - 4) / columns;
    const int keyHeight = std::max(1, (height() - top - 2) / rows);
    for (std::size_t i = 0; i < m_keys.size(); ++i) {
        // The index runs through the rows: key 7, "6", lands in row 1, column 2. The last row has
        // just three keys.
        const int row = static_cast<int>(i) / columns;
        const int column = static_cast<int>(i) % columns;
        m_keys[i]->setGeometry(2 + column * keyWidth, top + row * keyHeight, keyWidth - 2, keyHeight - 2);
    }
}

// The first character is enough to tell the keys apart. What falls through to pressOperator is
// "/", "X", "-", "=" or "+".
void CalculatorPanel::press(const std::string& caption)
{
    const char c = caption.front();
    if (c >= '0' && c <= '9')
        m_calculator.pressDigit(c - '0');
    else if (c == '.')
        m_calculator.pressDecimal();
    else if (c == '%')
        m_calculator.pressPercent();
    else if (c == 'C')
        m_calculator.pressCancel();
    else
        m_calculator.pressOperator(c);
    showDisplay();
}

void CalculatorPanel::clearForPanel()
{
    m_calculator.clearForPanel();
    showDisplay();
}

void CalculatorPanel::showDisplay()
{
    m_readout->setText(qttext::toQString(m_calculator.display()));
}

}
