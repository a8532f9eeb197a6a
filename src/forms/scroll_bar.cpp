#include "forms/scroll_bar.h"

#include <QScrollBar>

#include <algorithm>

namespace forms {

namespace {

int to16(const Value& v) { return v.toInt16(); }

}

ScrollBar::ScrollBar(Qt::Orientation orientation, QWidget* parent)
    : Control(parent)
    , m_bar(new QScrollBar(orientation, this))
{
    resize(orientation == Qt::Horizontal ? QSize(120, 17) : QSize(17, 120));
    setClickOnRelease(false);
    setInner(m_bar);
    m_bar->setSingleStep(1);
    m_bar->setPageStep(1);
    applyRange();
    // With Min above Max the bar runs the other way; Qt holds it as min <= max.
    connect(m_bar, &QScrollBar::valueChanged, this, [this](int v) {
        const int value = m_min <= m_max ? v : m_min + m_max - v;
        if (value == m_value)
            return;
        m_value = value;
        raiseEvent(m_bar->isSliderDown() ? "Scroll" : "Change");
    });
    connect(m_bar, &QScrollBar::sliderReleased, this, [this] { raiseEvent("Change"); });
}

void ScrollBar::applyRange()
{
    QSignalBlocker block(m_bar);
    m_bar->setRange(std::min(m_min, m_max), std::max(m_min, m_max));
    m_value = std::clamp(m_value, std::min(m_min, m_max), std::max(m_min, m_max));
    m_bar->setValue(m_min <= m_max ? m_value : m_min + m_max - m_value);
}

int ScrollBar::value() const { return m_value; }

void ScrollBar::setValue(int value)
{
    const int v = std::clamp(value, std::min(m_min, m_max), std::max(m_min, m_max));
    if (v == m_value)
        return;
    m_value = v;
    applyRange();
    raiseEvent("Change");
}

bool ScrollBar::getOwnProperty(std::string_view name, Value& out) const
{
    auto is = [&](const char* n) { return equalsIgnoringCase(name, n); };
    if (is("Min")) out = m_min;
    else if (is("Max")) out = m_max;
    else if (is("Value")) out = m_value;
    else if (is("SmallChange")) out = m_bar->singleStep();
    else if (is("LargeChange")) out = m_bar->pageStep();
    else return false;
    return true;
}

bool ScrollBar::setOwnProperty(std::string_view name, const Value& v)
{
    auto is = [&](const char* n) { return equalsIgnoringCase(name, n); };
    if (is("Min")) { m_min = to16(v); applyRange(); }
    else if (is("Max")) { m_max = to16(v); applyRange(); }
    else if (is("Value")) setValue(to16(v));
    else if (is("SmallChange")) m_bar->setSingleStep(std::clamp(v.toInt(), 1, 32767));
    else if (is("LargeChange")) m_bar->setPageStep(std::clamp(v.toInt(), 1, 32767));
    else return false;
    return true;
}

std::vector<std::string_view> ScrollBar::ownPropertyNames() const
{
    return { "Min", "Max", "SmallChange", "LargeChange", "Value" };
}

}
