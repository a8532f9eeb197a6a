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

std::optional<ProcedureRequest> imageObjectReleased(RunWindow& window, int i)
{
    ImageObjectClicks& clicks = imageObjectClicks(window);
    if (clicks.enabled == 0) {
        clicks.lastClicked = 0;
        return std::nullopt;
    }
    clicks.lastClicked = static_cast<std::int16_t>(i);
    return ProcedureRequest { clicks.key, clicks.argument };
}

}
