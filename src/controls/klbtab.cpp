#include "controls/klbtab.h"

#include "forms/property_bag.h"
#include "gfx/color.h"

#include <QPainter>
#include <QTabBar>

#include <algorithm>

namespace controls {

namespace {

constexpr std::string_view colourNames[] = { "BackColor", "DarkColor3D", "HighlightColor3D", "LowlightColor3D",
    "SelectedTabColor", "SelectedTextColor", "TabColor", "TextColor" };
constexpr std::uint32_t defaultColours[] = { 0xEEEEEE, 0x808080, 0xFFFFFF, 0xA0A0A0, 0xEEEEEE, 0x000000, 0xDDDDDD, 0x000000 };
constexpr int bandHeight = 25;

int colourIndex(std::string_view name)
{
    for (int i = 0; i < 8; ++i)
        if (forms::equalsIgnoringCase(name, colourNames[i]))
            return i;
    return -1;
}

}

KLBTab::KLBTab(QWidget* parent)
    : Control(parent)
    , m_bar(new QTabBar(this))
{
    std::copy(std::begin(defaultColours), std::end(defaultColours), m_colours);
    m_bar->setExpanding(false);
    m_bar->setDrawBase(false);
    resize(300, 200);
    setTabCount(1);
    connect(m_bar, &QTabBar::tabBarClicked, this, [this](int index) {
        if (index < 0)
            return;
        m_bar->setCurrentIndex(index);
        raiseEvent("Click");
    });
    applyColours();
}

void KLBTab::setTabCount(int count)
{
    count = std::max(1, count);
    m_settingFromCode = true;
    while (m_bar->count() < count) {
        const int n = m_bar->count();
        m_captions.push_back("KLBTab " + std::to_string(n + 1));
        m_bar->addTab(forms::toQString(m_captions.back()));
    }
    while (m_bar->count() > count) {
        m_bar->removeTab(m_bar->count() - 1);
        m_captions.pop_back();
    }
    m_settingFromCode = false;
}

void KLBTab::applyColours()
{
    auto colour = [this](int i) { return gfx::toQColor(m_colours[i]).name(); };
    m_bar->setStyleSheet(QString("QTabBar::tab { background: %1; color: %2; padding: 3px 10px; }"
                                 "QTabBar::tab:selected { background: %3; color: %4; }")
                             .arg(colour(6), colour(7), colour(4), colour(5)));
    update();
}

void KLBTab::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QRect body(0, bandHeight - 2, width() - 1, height() - bandHeight + 1);
    painter.fillRect(body, gfx::toQColor(m_colours[0]));
    painter.setPen(gfx::toQColor(m_colours[2]));
    painter.drawLine(body.topLeft(), body.topRight());
    painter.drawLine(body.topLeft(), body.bottomLeft());
    painter.setPen(gfx::toQColor(m_colours[1]));
    painter.drawLine(body.bottomLeft(), body.bottomRight());
    painter.drawLine(body.topRight(), body.bottomRight());
}

void KLBTab::resizeEvent(QResizeEvent* event)
{
    Control::resizeEvent(event);
    m_bar->setGeometry(0, 0, width(), bandHeight);
}

bool KLBTab::getOwnProperty(std::string_view name, forms::Value& out) const
{
    if (forms::equalsIgnoringCase(name, "Tabs"))
        out = m_bar->count();
    else if (forms::equalsIgnoringCase(name, "CurrentTab"))
        out = m_bar->currentIndex();
    else if (forms::equalsIgnoringCase(name, "Caption")) {
        const int current = m_bar->currentIndex();
        const std::string& caption = m_captions[static_cast<std::size_t>(current)];
        out = caption.empty() ? "KLBTab " + std::to_string(current) : caption;
    } else if (const int i = colourIndex(name); i >= 0)
        out = m_colours[i];
    else
        return false;
    return true;
}

bool KLBTab::setOwnProperty(std::string_view name, const forms::Value& v)
{
    if (forms::equalsIgnoringCase(name, "Tabs"))
        setTabCount(v.toInt());
    else if (forms::equalsIgnoringCase(name, "CurrentTab")) {
        m_settingFromCode = true;
        m_bar->setCurrentIndex(std::clamp(v.toInt(), 0, m_bar->count() - 1));
        m_settingFromCode = false;
    } else if (forms::equalsIgnoringCase(name, "Caption")) {
        const int current = m_bar->currentIndex();
        m_captions[static_cast<std::size_t>(current)] = v.toText();
        m_bar->setTabText(current, forms::toQString(v.toText()));
    } else if (const int i = colourIndex(name); i >= 0) {
        m_colours[i] = v.toColor();
        applyColours();
    } else
        return false;
    return true;
}

std::vector<std::string_view> KLBTab::ownPropertyNames() const
{
    std::vector<std::string_view> names { "Tabs", "CurrentTab", "Caption" };
    names.insert(names.end(), std::begin(colourNames), std::end(colourNames));
    return names;
}

}
