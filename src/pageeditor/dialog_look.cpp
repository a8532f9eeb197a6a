/*
 * Dresses a caller's QDialog in the page editor's common look. The constructor prepares the window
 * and its first frame, the add functions create child widgets, and finishLoad is called last, when
 * the combo boxes and the final size exist. Widgets belong to their Qt parent, the dialog or a
 * caption box, so callers get plain references and delete nothing. The skin folder is one value
 * for the whole process, read only in finishLoad, so it has to be set before a dialog is loaded.
 */
#include "pageeditor/dialog_look.h"

#include "common/chooser_core.h"
#include "common/window_shape.h"
#include "controls/cadres.h"
#include "controls/flat_button.h"
#include "forms/control.h"
#include "tarvel/factory.h"

#include <QDialog>
#include <QGuiApplication>
#include <QImage>
#include <QLabel>
#include <QScreen>

namespace pageeditor {

namespace {

// A function-local static is built at first use, so the setter can run early without meeting an
// unconstructed path.
std::filesystem::path& skinFolder()
{
    static std::filesystem::path folder;
    return folder;
}

int px(int twips)
{
    // The result is cut to a whole pixel, so a twip value that is no multiple of twipsPerPixel
    // loses its remainder.
    return twips / forms::twipsPerPixel;
}

QFont arial(double points, bool bold = false)
{
    QFont font(QStringLiteral("Arial"));
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}

}

void setDialogSkinFolder(std::filesystem::path folder)
{
    skinFolder() = std::move(folder);
}

DialogLook::DialogLook(QDialog& dialog, const char* name, int width, int height, int frameWidth, int frameHeight)
    : m_dialog(dialog)
{
    dialog.setObjectName(name);
    dialog.setWindowFlags(Qt::Tool | Qt::FramelessWindowHint);
    dialog.setAutoFillBackground(true);
    QPalette palette = dialog.palette();
    palette.setColor(QPalette::Window, QColor(0xED, 0xED, 0xED));
    dialog.setPalette(palette);
    dialog.setFont(arial(8.25));
    dialog.setFixedSize(px(width), px(height));
    // The size is fixed before this, because half the dialog's own size is taken off the screen's
    // centre. Without a screen the dialog is left unplaced.
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        dialog.move(screen->geometry().center() - dialog.rect().center());
    addFrame("Cadres6", 240, 240, frameWidth, frameHeight);
}

// Defaulted here because deleting m_comboSkin needs the complete type from the factory header.
// Callers declare the look after the dialog, so it is destroyed first, while the combo boxes still
// exist.
DialogLook::~DialogLook() = default;

void DialogLook::place(QWidget& widget, int left, int top, int width, int height)
{
    widget.setGeometry(px(left), px(top), px(width), px(height));
}

controls::FlatBtn& DialogLook::addButton(const QString& name, const QString& caption, int left, int top, int width, int height,
    std::function<void()> clicked)
{
    auto* button = new controls::FlatBtn(&m_dialog);
    button->setObjectName(name);
    place(*button, left, top, width, height);
    common::styleChooserButton(*button);
    button->setSelectedColor(0);
    button->setHColor(1);
    button->setCaptionFont(arial(8.25));
    button->setCaption(qttext::fromQString(caption));
    // The button keeps the callback, so whatever it captures by reference has to live as long as
    // clicks can arrive.
    button->on("Click", [clicked = std::move(clicked)](forms::Event&) { clicked(); });
    return *button;
}

controls::Cadres& DialogLook::addFrame(const char* name, int left, int top, int width, int height)
{
    auto* frame = new controls::Cadres(&m_dialog);
    frame->setObjectName(name);
    frame->setMDCad(1);
    place(*frame, left, top, width, height);
    // Puts the frame beneath siblings made earlier, as when askPageProperties adds Cadres1 after
    // other controls.
    frame->lower();
    return *frame;
}

QWidget& DialogLook::addCaptionBox(const char* name, int left, int top, int width, int height)
{
    auto* box = new QWidget(&m_dialog);
    box->setObjectName(name);
    // A plain child widget leaves its background unpainted without this, and the white would not
    // show.
    box->setAutoFillBackground(true);
    QPalette palette = box->palette();
    palette.setColor(QPalette::Window, Qt::white);
    box->setPalette(palette);
    place(*box, left, top, width, height);
    return *box;
}

QLabel& DialogLook::addCaption(QWidget& box, const QString& text, int top, int height)
{
    auto* label = new QLabel(text, &box);
    label->setFont(arial(8.25, true));
    label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    // The box width is already in pixels, so only the inset is converted. The box has to be placed
    // before its captions are added.
    label->setGeometry(px(120), px(top), box.width() - px(120), px(height));
    return *label;
}

void DialogLook::finishLoad()
{
    if (!skinFolder().empty()) {
        m_comboSkin = tarvel::CreateInstance<tarvel::_clsRCMCombo>(tarvel::CLSID_clsRCMCombo);
        if (m_comboSkin) {
            m_comboSkin->p_OParentObj(&m_dialog);
            m_comboSkin->p_IComboImg(QImage(qttext::pathToQString(skinFolder() / "116.bmp")));
            m_comboSkin->p_FrameColor(0x808080);
            m_comboSkin->p_FrameHighLite(0x808080);
            m_comboSkin->p_FrameStyle(tarvel::FrameFlat);
            m_comboSkin->Attatch_ComboBox();
        }
    }
    common::RoundFormCorners(m_dialog, 40, 1, common::FormBorderColour);
}

}
