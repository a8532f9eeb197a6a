/*
 * Gives a view its icons and its background picture; a null view is handed on to setProperty and
 * refresh, but its own methods are called only after a test.
 */
#include "runwindow/statements/views/view_pictures.h"

#include "kiv/engine/script_path.h"
#include "runwindow/handler_tag.h"
#include "runwindow/statements/statement_host.h"
#include "runwindow/statements/lists/image_list_choice.h"
#include "runwindow/statements/sheet_protocol.h"
#include "runwindow/statements/statement_io.h"

#include "controls/list_view.h"
#include "gfx/picture.h"

namespace runwindow {

void bindViewImages(const StatementHost& host, controls::ListView* view, double number)
{
    const int choice = imageListChoice(host, number);
    setProperty(view, "ImageList", choice);
    if (view)
        view->setPictures(imageListPictures(host, choice));
}

void setViewPictureFile(const StatementIo& io, controls::ListView* view, int alignment, const std::filesystem::path& file)
{
    if (!kiv::scriptFileExists(file))
        return;
    setProperty(view, "PictureAlignment", alignment);
    const QImage picture = gfx::loadPicture(io.openFoundFile(file), file);
    // A file that exists but does not decode gives a null image: the earlier background then
    // stays, under the new alignment.
    if (view && !picture.isNull())
        view->setBackgroundPicture(QPixmap::fromImage(picture));
    refresh(view);
}

}
