#include "runwindow/control_templates.h"

#include "forms/label.h"
#include "forms/picture_box.h"

namespace runwindow {

forms::Control* createTemplate(ControlClass controlClass, QWidget* container)
{
    forms::Control* control = nullptr;
    switch (controlClass) {
    case ControlClass::Label: control = new forms::Label(container); break;
    case ControlClass::PictureBox: control = new forms::PictureBox(container); break;
    default: return nullptr;
    }
    control->setVisible(false);
    return control;
}

}
