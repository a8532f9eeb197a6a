#include "runwindow/statements/surfaces/picture_frames.h"

#include "runwindow/run_window.h"
#include "runwindow/statements/surfaces/frame_edit.h"
#include "runwindow/statements/surfaces/image_viewers.h"

#include "forms/picture_box.h"

namespace runwindow {

namespace {

constexpr const char* frameArray = "OPicture";

void makeFrames(RunWindow& window)
{
    for (int n = 0; n < pictureFrameCount; ++n) {
        QWidget* container = window.sheet();
        auto* frame = window.add<forms::PictureBox>(frameArray, n, container);
        if (!frame)
            continue;
        frame->setProperty("BorderStyle", 0);
        frame->setProperty("ScaleMode", 3);
        frame->setProperty("AutoRedraw", true);
        frame->setVisible(false);
    }
    makeImageViewers(window);
    makeFrameDecorations(window);
}

}

forms::PictureBox* pictureFrame(RunWindow& window, int n)
{
    if (n < 0 || n >= pictureFrameCount)
        return nullptr;
    if (!window.control(frameArray, n))
        makeFrames(window);
    return qobject_cast<forms::PictureBox*>(window.control(frameArray, n));
}

forms::PictureBox* pictureTarget(RunWindow& window, int n)
{
    if (n == sheetTarget) {
        auto* sheet = qobject_cast<forms::PictureBox*>(window.sheet());
        // The layout sizes the sheet while it may be hidden: its image follows before a statement uses it.
        if (sheet)
            sheet->surface().resize(sheet->width(), sheet->height());
        return sheet;
    }
    return pictureFrame(window, n);
}

}
