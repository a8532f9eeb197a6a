/*
 * Maps six named properties onto a QProgressBar. A write checks the new number, stores it in a
 * field and calls show(), which recomputes the bar from the fields. Reads return the fields and
 * not the bar, which holds only a rounded position.
 */
#include "forms/progress_bar.h"

#include <QProgressBar>

#include <algorithm>
#include <cmath>
#include <utility>

namespace forms {

ProgressBar::ProgressBar(QWidget* parent)
    : Control(parent)
    , m_bar(new QProgressBar(this))
{
    resize(505, 21);
    m_bar->setTextVisible(false);
    setInner(m_bar);
    show();
}

namespace {

// The Qt bar shows the position in steps of a thousandth of the range.
constexpr int displaySteps = 1000;

}

bool ProgressBar::getOwnProperty(std::string_view name, Value& out) const
{
    if (equalsIgnoringCase(name, "Min")) out = m_min;
    else if (equalsIgnoringCase(name, "Max")) out = m_max;
    else if (equalsIgnoringCase(name, "Value")) out = m_value;
    else if (equalsIgnoringCase(name, "Orientation")) out = m_orientation;
    else if (equalsIgnoringCase(name, "Appearance")) out = m_appearance;
    else if (equalsIgnoringCase(name, "BorderStyle")) out = m_borderStyle;
    else return false;
    return true;
}

bool ProgressBar::setOwnProperty(std::string_view name, const Value& v)
{
    const double x = v.toNumber();
    for (auto [style, field] : { std::pair { "Orientation", &m_orientation }, { "Appearance", &m_appearance },
             { "BorderStyle", &m_borderStyle } }) {
        if (!equalsIgnoringCase(name, style))
            continue;
        // NaN differs from both numbers, so it is refused too, and the cast sees only 0 or 1. A
        // refused value still returns true, because the name was recognised.
        if (x != 0 && x != 1)
            reportError("Valeur de propri\xE9t\xE9 non valide");
        else
            *field = static_cast<int>(x);
        show();
        return true;
    }
    const bool isMin = equalsIgnoringCase(name, "Min");
    const bool isMax = equalsIgnoringCase(name, "Max");
    if (!isMin && !isMax && !equalsIgnoringCase(name, "Value"))
        return false;
    // Min stays strictly below Max, so show() never divides by zero: with 0 and 100, a Min of 100
    // is refused.
    const bool accepted = std::isfinite(x)
        && (isMin ? x < m_max : isMax ? x > m_min : x >= m_min && x <= m_max);
    if (!accepted) {
        reportError("Valeur de propri\xE9t\xE9 non valide");
        return true;
    }
    (isMin ? m_min : isMax ? m_max : m_value) = x;
    // Moving a bound can leave Value outside: with Value 10, a Min of 20 lifts it to 20.
    m_value = std::clamp(m_value, m_min, m_max);
    show();
    return true;
}

void ProgressBar::show()
{
    m_bar->setOrientation(m_orientation == 1 ? Qt::Vertical : Qt::Horizontal);
    m_bar->setRange(0, displaySteps);
    // Min 0, Max 200 and Value 50 give position 250 of 1000.
    m_bar->setValue(static_cast<int>(std::lround((m_value - m_min) / (m_max - m_min) * displaySteps)));
}

std::vector<std::string_view> ProgressBar::ownPropertyNames() const
{
    return { "Min", "Max", "Value", "Orientation", "Appearance", "BorderStyle" };
}

}
