/*
 * Hands out the window's picture frames by number, building the whole array when a requested one
 * is missing, and lets the sheet stand in as one more target.
 */
#include "runwindow/statements/pictures/picture_frames.h"

#include "runwindow/run_window.h"

#include "forms/picture_box.h"

namespace runwindow {

namespace {

constexpr const char* frameArray = "OPicture";

void makeFrames(RunWindow& window)
{
    for (int n = 0; n < pictureFrameCount; ++n) {
        // Frame 20 sits directly on the window's client area, the others on the sheet.
        QWidget* container = n == 20 ? window.client() : window.sheet();
        auto* frame = window.add<forms::PictureBox>(frameArray, n, container);
        if (!frame)
            continue;
        frame->setProperty("BorderStyle", 0);
        frame->setProperty("ScaleMode", 3);
        frame->setProperty("AutoRedraw", true);
        frame->setVisible(false);
    }
}

}

forms::PictureBox* pictureFrame(RunWindow& window, int n)
{
    // A number out of range gives null and builds nothing.
    if (n < 0 || n >= pictureFrameCount)
        return nullptr;
    if (!window.control(frameArray, n))
        makeFrames(window);
    return qobject_cast<forms::PictureBox*>(window.control(frameArray, n));
}

forms::PictureBox* pictureTarget(RunWindow& window, int n)
{
    if (n == sheetTarget)
        return qobject_cast<forms::PictureBox*>(window.sheet());
    return pictureFrame(window, n);
}

}
