/*
 * Builds the scrolled viewers around picture frames 20 to 24 and fits their bars to the picture.
 * Making a viewer moves its picture frame into it and hooks the bars' events, so that scrolling
 * shifts the picture the opposite way. Laying out is a separate step that decides which bars show,
 * sets their range and length, and places the picture. Controls are found by name on each call, so
 * no pointers are kept between layouts.
 */
#include "runwindow/statements/surfaces/image_viewers.h"

#include "runwindow/statements/statement_host.h"
#include "forms/control.h"

#include "forms/picture_box.h"
#include "forms/scroll_bar.h"

namespace runwindow {

namespace {

struct Viewer {
    forms::Control* frame = nullptr;
    forms::Control* picture = nullptr;
    forms::Control* vertical = nullptr;
    forms::Control* horizontal = nullptr;
};

Viewer viewer(StatementHost& host, int v)
{
    return { host.namedControl("Strimage", v), host.namedControl("OPicture", firstViewerFrame + v), host.namedControl("VScroll2", v),
        host.namedControl("HScroll2", v) };
}

int shown(const forms::Control* c) { return c->isShownFlag() ? 1 : 0; }

// Half of a difference: rounded to a whole number, then halved with the remainder dropped.
int half(int difference) { return difference / 2; }

}

void makeImageViewers(StatementHost& host)
{
    for (int v = 0; v < imageViewerCount; ++v) {
        QWidget* container = v == 0 ? host.clientArea() : host.sheet();
        auto* frame = host.addControl<forms::PictureBox>("Strimage", v, container);
        if (!frame)
            continue;
        frame->setProperty("BorderStyle", 0);
        frame->setProperty("ScaleMode", 3);
        frame->setVisible(false);
        // The picture frame must exist by now: on a later run addControl() returns nullptr for the
        // viewer, and the loop skips it before this step.
        if (forms::Control* picture = host.namedControl("OPicture", firstViewerFrame + v))
            picture->setParent(frame);
        auto* vertical = host.addControl<forms::VScrollBar>("VScroll2", v, frame);
        auto* horizontal = host.addControl<forms::HScrollBar>("HScroll2", v, frame);
        for (forms::Control* bar : { static_cast<forms::Control*>(vertical), static_cast<forms::Control*>(horizontal) }) {
            bar->setVisible(false);
            // Scrolling moves the picture inside the viewer, the thumb's drag as well.
            const bool across = bar == horizontal;
            const auto follow = [&host, v, across, bar](forms::Event&) {
                forms::Control* picture = host.namedControl("OPicture", firstViewerFrame + v);
                // Before the window's first activation a change of value leaves the picture where
                // it is.
                if (!picture || !host.firstActivationDone())
                    return;
                const int value = bar->property("Value").toInt();
                across ? picture->move(-value, picture->y()) : picture->move(picture->x(), -value);
            };
            bar->on("Change", follow);
            bar->on("Scroll", follow);
        }
    }
}

void layOutImageViewer(StatementHost& host, int v)
{
    if (v < 0 || v >= imageViewerCount)
        return;
    const Viewer s = viewer(host, v);
    if (!s.frame || !s.picture || !s.vertical || !s.horizontal)
        return;
    const int frameWidth = s.frame->width(), frameHeight = s.frame->height();
    const int pictureWidth = s.picture->width(), pictureHeight = s.picture->height();
    // A picture up to 2 pixels too large gets no bar: a frame 100 high shows one from 103 on.
    const bool taller = frameHeight < pictureHeight - 2;
    s.vertical->setVisible(taller);
    if (taller)
        s.vertical->raise();
    if (frameWidth < pictureWidth - 2) {
        s.horizontal->setVisible(true);
        s.horizontal->raise();
        const int innerWidth = s.frame->property("ScaleWidth").toInt();
        // The vertical bar covers part of the view, so its width adds to the range: picture 500,
        // inner width 300 and a bar of 17 give 217, which brings the picture's right edge to 283,
        // where the bar begins.
        s.horizontal->setProperty("Max", (pictureWidth - innerWidth) + shown(s.vertical) * s.vertical->width());
        s.horizontal->setProperty("SmallChange", 1);
    } else {
        s.horizontal->setVisible(false);
    }
    // Comes after the horizontal bar's visibility is settled, as Max counts that bar's height.
    if (taller) {
        const int innerHeight = s.frame->property("ScaleHeight").toInt();
        s.vertical->setProperty("Max", (pictureHeight - innerHeight) + shown(s.horizontal) * s.horizontal->height());
        s.vertical->setProperty("SmallChange", 1);
    }
    // With both bars shown, each stops short of the other and the corner stays free.
    s.vertical->resize(s.vertical->width(), frameHeight - shown(s.horizontal) * s.horizontal->height());
    s.horizontal->resize(frameWidth - shown(s.vertical) * s.vertical->width(), s.horizontal->height());
    // Centres a smaller picture, 300 against 201 giving 49; a larger one starts at 0, so a bar
    // shown gets Value 0 below.
    s.picture->move(frameWidth > pictureWidth ? half(frameWidth - pictureWidth) : 0,
        frameHeight > pictureHeight ? half(frameHeight - pictureHeight) : 0);
    if (s.vertical->isShownFlag())
        s.vertical->setProperty("Value", s.picture->y());
    if (s.horizontal->isShownFlag())
        s.horizontal->setProperty("Value", s.picture->x());
}

}
