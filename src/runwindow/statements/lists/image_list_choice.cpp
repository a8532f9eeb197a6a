/*
 * Turns a script's image-list number into a choice and the choice into a pair of functions, one
 * for the count and one for a picture. Controls keep these functions, not the pictures.
 */
#include "runwindow/statements/lists/image_list_choice.h"

#include "base/number_text.h"
#include "common/host_window.h"
#include "runwindow/image_list_control.h"
#include "runwindow/statements/statement_host.h"
#include "runwindow/control_pool.h"
#include "runwindow/statements/sheet_protocol.h"

#include <QPointer>

namespace runwindow {

int imageListChoice(const StatementHost& host, double number)
{
    // With 1 as the highest ImageL element the range is 0 to 3, and 3 means ImageL(1).
    return kiv::wholeInRange(rounded(number), 0, host.pool().upperBoundOfKind(kind::ImageL) + 2);
}

controls::PictureSource imageListPictures(const StatementHost& host, int choice)
{
    if (choice == 0 || choice == 1) {
        // The host window is looked up at each use, so no reference to it is held.
        auto list = [choice]() -> const common::ImageList& {
            common::frmTol& host = common::frmTol::instance();
            return choice == 0 ? host.ImageList1 : host.ImageList3;
        };
        return { [list] { return list().count(); }, [list](int n) { return list().ListImages(n); } };
    }
    // The list may be refilled or the window closed while the control still shows it.
    const QPointer<ImageListControl> images = qobject_cast<ImageListControl*>(host.element(kind::ImageL, choice - 2));
    if (!images)
        return {};
    // QPointer turns null when the control is destroyed; the functions then give 0 and an empty
    // pixmap.
    return { [images] { return images ? images->count() : 0; },
        [images](int n) { return images ? QPixmap::fromImage(images->picture(n)) : QPixmap(); } };
}

}
