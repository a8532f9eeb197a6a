/*
 * Wraps one QAction as a menu entry and, once attached, hangs it in the parent Menu's sub-menu or
 * on the form's menu bar. The control itself is hidden at the start, as the action is what the
 * user sees and triggers. Caption, Enabled and Visible are kept in fields beside the action, while
 * Checked lives in the action alone.
 */
#include "forms/menu.h"

#include "forms/form.h"

#include <QAction>
#include <QCursor>
#include <QMenu>
#include <QMenuBar>

namespace forms {

Menu::Menu(QWidget* parent)
    : Control(parent)
    , m_action(new QAction(this))
{
    QWidget::setVisible(false);
    connect(m_action, &QAction::triggered, this, [this] { raiseEvent("Click"); });
}

Menu::~Menu()
{
    // The QMenu is made without a parent and QAction::setMenu doesn't take ownership, so it is
    // deleted here.
    delete m_subMenu;
}

void Menu::attached()
{
    // The owner's first entry makes its QMenu, which turns the owner into a sub-menu.
    if (auto* owner = qobject_cast<Menu*>(parentWidget()))
        owner->subMenu()->addAction(m_action);
    else if (Form* f = form()) {
        f->menuBar()->addAction(m_action);
        f->menusChanged();
    }
}

QMenu* Menu::subMenu()
{
    if (!m_subMenu) {
        m_subMenu = new QMenu();
        m_action->setMenu(m_subMenu);
    }
    return m_subMenu;
}

void Menu::popup()
{
    if (m_subMenu)
        m_subMenu->popup(QCursor::pos());
}

void Menu::popupAndWait()
{
    if (m_subMenu)
        m_subMenu->exec(QCursor::pos());
}

bool Menu::getOwnProperty(std::string_view name, Value& out) const
{
    if (equalsIgnoringCase(name, "Caption")) out = m_caption;
    else if (equalsIgnoringCase(name, "Checked")) out = m_action->isChecked();
    else if (equalsIgnoringCase(name, "Enabled")) out = m_enabled;
    else if (equalsIgnoringCase(name, "Visible")) out = m_shown;
    else return false;
    return true;
}

bool Menu::setOwnProperty(std::string_view name, const Value& v)
{
    if (equalsIgnoringCase(name, "Caption")) {
        m_caption = v.toText();
        m_action->setSeparator(m_caption == "-");
        m_action->setText(qttext::toQString(m_caption));
    } else if (equalsIgnoringCase(name, "Checked")) {
        // An action shows a tick only when checkable, so assigning either value makes it so.
        m_action->setCheckable(true);
        m_action->setChecked(v.toBool());
    } else if (equalsIgnoringCase(name, "Enabled")) {
        // Kept apart: a hidden action reads as disabled in Qt.
        m_enabled = v.toBool();
        m_action->setEnabled(m_enabled);
    }
    else if (equalsIgnoringCase(name, "Visible")) {
        m_shown = v.toBool();
        m_action->setVisible(m_shown);
        // A nested entry changes just its parent's menu, so only a top-level one tells the form.
        if (Form* f = form(); f && !qobject_cast<Menu*>(parentWidget()))
            f->menusChanged();
    } else return false;
    return true;
}

std::vector<std::string_view> Menu::ownPropertyNames() const
{
    return { "Caption", "Checked", "Enabled", "Visible" };
}

}
