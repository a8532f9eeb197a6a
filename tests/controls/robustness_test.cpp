/*
 * Sets a list of properties to a list of extreme values on one control of each listed kind, all on
 * a form that is shown, then grabs the control's picture. The values pile up: a setting keeps the
 * last value it was given while the next names are tried, so odd combinations are met too.
 */
#include "controls/cadres.h"
#include "controls/flat_button.h"
#include "controls/isbutton.h"
#include "forms/check_box.h"
#include "forms/form.h"
#include "forms/label.h"
#include "forms/list_box.h"
#include "forms/menu.h"
#include "forms/picture_box.h"
#include "forms/scroll_bar.h"
#include "forms/shapes.h"
#include "forms/text_box.h"
#include "forms/timer.h"

#include <QApplication>
#include <gtest/gtest.h>

#include <limits>

namespace {

using forms::Value;

// Every setting of every kind takes extreme values without failing, and the
// control still draws.
TEST(Robustness, ExtremeValuesNeverBreakAControl)
{
    // One list serves all the kinds, so controls also get names that belong to others, and one
    // that none should know.
    const char* names[] = { "Left", "Top", "Width", "Height", "Caption", "Text", "Value", "Style", "Min", "Max", "Interval",
        "ListIndex", "MaxLength", "SelStart", "SelLength", "Alignment", "BackColor", "ForeColor", "Color",
        "HColor", "MouseOnColor", "icone", "picone", "ticone", "talign", "tforme", "bcouleur", "CheckBox", "Titre",
        "TypeCadre", "Transparence", "MDCad", "ALCap", "IconSize", "IconAlign", "CaptionAlign", "NonThemeStyle",
        "ButtonType", "UseMaskColor", "MaskColor", "MousePointer", "Shape", "BorderWidth", "BorderStyle", "FillStyle",
        "X1", "Y2", "Picture", "ScaleMode", "MultiLine", "Sorted", "Enabled", "Visible", "NoSuchName" };
    // Among them are numbers far outside the range of an int, one just past the largest 32-bit
    // int, and one that compares equal to nothing.
    const Value values[] = { -1e300, 1e300, std::numeric_limits<double>::quiet_NaN(), -1, 0, 40000, "", base::Text(300, 'x'),
        "&H80000012", true, false, 2147483648.0 };
    forms::Form form;
    form.resize(400, 300);
    form.show();
    std::vector<forms::Control*> controls = {
        form.add<controls::FlatBtn>("A"), form.add<controls::Cadres>("B"), form.add<controls::IsButton>("C"),
        form.add<forms::Label>("D"), form.add<forms::PictureBox>("E"), form.add<forms::TextBox>("F"),
        form.add<forms::ListBox>("G"), form.add<forms::ComboBox>("H"), form.add<forms::CheckBox>("I"),
        form.add<forms::OptionButton>("J"), form.add<forms::HScrollBar>("K"), form.add<forms::Shape>("L"),
        form.add<forms::Line>("M"), form.add<forms::Image>("N"), form.add<forms::Frame>("O"), form.add<forms::Timer>("P"),
        form.add<forms::Menu>("Q"),
    };
    // Index 2 is the IsButton in the list above; the cast gives null if the order changes.
    dynamic_cast<controls::IsButton*>(controls[2])->setIcon(QImage(16, 16, QImage::Format_ARGB32));
    controls[2]->setProperty("UseMaskColor", true);
    for (forms::Control* c : controls) {
        for (const char* name : names)
            for (const Value& v : values) {
                c->setProperty(name, v);
                c->property(name);
                // Keep the control small so that drawing stays quick.
                c->resize(std::clamp(c->width(), 0, 200), std::clamp(c->height(), 0, 100));
            }
        // The loop has set Visible to each of the values, so it is turned on again before the
        // grab.
        c->setProperty("Visible", true);
        // An empty picture is accepted only from a control with no width or no height.
        EXPECT_FALSE(c->grab().isNull() && c->width() > 0 && c->height() > 0) << c->typeName();
    }
    // Runs what the settings have queued while the form and its controls still exist.
    QApplication::processEvents();
}

}
