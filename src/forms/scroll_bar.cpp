/*
 * Presents a QScrollBar whose Min may exceed its Max. m_range holds the numbers as the properties
 * show them, and the Qt bar holds their ascending counterpart. Movements of the bar arrive through
 * valueChanged, are mapped back and raise events; changes made by code go through applyRange(),
 * which keeps Qt's signals quiet.
 */
#include "forms/scroll_bar.h"

#include <QScrollBar>

#include <algorithm>
#include <cmath>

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
        // With Min 100 and Max 0, bar position 30 means Value 70 (100 + 0 - 30).
        const int value = m_range.shown(v);
        if (value == m_range.value)
            return;
        m_range.value = value;
        // Moves made while the thumb is held raise Scroll; arrow, page and key moves raise Change.
        raiseEvent(m_bar->isSliderDown() ? "Scroll" : "Change");
    });
    // A drag has raised only Scroll so far, so its Change comes when the thumb is let go.
    connect(m_bar, &QScrollBar::sliderReleased, this, [this] { raiseEvent("Change"); });
}

void ScrollBar::applyRange()
{
    // setRange() can move the bar's value by itself; unblocked, the handler would write that
    // position into m_range and raise an event. As a result, a Value pushed along by a new bound
    // raises nothing: with Value 10, a Min of 50 makes it 50 silently.
    QSignalBlocker block(m_bar);
    m_bar->setRange(m_range.low(), m_range.high());
    m_range.value = m_range.held(m_range.value);
    m_bar->setValue(m_range.shown(m_range.value));
}

int ScrollBar::value() const { return m_range.value; }

void ScrollBar::setValue(int value)
{
    const int v = m_range.held(value);
    // The comparison uses the held value, so asking for 500 when Value already sits at a Max of
    // 100 raises no Change.
    if (v == m_range.value)
        return;
    m_range.value = v;
    applyRange();
    raiseEvent("Change");
}

bool ScrollBar::getOwnProperty(std::string_view name, Value& out) const
{
    auto is = [&](const char* n) { return equalsIgnoringCase(name, n); };
    if (is("Min")) out = m_range.min;
    else if (is("Max")) out = m_range.max;
    else if (is("Value")) out = m_range.value;
    else if (is("SmallChange")) out = m_bar->singleStep();
    else if (is("LargeChange")) out = m_bar->pageStep();
    else return false;
    return true;
}

bool ScrollBar::setOwnProperty(std::string_view name, const Value& v)
{
    auto is = [&](const char* n) { return equalsIgnoringCase(name, n); };
    const bool bound = is("Min") || is("Max") || is("Value");
    const bool step = is("SmallChange") || is("LargeChange");
    if (!bound && !step)
        return false;
    // The control holds 16-bit numbers: a value it cannot hold is refused and changes nothing.
    const double x = v.toNumber();
    // Steps start at 1, the other numbers at -32768. A Value that fits 16 bits but lies outside
    // Min..Max passes here and is held by setValue().
    if (!std::isfinite(x) || x < (step ? 1 : -32768) || x > 32767) {
        reportError("Valeur de propri\xE9t\xE9 non valide");
        return true;
    }
    const int n = to16(v);
    if (is("Min")) { m_range.min = n; applyRange(); }
    else if (is("Max")) { m_range.max = n; applyRange(); }
    else if (is("Value")) setValue(n);
    else if (is("SmallChange")) m_bar->setSingleStep(n);
    else m_bar->setPageStep(n);
    return true;
}

std::vector<std::string_view> ScrollBar::ownPropertyNames() const
{
    return { "Min", "Max", "SmallChange", "LargeChange", "Value" };
}

}
