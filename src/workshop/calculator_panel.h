#pragma once

// Calculatrice: the calculator's keys and display in the editor panel's right column.

#include "workshop/calculator.h"

#include <QWidget>

#include <array>

class QLineEdit;

namespace controls {
class FlatBtn;
}

namespace workshop {

class CalculatorPanel : public QWidget {
    Q_OBJECT
public:
    explicit CalculatorPanel(QWidget* parent);

    // The clearing when the editor panel opens.
    void clearForPanel();

    Calculator& calculator() { return m_calculator; }
    QLineEdit* readout() const { return m_readout; }
    // The key whose caption is caption: "0" to "9", "/", "+", "X", "-", "=", ".", "%", "C".
    controls::FlatBtn* key(const std::string& caption) const;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void press(const std::string& caption);
    void showDisplay();

    Calculator m_calculator;
    QLineEdit* m_readout = nullptr;
    std::array<controls::FlatBtn*, 18> m_keys {};
};

}
