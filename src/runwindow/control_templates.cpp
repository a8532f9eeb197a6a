/*
 * Builds an element of a run window control kind in two separate steps. createTemplate picks the
 * concrete widget for a control class and hands it back hidden, or gives nullptr for a class it
 * has no case for. applyDesignSettings takes a kind, which is finer than a class, and writes that
 * kind's place, size, tag or properties onto an element. Neither step calls the other, so a caller
 * wanting a finished element runs both and checks for nullptr in between. Nothing is kept between
 * calls.
 */
#include "runwindow/control_templates.h"

#include "runwindow/chart_control.h"
#include "runwindow/animated_picture.h"
#include "runwindow/animation_clip.h"
#include "runwindow/image_list_control.h"
#include "runwindow/statements/web/web_controls.h"

#include "controls/cadres.h"
#include "controls/cool_list.h"
#include "controls/image_combo.h"
#include "controls/isbutton.h"
#include "controls/klbtab.h"
#include "controls/list_view.h"
#include "controls/toolbar.h"
#include "controls/toolbox_bar.h"
#include "controls/xp_progress_bar.h"
#include "forms/check_box.h"
#include "forms/file_lists.h"
#include "forms/grid.h"
#include "forms/label.h"
#include "forms/list_box.h"
#include "forms/picture_box.h"
#include "forms/progress_bar.h"
#include "forms/scroll_bar.h"
#include "forms/shapes.h"
#include "forms/slider.h"
#include "forms/text_box.h"
#include "forms/up_down.h"
#include "forms/tree_view.h"
#include "richtext/code_editor.h"
#include "richtext/rich_text_box.h"

namespace runwindow {

namespace {

// The drawn progress bar as laid out: 1575 x 255 twips, blue, hatch style 0, Arial 9.
forms::Control* drawnProgressBar(QWidget* container)
{
    // resizeNow takes pixels, at 15 twips to the pixel: 1575 / 15 = 105 and 255 / 15 = 17.
    auto* bar = new controls::XpProgressBar(container);
    bar->resizeNow(QSize(105, 17));
    // To come out blue the value has to be read with blue in the high byte: FF blue, 99 green, 33
    // red. Read as red, green, blue it would be orange.
    bar->setColor(0xFF9933);
    bar->setBrushStyle(0);
    bar->setFont(QFont(QStringLiteral("Arial"), 9));
    return bar;
}

}

// Apart from the drawn progress bar, the result carries only its class's own defaults; what a kind
// adds comes from applyDesignSettings. A new ControlClass value needs a case here, or it falls to
// the default and yields nullptr.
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
    case ControlClass::Grid: control = new forms::Grid(container); break;
    case ControlClass::TreeView: control = new forms::TreeView(container); break;
    case ControlClass::ImageCombo: control = new controls::ImageCombo(container); break;
    case ControlClass::ListView: control = new controls::ListView(container); break;
    case ControlClass::CoolList: control = new controls::CoolList(container); break;
    case ControlClass::ToolboxBar: control = new controls::ToolboxBar(container); break;
    // A drive list is an ordinary combo box; the Style and tag that applyDesignSettings writes for
    // Drive and DriveF set it apart.
    case ControlClass::DriveList: control = new forms::ComboBox(container); break;
    case ControlClass::FolderList: control = new forms::DirListBox(container); break;
    case ControlClass::FileList: control = new forms::FileListBox(container); break;
    case ControlClass::Label: control = new forms::Label(container); break;
    case ControlClass::TextBox: control = new forms::TextBox(container); break;
    case ControlClass::RichTextBox: control = new richtext::RichTextBox(container); break;
    case ControlClass::CodeEditor: control = new richtext::CodeEditor(container); break;
    case ControlClass::Shape: control = new forms::Shape(container); break;
    case ControlClass::Line: control = new forms::Line(container); break;
    case ControlClass::Frame: control = new forms::Frame(container); break;
    case ControlClass::Cadres: control = new controls::Cadres(container); break;
    case ControlClass::IsButton: control = new controls::IsButton(container); break;
    case ControlClass::TabStrip: control = new controls::KLBTab(container); break;
    case ControlClass::Toolbar: control = new controls::Toolbar(container); break;
    case ControlClass::XpProgressBar: control = drawnProgressBar(container); break;
    case ControlClass::ProgressBar: control = new forms::ProgressBar(container); break;
    case ControlClass::UpDown: control = new forms::UpDown(container); break;
    case ControlClass::Slider: control = new forms::Slider(container); break;
    case ControlClass::WebBrowser: control = new WebBrowserControl(container); break;
    case ControlClass::HtmlEditor: control = new HtmlEditorControl(container); break;
    case ControlClass::Chart: control = new ChartControl(container); break;
    case ControlClass::ImageList: control = new ImageListControl(container); break;
    case ControlClass::AnimatedPicture: control = new AnimatedPicture(container); break;
    case ControlClass::Animation: control = new AnimationClip(container); break;
    // Leaving here keeps the null pointer away from the setVisible call below.
    default: return nullptr;
    }
    control->setVisible(false);
    return control;
}

namespace {

// Place and size in twips, as laid out.
void layOut(forms::Control& element, int left, int top, int width, int height)
{
    // The measures passed in below are all multiples of 15, so at 15 twips to the pixel the
    // division cuts nothing off: 495 x 375 becomes 33 x 25.
    element.move(left / forms::twipsPerPixel, top / forms::twipsPerPixel);
    element.resizeNow(QSize(width / forms::twipsPerPixel, height / forms::twipsPerPixel));
}

}

// Cases end in two ways: those that return are finished, while those that break go on to the range
// test after the switch. A kind without a case is left untouched, so calling this for it does no
// harm.
void applyDesignSettings(int kind, forms::Control& element)
{
    switch (kind) {
    case kind::Animat:
    case kind::Animat1:
        // An empty tag marks a picture element as free.
        layOut(element, 0, 0, 495, 375);
        element.setTag("");
        return;
    case kind::Animation:
    case kind::Animation1:
        // The two kinds differ in height alone: Animation is 41 x 41 pixels, Animation1 is 41 wide
        // and 33 high.
        layOut(element, 0, 0, 615, kind == kind::Animation ? 615 : 495);
        element.setTag("");
        return;
    case kind::BBhorizontal:
    case kind::Bhorizontal: layOut(element, 0, 0, 255, 855); break;
    case kind::BBvertivcal: layOut(element, 0, 0, 855, 150); break;
    case kind::Bvertivcal: layOut(element, 0, 0, 855, 255); break;
    case kind::HScroll1: layOut(element, 9960, 2640, 1215, 135); break;
    case kind::HHScroll1: layOut(element, 3720, 4320, 1215, 135); break;
    case kind::VScroll1: layOut(element, 13200, 960, 135, 1215); break;
    case kind::VVScroll1: layOut(element, 5040, 3720, 135, 1215); break;
    case kind::Text:
    case kind::FText:
        // Long lines wrap at the box's width under a vertical scroll bar.
        element.setProperty("MultiLine", true);
        return;
    case kind::XList:
    case kind::XFList1: element.setProperty("Style", 1); return;
    case kind::Drive:
    case kind::DriveF:
        // A drive is picked, not typed.
        element.setProperty("Style", 2);
        // Read by readTagNumbers, this gives key 0 and argument 0, since the number after the
        // first colon ends at the second.
        element.setTag("0:0:0");
        return;
    case kind::DirF:
    case kind::DirFF: element.setTag("0:0:0"); return;
    case kind::File:
    case kind::FileF: element.setTag(""); return;
    case kind::Cool:
    case kind::Coolf:
        // Flat, Arial 9 rows of the font's height.
        element.setProperty("Appearance", 0);
        element.setProperty("FontName", "Arial");
        element.setProperty("FontSize", 9);
        element.setProperty("ItemHeight", 15);
        // The one setting in which the two lists differ.
        element.setProperty("SelectModeStyle", kind == kind::Cool ? 4 : 0);
        return;
    case kind::ListV:
    case kind::ListVF:
        // A report of columns whose items carry check marks.
        element.setProperty("Checkboxes", true);
        element.setProperty("View", 3);
        return;
    default: return;
    }
    // The test goes by the numeric order of the kinds, so renumbering them, or putting a new one
    // between these two, changes which elements get this maximum. A kind in the range also has to
    // leave the switch by break to arrive here.
    if (kind >= kind::VScroll1 && kind <= kind::VVScroll1)
        element.setProperty("Max", 32765);
}

}
