#include "forms/label.h"

#include <QEvent>
#include <QFontMetrics>
#include <QPainter>

#include <algorithm>

namespace forms {

Label::Label(QWidget* parent)
    : Control(parent)
{
    resize(65, 17);
}

void Label::setCaption(base::TextView caption)
{
    m_caption = base::Text(caption);
    fitToText();
    update();
}

void Label::setAlignment(int alignment)
{
    m_alignment = std::clamp(alignment, 0, 2);
    update();
}

void Label::fitToText()
{
    if (!m_autoSize)
        return;
    const QFontMetrics metrics(font());
    const int flags = m_wordWrap ? Qt::TextWordWrap : 0;
    const QRect r = metrics.boundingRect(QRect(0, 0, m_wordWrap ? width() : 1 << 20, 1 << 20), flags, qttext::toQString(m_caption));
    resize(m_wordWrap ? width() : r.width(), r.height());
}

bool Label::getOwnProperty(std::string_view name, Value& out) const
{
    auto is = [&](const char* n) { return equalsIgnoringCase(name, n); };
    if (is("Caption")) out = m_caption;
    else if (is("Alignment")) out = m_alignment;
    else if (is("AutoSize")) out = m_autoSize;
    else if (is("Appearance")) out = m_appearance;
    else if (is("BackStyle")) out = m_backStyle;
    else if (is("BorderStyle")) out = m_borderStyle;
    else if (is("WordWrap")) out = m_wordWrap;
    else if (is("UseMnemonic")) out = m_useMnemonic;
    else return false;
    return true;
}

bool Label::setOwnProperty(std::string_view name, const Value& v)
{
    auto is = [&](const char* n) { return equalsIgnoringCase(name, n); };
    if (is("Caption")) setCaption(v.toText());
    else if (is("Alignment")) setAlignment(v.toInt());
    else if (is("AutoSize")) { m_autoSize = v.toBool(); fitToText(); }
    else if (is("Appearance")) m_appearance = std::clamp(v.toInt(), 0, 1);
    else if (is("BackStyle")) m_backStyle = std::clamp(v.toInt(), 0, 1);
    else if (is("BorderStyle")) m_borderStyle = std::clamp(v.toInt(), 0, 1);
    else if (is("WordWrap")) { m_wordWrap = v.toBool(); fitToText(); }
    else if (is("UseMnemonic")) m_useMnemonic = v.toBool();
    else return false;
    update();
    return true;
}

std::vector<std::string_view> Label::ownPropertyNames() const
{
    return { "AutoSize", "WordWrap", "Alignment", "Appearance", "BackStyle", "BorderStyle", "UseMnemonic", "Caption" };
}

void Label::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::FontChange)
        fitToText();
    Control::changeEvent(event);
}

void Label::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    if (m_backStyle == 1)
        p.fillRect(rect(), gfx::toQColor(backColor()));
    QRect text = rect();
    if (m_borderStyle == 1 && m_appearance == 0) {
        p.setPen(Qt::black);
        p.drawRect(rect().adjusted(0, 0, -1, -1));
        text.adjust(1, 1, -1, -1);
    } else if (m_borderStyle == 1) {
        // Sunken: shadow over highlight outside, dark shadow over light inside.
        const auto edge = [&](QRect r, int topLeft, int bottomRight) {
            p.setPen(gfx::toQColor(gfx::systemColor(topLeft)));
            p.drawLine(r.topLeft(), r.topRight());
            p.drawLine(r.topLeft(), r.bottomLeft());
            p.setPen(gfx::toQColor(gfx::systemColor(bottomRight)));
            p.drawLine(r.bottomLeft(), r.bottomRight());
            p.drawLine(r.topRight(), r.bottomRight());
        };
        edge(rect().adjusted(0, 0, -1, -1), gfx::ButtonShadow, gfx::ButtonHighlight);
        edge(rect().adjusted(1, 1, -2, -2), gfx::DarkShadow3D, gfx::Light3D);
        text.adjust(2, 2, -2, -2);
    }
    int flags = m_alignment == 1 ? Qt::AlignRight : m_alignment == 2 ? Qt::AlignHCenter : Qt::AlignLeft;
    flags |= Qt::AlignTop | Qt::TextWordWrap;
    if (m_useMnemonic)
        flags |= Qt::TextShowMnemonic;
    p.setPen(gfx::toQColor(foreColor()));
    p.drawText(text, flags, qttext::toQString(m_caption));
}

}
