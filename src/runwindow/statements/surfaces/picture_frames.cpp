/*
 * Makes the picture frames on first use and finds the statements' picture targets by number.
 * Asking for one frame makes the whole set, with the image viewers and the editing decorations, so
 * callers need no setup step.
 */
#include "runwindow/statements/surfaces/picture_frames.h"

#include "runwindow/statements/statement_host.h"
#include "forms/control.h"
#include "runwindow/statements/surfaces/frame_edit.h"
#include "runwindow/statements/surfaces/image_viewers.h"

#include "forms/picture_box.h"

namespace runwindow {

namespace {

constexpr const char* frameArray = "OPicture";

void makeFrames(StatementHost& host)
{
    for (int n = 0; n < pictureFrameCount; ++n) {
        QWidget* container = host.sheet();
        auto* frame = host.addControl<forms::PictureBox>(frameArray, n, container);
        if (!frame)
            continue;
        frame->setProperty("BorderStyle", 0);
        frame->setProperty("ScaleMode", 3);
        frame->setProperty("AutoRedraw", true);
        frame->setVisible(false);
    }
    // Both look up OPicture by name, so they come after the loop; the viewers take frames 20 to 24
    // off the sheet.
    makeImageViewers(host);
    makeFrameDecorations(host);
}

}

forms::PictureBox* pictureFrame(StatementHost& host, int n)
{
    if (n < 0 || n >= pictureFrameCount)
        return nullptr;
    if (!host.namedControl(frameArray, n))
        makeFrames(host);
    // Null too when the control under that name is not a picture box.
    return qobject_cast<forms::PictureBox*>(host.namedControl(frameArray, n));
}

forms::PictureBox* pictureTarget(StatementHost& host, int n)
{
    if (n == sheetTarget) {
        auto* sheet = qobject_cast<forms::PictureBox*>(host.sheet());
        // The layout sizes the sheet while it may be hidden: its image follows before a statement uses it.
        if (sheet)
            sheet->surface().resize(sheet->width(), sheet->height());
        return sheet;
    }
    return pictureFrame(host, n);
}

}
