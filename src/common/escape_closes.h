#pragma once

// Escape in a tool window presses its close button: the same steps, the same questions
// before typed work goes, nothing while the button takes no click.

class QWidget;

namespace forms {
class Control;
}

namespace common {

void closeOnEscape(QWidget& window, forms::Control& closeButton);

}
