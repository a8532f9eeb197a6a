/*
 * Builds a frameless modal box with two rows, each holding a button and a disabled line edit used
 * as a colour swatch, and gets new colours from the caller's chooser function. A row's button
 * passes co1 or co2 by reference to pick, which asks the chooser and updates both the field and
 * its swatch. Picks are stored at once and closing does not undo them, so a caller has to check
 * Res or the dialog result before using the fields.
 */
#include "imageeditor/gradient_colours_dialog.h"

#include "imageeditor/image_editor_window.h"

#include "common/pending_messages.h"
#include "common/user_messages.h"
#include "common/window_shape.h"
#include "controls/cadres.h"
#include "controls/flat_button.h"
#include "gfx/color.h"

#include <QLabel>
#include <QLineEdit>

namespace imageeditor {

namespace {

void showColour(QLineEdit* box, std::uint32_t colour)
{
    QPalette p = box->palette();
    // Without a colour group, setColor sets the active, inactive and disabled groups alike, which
    // matters because these boxes are disabled.
    p.setColor(QPalette::Base, gfx::toQColor(colour));
    p.setColor(QPalette::Window, gfx::toQColor(colour));
    box->setPalette(p);
}

}

// chooseColour must hold a callable: a click calls it unchecked, and an empty std::function throws
// std::bad_function_call.
GradientColoursDialog::GradientColoursDialog(std::uint32_t start, std::uint32_t end, ColourChooser chooseColour, QWidget* parent)
    : QDialog(parent, Qt::FramelessWindowHint | Qt::Tool)
    , co1(start)
    , co2(end)
    , m_chooseColour(std::move(chooseColour))
{
    setObjectName("Frmvoir4");
    setModal(true);
    resize(fromTwips(0, 0, 6285, 2910).size());
    QPalette back = palette();
    back.setColor(QPalette::Window, gfx::toQColor(0xEDEDED));
    setPalette(back);
    setAutoFillBackground(true);

    auto* frame = new controls::Cadres(this);
    frame->setObjectName("Cadres6");
    frame->setGeometry(fromTwips(240, 240, 5820, 2440));

    auto button = [this](QWidget* parent, const char* name, int text, QRect place) {
        auto* b = new controls::FlatBtn(parent);
        b->setObjectName(name);
        b->setCaption(common::languageText(text));
        b->setGeometry(place);
        return b;
    };
    auto* confirm = button(this, "Label5", 3, fromTwips(1680, 600, 3975, 345));
    auto* rows = new QWidget(this);
    rows->setObjectName("Picture1");
    rows->setGeometry(fromTwips(600, 1080, 5115, 855));
    QPalette white = rows->palette();
    white.setColor(QPalette::Window, Qt::white);
    rows->setPalette(white);
    rows->setAutoFillBackground(true);
    QFont bold("Arial", 9);
    bold.setBold(true);
    auto title = [&](int text, int top) {
        auto* label = new QLabel(qttext::toQString(common::languageText(text)), rows);
        label->setFont(bold);
        // Twips are cut to whole pixels: 40 / 15 puts the first title at 2, 450 / 15 the second at
        // 30.
        label->move(0, top / TwipsPerPixel);
    };
    auto colourBox = [&](const char* name, int top, std::uint32_t colour) {
        auto* box = new QLineEdit(rows);
        box->setObjectName(name);
        box->setEnabled(false);
        box->setGeometry(fromTwips(2520, top, 2535, 345));
        showColour(box, colour);
        return box;
    };
    title(309, 40);
    auto* pickStart = button(rows, "Label6", 308, fromTwips(1080, 0, 1335, 345));
    QLineEdit* startBox = colourBox("Label2", 0, co1);
    title(310, 450);
    auto* pickEnd = button(rows, "Label7", 308, fromTwips(1080, 400, 1335, 345));
    QLineEdit* endBox = colourBox("Label3", 400, co2);
    auto* close = button(this, "ferm", 2, fromTwips(1680, 1970, 3975, 345));

    pickStart->on("Click", [this, startBox](forms::Event&) { pick(co1, startBox); });
    pickEnd->on("Click", [this, endBox](forms::Event&) { pick(co2, endBox); });
    confirm->on("Click", [this](forms::Event&) {
        // Set before accept, which ends a running exec, so the caller finds it ready; the close
        // button leaves it at 0.
        Res = 1;
        common::runPendingMessages();
        accept();
    });
    close->on("Click", [this](forms::Event&) {
        common::runPendingMessages();
        reject();
    });
    common::RoundFormCorners(*this, 40, 1, common::FormBorderColour);
}

void GradientColoursDialog::pick(std::uint32_t& colour, QLineEdit* shown)
{
    // The chooser gets the colour by value, so an empty answer leaves field and swatch as they
    // were.
    const std::optional<std::uint32_t> picked = m_chooseColour(colour);
    if (!picked)
        return;
    colour = *picked;
    showColour(shown, colour);
}

}
