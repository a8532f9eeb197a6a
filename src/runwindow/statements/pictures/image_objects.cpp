/*
 * Creates the sheet's image objects on demand and gives access to their shared click settings,
 * which are kept in the host's family states.
 */
#include "runwindow/statements/pictures/image_objects.h"

#include "runwindow/statements/statement_host.h"
#include "runwindow/statements/family_state.h"

#include "forms/picture_box.h"

namespace runwindow {

ImageObjectClicks& imageObjectClicks(StatementHost& host)
{
    return host.familyStates().get<ImageObjectClicks>();
}

forms::PictureBox* imageObject(StatementHost& host, int n)
{
    return qobject_cast<forms::PictureBox*>(host.ensuredElement(imageObjectKind, n));
}

}
