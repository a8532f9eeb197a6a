#include "runwindow/control_templates.h"

#include "controls/cadres.h"
#include "controls/isbutton.h"
#include "controls/klbtab.h"
#include "forms/check_box.h"
#include "forms/label.h"
#include "forms/list_box.h"
#include "forms/picture_box.h"
#include "forms/scroll_bar.h"
#include "forms/shapes.h"
#include "forms/text_box.h"

namespace runwindow {

forms::Control* createTemplate(ControlClass controlClass, QWidget* container)
{
    forms::Control* control = nullptr;
    switch (controlClass) {
    case ControlClass::PictureBox: control = new forms::PictureBox(container); break;
    case ControlClass::Image: control = new forms::Image(container); break;
    case ControlClass::HorizontalScrollBar: control = new forms::HScrollBar(container); break;
    case ControlClass::VerticalScrollBar: control = new forms::VScrollBar(container); break;
    case ControlClass::ComboBox: control = new forms::ComboBox(container); break;
    case ControlClass::CheckBox: control = new forms::CheckBox(container); break;
    case ControlClass::OptionButton: control = new forms::OptionButton(container); break;
    case ControlClass::ListBox: control = new forms::ListBox(container); break;
    case ControlClass::Label: control = new forms::Label(container); break;
    case ControlClass::TextBox: control = new forms::TextBox(container); break;
    case ControlClass::Shape: control = new forms::Shape(container); break;
    case ControlClass::Line: control = new forms::Line(container); break;
    case ControlClass::Frame: control = new forms::Frame(container); break;
    case ControlClass::Cadres: control = new controls::Cadres(container); break;
    case ControlClass::IsButton: control = new controls::IsButton(container); break;
    case ControlClass::TabStrip: control = new controls::KLBTab(container); break;
    default: return nullptr;
    }
    control->setVisible(false);
    return control;
}

}
