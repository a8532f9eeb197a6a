/*
 * Reads the numbers of one option and applies them to the calculator panel, which keeps its state
 * in the run window between statements. When the numbers cannot be read, nothing changes.
 */
#include "runwindow/statements/window/calculator_statement.h"

#include "runwindow/calculator_panel.h"
#include "runwindow/run_window.h"
#include "runwindow/statements/sheet_protocol.h"

#include "base/number_text.h"
#include "forms/control.h"

namespace runwindow {

namespace {

int clamp(double v, int low, int high)
{
    return kiv::wholeInRange(truncated(v), low, high);
}

// Needs at least four numbers: left, top, width and height. A size of 50 by 50 is raised to 200 by
// 100.
void place(forms::Control* panel, const std::vector<double>& v)
{
    panel->setGeometry(clamp(v[0], 0, 65535), clamp(v[1], 0, 65535), clamp(v[2], 200, 65535), clamp(v[3], 100, 65535));
}

}

void execCalculator(StatementIo& io, RunWindow& window)
{
    CalculatorPanel& calculator = window.calculator();
    forms::Control* panel = calculator.panel();
    switch (io.option()) {
    case 'A': {
        const auto v = io.numbers(6, true);
        if (!v)
            return;
        setProperty(panel, "BackColor", (*v)[4]);
        setProperty(calculator.readout(), "BackColor", (*v)[4]);
        setProperty(calculator.readout(), "ForeColor", (*v)[5]);
        place(panel, *v);
        calculator.reinitialise();
        window.pumpIfInputWaiting();
        // Follows place, so the parts are laid out for the new panel size.
        calculator.layOut();
        zOrder(panel, 0);
        panel->setVisible(true);
        return;
    }
    case 'B':
        if (const auto v = io.numbers(4, true)) {
            place(panel, *v);
            calculator.layOut();
        }
        return;
    case 'C':
        if (const auto v = io.number())
            panel->setVisible(clamp(*v, 0, 1) == 1);
        return;
    case 'D':
        // The operand is the reverse of the stacking argument: 1 passes 0 for the front, 0 passes
        // 1 for the back.
        if (const auto v = io.number())
            zOrder(panel, clamp(*v, 0, 1) == 1 ? 0 : 1);
        return;
    default: return;
    }
}

}
