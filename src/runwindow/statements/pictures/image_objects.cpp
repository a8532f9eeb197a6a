#include "runwindow/statements/pictures/image_objects.h"

#include "runwindow/run_window.h"
#include "runwindow/statements/family_state.h"

#include "forms/picture_box.h"

namespace runwindow {

ImageObjectClicks& imageObjectClicks(RunWindow& window)
{
    return window.familyStates().get<ImageObjectClicks>();
}

forms::PictureBox* imageObject(RunWindow& window, int n)
{
    return qobject_cast<forms::PictureBox*>(window.ensuredElement(imageObjectKind, n));
}

}
