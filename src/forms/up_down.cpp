#include "forms/up_down.h"

#include <QSpinBox>

namespace forms {

UpDown::UpDown(QWidget* parent)
    : Control(parent)
    , m_box(new QSpinBox(this))
{
    resize(17, 57);
    setClickOnRelease(false);
    setInner(m_box);
    applyRange();
    // With min above max the arrows run the other way; Qt holds the range as low <= high.
    connect(m_box, &QSpinBox::valueChanged, this, [this](int v) {
        const int value = m_range.shown(v);
        if (value == m_range.value)
            return;
        m_range.value = value;
        raiseEvent("Change");
    });
}

void UpDown::applyRange()
{
    const QSignalBlocker block(m_box);
    m_box->setRange(m_range.low(), m_range.high());
    m_box->setSingleStep(m_increment);
    m_range.value = m_range.held(m_range.value);
    m_box->setValue(m_range.shown(m_range.value));
}

void UpDown::setValue(int value)
{
    const int v = m_range.held(value);
    if (v == m_range.value)
        return;
    m_range.value = v;
    applyRange();
    raiseEvent("Change");
}

bool UpDown::getOwnProperty(std::string_view name, Value& out) const
{
    auto is = [&](const char* n) { return equalsIgnoringCase(name, n); };
    if (is("Min")) out = m_range.min;
    else if (is("Max")) out = m_range.max;
    else if (is("Value")) out = m_range.value;
    else if (is("Increment")) out = m_increment;
    else return false;
    return true;
}

bool UpDown::setOwnProperty(std::string_view name, const Value& v)
{
    auto is = [&](const char* n) { return equalsIgnoringCase(name, n); };
    if (is("Min")) { m_range.min = v.toInt(); applyRange(); }
    else if (is("Max")) { m_range.max = v.toInt(); applyRange(); }
    else if (is("Value")) setValue(v.toInt());
    else if (is("Increment")) {
        if (v.toInt() < 0) {
            reportError("Valeur de propri\xE9t\xE9 non valide");
            return true;
        }
        m_increment = v.toInt();
        applyRange();
    } else return false;
    return true;
}

std::vector<std::string_view> UpDown::ownPropertyNames() const
{
    return { "Min", "Max", "Increment", "Value" };
}

}
