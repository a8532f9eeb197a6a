#include "runwindow/statements/pictures/image_objects.h"

#include "runwindow/statements/statement_host.h"
#include "runwindow/statements/family_state.h"

#include "forms/picture_box.h"

namespace runwindow {

ImageObjectClicks& imageObjectClicks(StatementHost& window)
{
    return window.familyStates().get<ImageObjectClicks>();
}

forms::PictureBox* imageObject(StatementHost& window, int n)
{
    return qobject_cast<forms::PictureBox*>(window.ensuredElement(imageObjectKind, n));
}

}
