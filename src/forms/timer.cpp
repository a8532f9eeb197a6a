#include "forms/timer.h"

#include <algorithm>

namespace forms {

Timer::Timer(QWidget* parent)
    : Control(parent)
{
    QWidget::setVisible(false);
    connect(&m_timer, &QTimer::timeout, this, [this] { raiseEvent("Timer"); });
}

void Timer::apply()
{
    if (m_enabled && m_interval > 0)
        m_timer.start(m_interval);
    else
        m_timer.stop();
}

bool Timer::getOwnProperty(std::string_view name, Value& out) const
{
    if (equalsIgnoringCase(name, "Interval")) out = m_interval;
    else if (equalsIgnoringCase(name, "Enabled")) out = m_enabled;
    else if (equalsIgnoringCase(name, "Visible")) out = false;
    else return false;
    return true;
}

bool Timer::setOwnProperty(std::string_view name, const Value& v)
{
    if (equalsIgnoringCase(name, "Interval")) m_interval = std::clamp(v.toInt(), 0, 65535);
    else if (equalsIgnoringCase(name, "Enabled")) m_enabled = v.toBool();
    else if (equalsIgnoringCase(name, "Visible")) { } // never shown
    else return false;
    apply();
    return true;
}

std::vector<std::string_view> Timer::ownPropertyNames() const
{
    return { "Interval", "Enabled" };
}

}
