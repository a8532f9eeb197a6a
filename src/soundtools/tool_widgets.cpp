/*
 * Builds the controls that the sound tools' windows have in common, asks their confirmation
 * question and links a progress bar to the MP3 encoder. The add functions create each control
 * through the window, name it and place it in twips. Encoding progress reaches a bar through a
 * callback registered under a target number with the shared frmTol instance, until an empty
 * callback replaces it.
 */
#include "soundtools/tool_widgets.h"

#include "common/choice_dialog.h"
#include "common/common_dialog.h"
#include "common/host_window.h"
#include "common/user_messages.h"
#include "common/window_shape.h"
#include "controls/flat_button.h"
#include "forms/label.h"
#include "forms/picture_box.h"
#include "forms/progress_bar.h"

#include <QPointer>
#include <QProgressBar>

namespace soundtools {

bool confirmedWith(int n)
{
    // The question form is one shared instance, so the type and both captions are set again before
    // each Show, and the answer is read from result9 right after it.
    auto& question = common::Frmopt1::instance();
    question.typ = 0;
    question.Bouton2 = common::languageText(n);
    question.bouton3 = common::languageText(18);
    question.Show();
    return question.result9 == 7;
}

base::Text captionText(int n)
{
    return common::CapitalizeFirst(common::languageText(n));
}

controls::FlatBtn* addCommandButton(common::CommonDialog& window, int index, int left, int top, int width, base::TextView caption)
{
    auto* button = window.add<controls::FlatBtn>("Label1", index);
    button->setObjectName(QStringLiteral("Label1_%1").arg(index));
    common::CommonDialog::place(*button, left, top, width, 345);
    button->setColor(0xFFFFFF);
    button->setMouseOnColor(0xFFFFFF);
    button->setButtonBackColor(0xFFFFFF);
    button->setButtonForeColor(0);
    button->setBcouleur(0xC0C0C0);
    QFont font(QStringLiteral("Arial"));
    font.setPointSizeF(8.25);
    button->setCaptionFont(font);
    button->setTag("b");
    button->setCaption(caption);
    return button;
}

forms::PictureBox* addWhiteBox(common::CommonDialog& window, const char* name, int left, int top, int width, int height)
{
    auto* box = window.add<forms::PictureBox>(name);
    box->setObjectName(name);
    box->setProperty("BorderStyle", 0);
    box->setBackColor(0xFFFFFF);
    common::CommonDialog::place(*box, left, top, width, height);
    return box;
}

forms::Label* addLabel(common::CommonDialog& window, const char* name, QWidget* box, int left, int top, int width, int height,
    double points, bool bold)
{
    // The label is created inside box, so its place counts from the box's corner and it hides
    // along with the box.
    auto* label = window.add<forms::Label>(name, -1, box);
    label->setObjectName(name);
    label->setProperty("BackStyle", 0);
    QFont font(QStringLiteral("Arial"));
    font.setPointSizeF(points);
    font.setBold(bold);
    label->setFont(font);
    common::CommonDialog::place(*label, left, top, width, height);
    return label;
}

forms::ProgressBar* addProgressBar(common::CommonDialog& window, int left, int top, int width, int height, const char* name)
{
    auto* bar = window.add<forms::ProgressBar>(name);
    bar->setObjectName(name);
    common::CommonDialog::place(*bar, left, top, width, height);
    common::SetProgressBarColours(*bar->bar(), common::ToolbarBackColor, 0xC4A995);
    return bar;
}

void showEncodingProgressOn(std::int16_t target, forms::ProgressBar& bar)
{
    // The callback is registered with a shared instance and can outlast the bar. A QPointer turns
    // null when its widget is destroyed, so a late call then does nothing instead of writing to a
    // deleted bar.
    QPointer<forms::ProgressBar> shown(&bar);
    common::frmTol::instance().setProgressDisplay(target, [shown](int percent) {
        if (shown)
            shown->setProperty("Value", percent);
    });
}

void stopShowingEncodingProgress(std::int16_t target)
{
    common::frmTol::instance().setProgressDisplay(target, {});
}

}
