#include "common/message_box.h"

#include "common/common_dialog.h"
#include "common/user_messages.h"
#include "controls/cadres.h"
#include "controls/flat_button.h"

#include <QShortcut>

#include <algorithm>

namespace common {

namespace {

constexpr int CloseText = 2; // "Fermer"

}

fmsgbox& fmsgbox::instance()
{
    static fmsgbox box;
    return box;
}

void fmsgbox::Show()
{
    // The message fills the upper button; the lower one, Enter and Escape close the box too.
    constexpr int closeHeight = 360;
    constexpr int closeWidth = 1800;
    constexpr int closeRow = closeHeight + 120;
    CommonDialog window("fmsgbox", 8955, 1395 + closeRow, 8505, 930 + closeRow);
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
    auto* close = window.addButton("Command2", (8955 - closeWidth) / 2, 500 + 420 + 60, closeWidth, closeHeight);
    close->setCaption(languageText(CloseText));
    close->on("Click", [&window](forms::Event&) { window.closeDialog(); });
    for (const auto key : { Qt::Key_Escape, Qt::Key_Return, Qt::Key_Enter }) {
        auto* shortcut = new QShortcut(QKeySequence(key), &window);
        QObject::connect(shortcut, &QShortcut::activated, &window, [&window] { window.closeDialog(); });
    }

    runPendingMessages();
    const base::Text message = CapitalizeFirst(lemes);
    // A message longer than a line makes the button, its frame and the box taller, so that
    // every line shows on the button.
    constexpr int twipsPerPixel = 15;
    const int textTwips = twipsPerPixel * command1->textHeight(message, command1->width());
    if (const int grow = std::max(0, textTwips + 120 - 420); grow > 0) {
        CommonDialog::place(*command1, 480, 500, 8040, 420 + grow);
        CommonDialog::place(*close, (8955 - closeWidth) / 2, 500 + 420 + 60 + grow, closeWidth, closeHeight);
        window.frame().setProperty("Height", 930 + closeRow + grow);
        window.setHeightTwips(1395 + closeRow + grow);
    }
    command1->setCaption(message);
    runPendingMessages();
    window.roundCorners();
    window.showModal();
}

}
