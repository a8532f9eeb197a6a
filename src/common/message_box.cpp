#include "common/message_box.h"

#include "common/common_dialog.h"
#include "common/user_messages.h"
#include "controls/flat_button.h"

namespace common {

fmsgbox& fmsgbox::instance()
{
    static fmsgbox box;
    return box;
}

void fmsgbox::Show()
{
    CommonDialog window("fmsgbox", 8955, 1395, 8505, 930);
    auto* command1 = window.addButton("Command1", 480, 500, 8040, 420);
    QFont font(QStringLiteral("Arial"));
    font.setPointSize(12);
    font.setBold(true);
    command1->setCaptionFont(font);
    command1->setButtonForeColor(0x303030);
    command1->setSelectedColor(0x303030);
    command1->setBcouleur(1);
    command1->setTforme(6);
    command1->on("Click", [&window](forms::Event&) { window.closeDialog(); });

    runPendingMessages();
    command1->setCaption(CapitalizeFirst(lemes));
    runPendingMessages();
    window.roundCorners();
    window.showModal();
}

}
