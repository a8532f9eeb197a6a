/*
 * Keeps a row of Qt tool buttons in step with a list of button records and turns their clicks into
 * toolbar events. Changes to the list, the picture source or an own property end in
 * refreshButtons, which reuses the widgets by position, refills them and then fits the bar's
 * height. Code that edits a record through button() has to call refreshButtons itself to show the
 * change. Clicks come back as 1-based positions and are checked against the records before an
 * event is raised. The background colour is shared by all toolbars and read at each paint.
 */
#include "controls/toolbar.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QMenu>
#include <QPainter>
#include <QToolButton>

#include <algorithm>

namespace controls {

using forms::Value;
using forms::equalsIgnoringCase;

namespace {

// Returned by reference, so the setter and the painting work on the same value; it is empty until
// a colour is first set.
std::optional<gfx::Rgb>& sharedColour()
{
    static std::optional<gfx::Rgb> colour;
    return colour;
}

}

Toolbar::Toolbar(QWidget* parent)
    : Control(parent)
    , m_row(new QHBoxLayout(this))
{
    m_row->setContentsMargins(2, 2, 2, 2);
    m_row->setSpacing(1);
    // The stretch stays the last layout entry; buttons are inserted before it and so pack to the
    // left.
    m_row->addStretch(1);
    resize(300, 28);
}

void Toolbar::add(int index, Button button)
{
    // With 3 buttons, index 0 becomes 1 and 9 becomes 4, so the insert position is always within
    // the vector or at its end.
    index = std::clamp(index, 1, count() + 1);
    m_buttons.insert(m_buttons.begin() + (index - 1), std::move(button));
    refreshButtons();
}

void Toolbar::remove(int index)
{
    if (index < 1 || index > count())
        return;
    m_buttons.erase(m_buttons.begin() + (index - 1));
    refreshButtons();
}

void Toolbar::setImageList(ImageList images)
{
    m_images = std::move(images);
    refreshButtons();
}

void Toolbar::refreshButtons()
{
    // Children come in creation order, and widgets are only added or deleted at the end, so
    // shown[b - 1] stands for button b. Inserting a record moves the data across the widgets, not
    // the widgets themselves.
    QList<QToolButton*> shown = findChildren<QToolButton*>(QString(), Qt::FindDirectChildrenOnly);
    while (shown.size() > count())
        delete shown.takeLast();
    while (shown.size() < count()) {
        auto* tool = new QToolButton(this);
        tool->setAutoRaise(true);
        const int position = int(shown.size()) + 1;
        // The captured position stays right because a widget never changes its place in the row.
        connect(tool, &QToolButton::clicked, this, [this, position] { clickButton(position); });
        m_row->insertWidget(int(shown.size()), tool);
        shown.append(tool);
    }
    for (int b = 1; b <= count(); ++b) {
        const Button& data = button(b);
        QToolButton* tool = shown[b - 1];
        tool->setText(qttext::toQString(data.caption));
        tool->setToolTip(qttext::toQString(data.toolTipText));
        const QPixmap picture = m_images && data.image > 0 ? m_images(data.image) : QPixmap();
        tool->setIcon(QIcon(picture));
        // Shows the picture at its own size instead of the style's default icon size.
        if (!picture.isNull())
            tool->setIconSize(picture.size());
        tool->setToolButtonStyle(picture.isNull() ? Qt::ToolButtonTextOnly
                : data.caption.empty()             ? Qt::ToolButtonIconOnly
                : m_textAlignment == 1             ? Qt::ToolButtonTextBesideIcon
                                                   : Qt::ToolButtonTextUnderIcon);
        tool->setEnabled(data.enabled);
        tool->setVisible(data.visible);
        if (data.entries.empty()) {
            tool->setMenu(nullptr);
            continue;
        }
        QMenu* menu = tool->menu();
        if (!menu) {
            menu = new QMenu(tool);
            tool->setMenu(menu);
            // The arrow part opens the menu while the face of the button still raises ButtonClick.
            tool->setPopupMode(QToolButton::MenuButtonPopup);
        }
        // Clearing deletes the old actions with their connections, so repeated refreshes do not
        // raise ButtonMenuClick more than once per choice.
        menu->clear();
        for (std::size_t m = 0; m < data.entries.size(); ++m) {
            const Entry& entry = data.entries[m];
            QAction* action = menu->addAction(qttext::toQString(entry.text));
            action->setVisible(entry.visible);
            action->setEnabled(entry.enabled);
            connect(action, &QAction::triggered, this, [this, b, m] { chooseEntry(b, int(m) + 1); });
        }
    }
    // Comes after the loop because the size hints depend on the captions, icons and styles just
    // set.
    fitHeightToButtons(shown);
    update();
}

void Toolbar::fitHeightToButtons(const QList<QToolButton*>& tools)
{
    // The bar is as high as its highest shown button, so that no caption under a picture is cut.
    int highest = 0;
    for (int b = 1; b <= count(); ++b)
        if (button(b).visible)
            highest = std::max(highest, tools[b - 1]->sizeHint().height());
    // With no visible button the bar keeps the height it has.
    if (highest == 0)
        return;
    const QMargins margins = m_row->contentsMargins();
    // A highest button of 24 pixels with margins of 2 above and below gives a bar of 28.
    resizeNow(QSize(width(), highest + margins.top() + margins.bottom()));
}

void Toolbar::clickButton(int b)
{
    // Checked here as well as by Qt, since this can be called directly and not only from a
    // widget's signal.
    if (b < 1 || b > count() || !button(b).visible || !button(b).enabled || !isEnabled())
        return;
    raiseEvent("ButtonClick", { Value(b) });
}

void Toolbar::chooseEntry(int b, int m)
{
    if (b < 1 || b > count() || !button(b).visible || !button(b).enabled || !isEnabled())
        return;
    const std::vector<Entry>& entries = button(b).entries;
    if (m < 1 || m > int(entries.size()) || !entries[std::size_t(m - 1)].visible || !entries[std::size_t(m - 1)].enabled)
        return;
    raiseEvent("ButtonMenuClick", { Value(b), Value(m) });
}

void Toolbar::setSharedBackground(gfx::Rgb colour)
{
    sharedColour() = colour;
    // Toolbars in every window share the colour, so each one has to be repainted.
    for (QWidget* widget : QApplication::allWidgets())
        if (qobject_cast<Toolbar*>(widget))
            widget->update();
}

std::optional<gfx::Rgb> Toolbar::sharedBackground()
{
    return sharedColour();
}

void Toolbar::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const gfx::Rgb back = sharedColour().value_or(gfx::systemColor(gfx::ButtonFace));
    painter.fillRect(rect(), gfx::toQColor(back));
    if (m_borderStyle == 1) {
        painter.setPen(gfx::toQColor(gfx::systemColor(gfx::ButtonShadow)));
        // A one-pixel pen draws on the right and bottom edges just outside the rectangle, hence
        // the -1.
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
    } else if (m_appearance == 1) {
        painter.setPen(gfx::toQColor(gfx::systemColor(gfx::ButtonHighlight)));
        painter.drawLine(0, 0, width() - 1, 0);
        painter.setPen(gfx::toQColor(gfx::systemColor(gfx::ButtonShadow)));
        painter.drawLine(0, height() - 1, width() - 1, height() - 1);
    }
}

bool Toolbar::getOwnProperty(std::string_view name, Value& out) const
{
    auto is = [&](const char* n) { return equalsIgnoringCase(name, n); };
    if (is("Appearance")) out = m_appearance;
    else if (is("BorderStyle")) out = m_borderStyle;
    else if (is("Style")) out = m_style;
    else if (is("TextAlignment")) out = m_textAlignment;
    else return false;
    return true;
}

bool Toolbar::setOwnProperty(std::string_view name, const Value& v)
{
    auto is = [&](const char* n) { return equalsIgnoringCase(name, n); };
    if (is("Appearance")) m_appearance = std::clamp(v.toInt(), 0, 1);
    else if (is("BorderStyle")) m_borderStyle = std::clamp(v.toInt(), 0, 1);
    else if (is("Style")) m_style = std::clamp(v.toInt(), 0, 1);
    else if (is("TextAlignment")) m_textAlignment = std::clamp(v.toInt(), 0, 1);
    else return false;
    // TextAlignment can change the buttons' size and so the bar's height; the refresh also
    // repaints the frame.
    refreshButtons();
    return true;
}

std::vector<std::string_view> Toolbar::ownPropertyNames() const
{
    return { "Appearance", "BorderStyle", "Style", "TextAlignment" };
}

}
