/*
 * Finds or makes a named progress bar on the window, then sets it up, shows it or hides it. The
 * bar belongs to the host and is looked up by name, so one made by an earlier statement is used
 * again.
 */
#include "runwindow/statements/drawing/spare_bars.h"

#include "runwindow/statements/statement_host.h"
#include "forms/control.h"
#include "runwindow/statements/sheet_protocol.h"

#include "common/window_shape.h"
#include "forms/progress_bar.h"

namespace runwindow {

forms::Control* spareBar(StatementHost& host, const char* name)
{
    if (forms::Control* bar = host.namedControl(name))
        return bar;
    auto* bar = host.addControl<forms::ProgressBar>(name, -1, host.clientArea());
    // Hidden at once, so it is not seen before it has been placed. The control may be null, and
    // null is passed on to the caller.
    if (bar)
        bar->setVisible(false);
    return bar;
}

// The list must hold at least nine numbers; its length is not checked here.
void placeSpareBar(StatementHost& host, forms::Control& bar, const std::vector<double>& a)
{
    setProperty(&bar, "Orientation", a[6]);
    setProperty(&bar, "Appearance", a[4]);
    setProperty(&bar, "BorderStyle", a[5]);
    place(host, Layer::Fixed, &bar, a, 0);
    setProperty(&bar, "max", 1);
    setProperty(&bar, "min", 0);
    setProperty(&bar, "Value", 0);
    zOrder(&bar, 0);
    // The colours go through a signed 32-bit integer, so a negative number keeps its bits: -1
    // becomes FFFFFFFF.
    common::SetProgressBarColours(bar, static_cast<std::uint32_t>(toInt32(a[7])), static_cast<std::uint32_t>(toInt32(a[8])));
    setProperty(&bar, "Visible", true);
    zOrder(&bar, 0);
    host.repaintWindow();
}

void showSpareBar(forms::Control& bar, bool shown)
{
    setProperty(&bar, "Visible", shown);
    if (shown)
        zOrder(&bar, 0);
}

}
