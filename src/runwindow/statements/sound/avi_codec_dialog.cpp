/*
 * Asks for the codec of a new video in a modal dialog and turns the selected button into a codec
 * value.
 */
#include "runwindow/statements/sound/avi_codec_dialog.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QRadioButton>
#include <QVBoxLayout>

namespace runwindow {

std::optional<gfx::AviCodec> chooseAviCodec(QWidget* owner)
{
    // Lives on the stack and owns the widgets created below, so they are destroyed with it on
    // either return.
    QDialog dialog(owner);
    dialog.setObjectName("aviCodec");
    dialog.setWindowTitle(QStringLiteral("Compression vidéo"));
    auto* layout = new QVBoxLayout(&dialog);
    auto* dib = new QRadioButton(QStringLiteral("Images non compressées"), &dialog);
    auto* jpeg = new QRadioButton(QStringLiteral("Motion JPEG"), &dialog);
    dib->setObjectName("dib");
    jpeg->setObjectName("mjpeg");
    // Pressing OK at once gives Dib. Radio buttons with the same parent exclude each other, so
    // testing jpeg alone decides the result.
    dib->setChecked(true);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    layout->addWidget(dib);
    layout->addWidget(jpeg);
    layout->addWidget(buttons);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return jpeg->isChecked() ? gfx::AviCodec::MotionJpeg : gfx::AviCodec::Dib;
}

}
