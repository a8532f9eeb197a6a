#include "forms/slider.h"

#include <QSlider>

#include <algorithm>

namespace forms {

Slider::Slider(QWidget* parent)
    : Control(parent)
    , m_slider(new QSlider(Qt::Horizontal, this))
{
    resize(150, 30);
    setClickOnRelease(false);
    setInner(m_slider);
    m_slider->setRange(0, 10);
    m_slider->setTickPosition(QSlider::TicksBelow);
    m_slider->setTickInterval(1);
    m_slider->setSingleStep(1);
    m_slider->setPageStep(5);
    connect(m_slider, &QSlider::valueChanged, this, [this] { raiseEvent("Change"); });
}

bool Slider::getOwnProperty(std::string_view name, Value& out) const
{
    auto is = [&](const char* n) { return equalsIgnoringCase(name, n); };
    if (is("Min")) out = m_slider->minimum();
    else if (is("Max")) out = m_slider->maximum();
    else if (is("Value")) out = m_slider->value();
    else if (is("TickFrequency")) out = m_slider->tickInterval();
    else if (is("SmallChange")) out = m_slider->singleStep();
    else if (is("LargeChange")) out = m_slider->pageStep();
    else return false;
    return true;
}

bool Slider::setOwnProperty(std::string_view name, const Value& v)
{
    auto is = [&](const char* n) { return equalsIgnoringCase(name, n); };
    const int whole = v.toInt();
    auto refuse = [this] { reportError("Valeur de propri\xE9t\xE9 non valide"); };
    if (is("Min")) m_slider->setMinimum(whole);
    else if (is("Max")) m_slider->setMaximum(whole);
    else if (is("Value")) {
        if (whole < m_slider->minimum() || whole > m_slider->maximum())
            refuse();
        else
            m_slider->setValue(whole);
    } else if (is("TickFrequency") || is("SmallChange") || is("LargeChange")) {
        if (whole < 0) {
            refuse();
            return true;
        }
        if (is("TickFrequency")) m_slider->setTickInterval(whole);
        else if (is("SmallChange")) m_slider->setSingleStep(whole);
        else m_slider->setPageStep(whole);
    } else return false;
    return true;
}

std::vector<std::string_view> Slider::ownPropertyNames() const
{
    return { "Min", "Max", "TickFrequency", "SmallChange", "LargeChange", "Value" };
}

}
