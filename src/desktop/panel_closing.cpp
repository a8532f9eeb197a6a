// The panels' close buttons, and what the desktop does after the program
// editor closed; the language switch of the window.

#include "desktop/desktop_window.h"

#include "desktop/language_captions.h"
#include "desktop/side_bar.h"

#include "base/text.h"
#include "common/user_messages.h"
#include "controls/flat_button.h"
#include "editor/program_editor_panel.h"
#include "forms/control.h"

#include <QAction>
#include <QApplication>
#include <QMouseEvent>

namespace desktop {

// The button's index is not the panel's: 0 closes bank panel 1, 1 closes bank panel 2 and 3 closes
// bank panel 0, the last two together with the editor. Index 2 leaves the work to the editor's own
// closePanel, and other values do nothing.
void DesktopWindow::closePanelButton(int index)
{
    switch (index) {
    case 0:
        bankPanel(1).hide();
        enableStartBarIcons(1);
        return;
    case 1:
        bankPanel(2).hide();
        editorPanel().hide();
        sideBar().followDesktopFolder();
        sideBar().closeProgramList();
        sideBar().collectThemes();
        editorPanel().razlpa0();
        enableStartBarIcons(1);
        fillDesktopIcons();
        return;
    case 2:
        editorPanel().closePanel();
        return;
    case 3:
        bankPanel(0).hide();
        editorPanel().hide();
        enableStartBarIcons(1);
        return;
    default:
        return;
    }
}

void DesktopWindow::closeTopmostPanel()
{
    // The window's children lie in their stacking order, the topmost last.
    const QObjectList& stacked = children();
    // Walks from the top down and stops at the first panel that is not hidden, so one call closes
    // at most one.
    for (auto it = stacked.rbegin(); it != stacked.rend(); ++it) {
        const auto* widget = qobject_cast<QWidget*>(*it);
        if (!widget || widget->isHidden())
            continue;
        if (widget == m_editor) {
            // Raising the button's Click sends the closing through the same handler as a user's
            // click. Returning at once also matters, since the handler may change the child list
            // being walked.
            m_editor->closeButton()->raiseEvent("Click");
            return;
        }
        for (BankPanel* panel : m_bankPanels)
            if (widget == panel) {
                panel->closeButton()->raiseEvent("Click");
                return;
            }
    }
}

void DesktopWindow::afterEditorClosed()
{
    sideBar().followDesktopFolder();
    sideBar().closeProgramList();
    sideBar().collectThemes();
    enableStartBarIcons(1);
    fillDesktopIcons();
}

void DesktopWindow::mouseReleaseEvent(QMouseEvent* event)
{
    QWidget::mouseReleaseEvent(event);
    // The side bar pointer may still be null when a release arrives.
    if (event->button() == Qt::LeftButton && m_sideBar)
        m_sideBar->hide();
}

void DesktopWindow::retranslate()
{
    // Override cursors stack, so this call needs the matching restore at the end.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    applyDesktopCaptions(*this);
    applyFrameCaptions(*this);
    // The last start bar icon is left out of this loop.
    for (int i = 0; i < StartBarIconCount - 1; ++i) {
        const base::Text tip = qttext::fromQString(m_icons[i]->toolTip());
        if (tip.starts_with('!'))
            m_icons[i]->setToolTip(qttext::toQString(common::LanguageCaption(tip)));
    }
    // The panel menus' first buttons and entries: those that carry the number of their text.
    for (QAction* item : findChildren<QAction*>()) {
        // The number stays on the item as a property, so the text can be looked up again at the
        // next language switch. An item without the property gives an invalid value and keeps its
        // text.
        const QVariant number = item->property("languageText");
        if (number.isValid())
            item->setText(qttext::toQString(common::languageText(number.toInt())));
    }
    for (QWidget* widget : findChildren<QWidget*>()) {
        const QVariant number = widget->property("toolTipText");
        if (number.isValid())
            widget->setToolTip(qttext::toQString(common::languageText(number.toInt())));
    }
    QApplication::restoreOverrideCursor();
}

}
