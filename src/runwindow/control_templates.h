#pragma once

// Element 0 of each control array, made when the window is built.

#include "runwindow/control_kind.h"

class QWidget;

namespace forms {
class Control;
}

namespace runwindow {

// A control of the class, hidden, in `container`; nullptr for a class this window does not have.
forms::Control* createTemplate(ControlClass controlClass, QWidget* container);

// The settings of element 0 of a kind as the window lays it out, where they differ from its class's.
void applyDesignSettings(int kind, forms::Control& element);

}
