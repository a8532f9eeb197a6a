#pragma once

// Clicks and keys as a user gives them: on the Qt widget that does the work of a control.

#include "forms/control.h"
#include "forms/text_box.h"

#include <QAbstractButton>
#include <QLineEdit>
#include <QTest>

namespace runwindow::test {

inline QWidget* workingWidget(forms::Control* control)
{
    if (auto* button = control->findChild<QAbstractButton*>())
        return button;
    if (auto* edit = control->findChild<QLineEdit*>())
        return edit;
    return control;
}

// A check box or option button takes clicks on its mark and caption only: click near the mark.
inline void click(forms::Control* control)
{
    QWidget* target = workingWidget(control);
    const bool markedButton = qobject_cast<QAbstractButton*>(target) && target != control;
    QTest::mouseClick(target, Qt::LeftButton, {}, markedButton ? QPoint(6, target->height() / 2) : QPoint());
}

inline void pressEnter(forms::Control* control)
{
    QTest::keyClick(workingWidget(control), Qt::Key_Return);
}

}
