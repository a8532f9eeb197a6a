/*
 * Wraps Qt's check box and radio button as form controls whose state can be read and set by
 * property name. Each control raises Click from the signal that reports a change of state, so a
 * change made by code raises it just as a user's click does. Radio buttons are made exclusive
 * here, by walking the children of the shared parent. Names a control does not know make the
 * property methods return false.
 */
#include "forms/check_box.h"

#include <QCheckBox>
#include <QRadioButton>

#include <algorithm>

namespace forms {

CheckBox::CheckBox(QWidget* parent)
    : Control(parent)
    , m_box(new QCheckBox(this))
{
    resize(120, 17);
    // Click comes from stateChanged below instead of the mouse release, so that changes made by
    // code raise it too.
    setClickOnRelease(false);
    setInner(m_box);
    m_box->setTristate(false);
    connect(m_box, &QCheckBox::stateChanged, this, [this] { raiseEvent("Click"); });
}

int CheckBox::value() const
{
    // Qt numbers the greyed state 1 and the checked state 2, the reverse of Value, so the states
    // are mapped one by one and not cast.
    switch (m_box->checkState()) {
    case Qt::Checked: return 1;
    case Qt::PartiallyChecked: return 2;
    default: return 0;
    }
}

void CheckBox::setValue(int value)
{
    // Values out of range go to the nearest end: -1 unchecks the box and 5 greys it.
    value = std::clamp(value, 0, 2);
    if (value == 2)
        m_box->setTristate(true);
    m_box->setCheckState(value == 1 ? Qt::Checked : value == 2 ? Qt::PartiallyChecked : Qt::Unchecked);
    // Three states are allowed only once 2 has been set. Setting 0 or 1 turns this off again, so
    // that the user's clicks switch between checked and unchecked.
    if (value != 2)
        m_box->setTristate(false);
}

bool CheckBox::getOwnProperty(std::string_view name, Value& out) const
{
    if (equalsIgnoringCase(name, "Caption")) out = m_caption;
    else if (equalsIgnoringCase(name, "Value")) out = value();
    else if (equalsIgnoringCase(name, "Alignment")) out = m_alignment;
    else return false;
    return true;
}

bool CheckBox::setOwnProperty(std::string_view name, const Value& v)
{
    if (equalsIgnoringCase(name, "Caption")) {
        m_caption = v.toText();
        m_box->setText(qttext::toQString(m_caption));
    } else if (equalsIgnoringCase(name, "Value")) setValue(v.toInt());
    else if (equalsIgnoringCase(name, "Alignment")) {
        m_alignment = std::clamp(v.toInt(), 0, 1);
        m_box->setLayoutDirection(m_alignment == 1 ? Qt::RightToLeft : Qt::LeftToRight);
    } else return false;
    return true;
}

std::vector<std::string_view> CheckBox::ownPropertyNames() const
{
    return { "Caption", "Alignment", "Value" };
}

OptionButton::OptionButton(QWidget* parent)
    : Control(parent)
    , m_button(new QRadioButton(this))
{
    resize(120, 17);
    setClickOnRelease(false);
    // Exclusivity is kept among the option buttons of one container, below.
    m_button->setAutoExclusive(false);
    setInner(m_button);
    connect(m_button, &QRadioButton::toggled, this, [this](bool on) {
        if (!on)
            return;
        // The siblings are cleared before Click is raised, so a handler finds only this option
        // checked. Clearing them runs this lambda with on false, which returns at once: no loop
        // starts and no Click is raised for them.
        for (QObject* sibling : parentWidget() ? parentWidget()->children() : QObjectList())
            if (auto* other = qobject_cast<OptionButton*>(sibling); other && other != this)
                other->setValue(false);
        raiseEvent("Click");
    });
    // Without Qt's exclusivity a click unchecks a checked button. Checking it again fires toggled,
    // so clicking the current option raises Click once more.
    connect(m_button, &QRadioButton::clicked, this, [this] {
        // A click on a checked option keeps it checked.
        if (!m_button->isChecked())
            m_button->setChecked(true);
    });
}

bool OptionButton::value() const { return m_button->isChecked(); }

// Setting the state it already has does nothing. Clearing raises no Click and can leave the
// container without a checked option.
void OptionButton::setValue(bool on) { m_button->setChecked(on); }

bool OptionButton::getOwnProperty(std::string_view name, Value& out) const
{
    if (equalsIgnoringCase(name, "Caption")) out = m_caption;
    else if (equalsIgnoringCase(name, "Value")) out = value();
    else if (equalsIgnoringCase(name, "Alignment")) out = m_alignment;
    else return false;
    return true;
}

bool OptionButton::setOwnProperty(std::string_view name, const Value& v)
{
    if (equalsIgnoringCase(name, "Caption")) {
        m_caption = v.toText();
        m_button->setText(qttext::toQString(m_caption));
    } else if (equalsIgnoringCase(name, "Value")) setValue(v.toBool());
    else if (equalsIgnoringCase(name, "Alignment")) {
        m_alignment = std::clamp(v.toInt(), 0, 1);
        m_button->setLayoutDirection(m_alignment == 1 ? Qt::RightToLeft : Qt::LeftToRight);
    } else return false;
    return true;
}

std::vector<std::string_view> OptionButton::ownPropertyNames() const
{
    // Value is left out: a copy in an array starts unchecked.
    return { "Caption", "Alignment" };
}

}
