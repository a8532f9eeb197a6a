#include "forms/progress_bar.h"

#include <QProgressBar>

#include <cmath>

namespace forms {

ProgressBar::ProgressBar(QWidget* parent)
    : Control(parent)
    , m_bar(new QProgressBar(this))
{
    resize(505, 21);
    m_bar->setTextVisible(false);
    m_bar->setRange(0, 100);
    setInner(m_bar);
}

bool ProgressBar::getOwnProperty(std::string_view name, Value& out) const
{
    if (equalsIgnoringCase(name, "Min")) out = m_min;
    else if (equalsIgnoringCase(name, "Max")) out = m_max;
    else if (equalsIgnoringCase(name, "Value")) out = m_value;
    else return false;
    return true;
}

bool ProgressBar::setOwnProperty(std::string_view name, const Value& v)
{
    const double x = v.toNumber();
    const bool isMin = equalsIgnoringCase(name, "Min");
    const bool isMax = equalsIgnoringCase(name, "Max");
    if (!isMin && !isMax && !equalsIgnoringCase(name, "Value"))
        return false;
    const bool accepted = std::isfinite(x)
        && (isMin ? x < m_max : isMax ? x > m_min : x >= m_min && x <= m_max);
    if (!accepted) {
        reportError("Valeur de propriété non valide");
        return true;
    }
    (isMin ? m_min : isMax ? m_max : m_value) = x;
    if (!isMin && !isMax)
        m_value = x;
    else
        m_value = std::clamp(m_value, m_min, m_max);
    m_bar->setRange(static_cast<int>(std::lround(m_min)), static_cast<int>(std::lround(m_max)));
    m_bar->setValue(static_cast<int>(std::lround(m_value)));
    return true;
}

std::vector<std::string_view> ProgressBar::ownPropertyNames() const
{
    return { "Min", "Max", "Value" };
}

}
