#include "forms/up_down.h"

#include <QSpinBox>

#include <algorithm>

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
        const int value = m_min <= m_max ? v : m_min + m_max - v;
        if (value == m_value)
            return;
        m_value = value;
        raiseEvent("Change");
    });
}

void UpDown::applyRange()
{
    const QSignalBlocker block(m_box);
    const int low = std::min(m_min, m_max);
    const int high = std::max(m_min, m_max);
    m_box->setRange(low, high);
    m_box->setSingleStep(m_increment);
    m_value = std::clamp(m_value, low, high);
    m_box->setValue(m_min <= m_max ? m_value : m_min + m_max - m_value);
}

void UpDown::setValue(int value)
{
    const int v = std::clamp(value, std::min(m_min, m_max), std::max(m_min, m_max));
    if (v == m_value)
        return;
    m_value = v;
    applyRange();
    raiseEvent("Change");
}

bool UpDown::getOwnProperty(std::string_view name, Value& out) const
{
    auto is = [&](const char* n) { return equalsIgnoringCase(name, n); };
    if (is("Min")) out = m_min;
    else if (is("Max")) out = m_max;
    else if (is("Value")) out = m_value;
    else if (is("Increment")) out = m_increment;
    else return false;
    return true;
}

bool UpDown::setOwnProperty(std::string_view name, const Value& v)
{
    auto is = [&](const char* n) { return equalsIgnoringCase(name, n); };
    if (is("Min")) { m_min = v.toInt(); applyRange(); }
    else if (is("Max")) { m_max = v.toInt(); applyRange(); }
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
