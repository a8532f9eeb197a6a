#include "runwindow/statements/lists/image_list_choice.h"

#include "common/host_window.h"
#include "kiv/engine/number_text.h"
#include "runwindow/run_window.h"
#include "runwindow/statements/sheet_protocol.h"

namespace runwindow {

int imageListChoice(const RunWindow& window, double number)
{
    return static_cast<int>(rounded(kiv::ClampValue(number, 0, window.pool().upperBoundOfKind(kind::ImageL) + 2)));
}

controls::PictureSource imageListPictures(int choice)
{
    if (choice != 0 && choice != 1)
        return {};
    auto list = [choice]() -> const common::ImageList& {
        common::frmTol& host = common::frmTol::instance();
        return choice == 0 ? host.ImageList1 : host.ImageList3;
    };
    return { [list] { return list().count(); }, [list](int n) { return list().ListImages(n); } };
}

}
