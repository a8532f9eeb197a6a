#pragma once

// Drives the modal common dialogs from a test: the action runs inside the
// dialog's modal loop once the dialog of that name is the active modal window.

#include "forms/form.h"

#include <QImage>
#include <QPointer>
#include <QTimer>
#include <QString>

#include <functional>

namespace common::test {

// Gives the watching timer, to stop one whose dialog must not come.
QPointer<QTimer> whenModal(const QString& name, std::function<void(forms::Form&)> action);

// A left click in the middle of a control, as the mouse makes it.
void click(QWidget& control);

// Confirms the next question ("Frmopt1") with its first button.
void confirmNext();

// Answers the next request for a text ("Frmrequete"): the text typed, then Enter.
void answerPrompt(const QString& text);

// What the screen shows of a shaped window: its pixels inside its region,
// transparent outside; also saved under the tests' output folder.
QImage shownPixels(QWidget& window, const char* pngName);

}
