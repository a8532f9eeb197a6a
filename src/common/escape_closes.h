#pragma once

// Escape in a tool window presses its close button: the same steps, the same questions
// before typed work goes, nothing while the button takes no click. While a drop-down list
// or a menu is open, Escape closes it alone.

class QShortcut;
class QWidget;

namespace forms {
class Control;
}

namespace common {

void closeOnEscape(QWidget& window, forms::Control& closeButton);

// The Escape shortcut of a window, which gives way to an open drop-down list or menu.
QShortcut* escapeShortcut(QWidget& window);

}
