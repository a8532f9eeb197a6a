#include "controls/flat_button.h"

#include "controls/image_lists.h"
#include "gfx/rounding.h"

#include <QEvent>
#include <QMouseEvent>

#include <algorithm>
#include <cmath>

namespace controls {

using forms::Value;
using forms::equalsIgnoringCase;
using gfx::roundToInt;

namespace {

constexpr gfx::Rgb white = 0xFFFFFF;
constexpr const char* notCheckBoxError = "Le boutton n'est pas en mode CheckBox";

gfx::Rgb buttonFace() { return gfx::systemColor(gfx::ButtonFace); }
gfx::Rgb highlight() { return gfx::systemColor(gfx::Highlight); }
gfx::Rgb defaultColor() { return blendColor(buttonFace(), white, 50); }
gfx::Rgb defaultMouseOnColor() { return blendColor(highlight(), white, 50); }
gfx::Rgb defaultSelectedColor() { return blendColor(buttonFace(), white, 70); }

QFont flatButtonFont()
{
    QFont font(QStringLiteral("Arial"));
    font.setPointSizeF(6.75);
    return font;
}

int clampTo(int v, int low, int high) { return std::clamp(v, low, high); }

}

gfx::Rgb blendColor(gfx::Rgb c1, gfx::Rgb c2, double percent)
{
    int bytes[3];
    for (int k = 0; k < 3; ++k) {
        const int a = static_cast<int>(c1 >> (8 * k) & 0xFF);
        const int b = static_cast<int>(c2 >> (8 * k) & 0xFF);
        const double v = a + (b - a) * percent / 100.0;
        if (!std::isfinite(v) || v < -0.5)
            return 0;
        bytes[k] = std::min(255, roundToInt(v));
    }
    return gfx::rgb(bytes[0], bytes[1], bytes[2]);
}

FlatBtn::FlatBtn(QWidget* parent)
    : UserControl(parent)
{
    setFocusPolicy(Qt::StrongFocus);
    setFont(flatButtonFont());
    m_surfaceBack = buttonFace();
    initProperties();
}

void FlatBtn::initProperties()
{
    m_color = defaultColor();
    m_foreColorValue = 0;
    m_backColorValue = buttonFace();
    m_hColor = 1;
    m_mouseOnColor = defaultMouseOnColor();
    m_selectedColor = defaultSelectedColor();
    m_bordure = true;
    m_enabled = true;
    m_icone = m_picone = m_ticone = m_talign = m_tforme = 0;
    m_bcouleur = 0;
    m_checkBox = false;
    m_value = false;
    setCaption(base::TextView(typeName()));
    setShowFocus(true);
}

void FlatBtn::readProperties(const forms::PropertyBag& bag)
{
    m_color = bag.read("Color", defaultColor()).toColor();
    m_bordure = bag.read("Bordure", true).toBool();
    m_enabled = bag.read("Enabled", true).toBool();
    m_value = bag.read("Value", false).toBool();
    m_checkBox = bag.read("CheckBox", false).toBool();
    m_mouseOnColor = bag.read("MouseOnColor", defaultMouseOnColor()).toColor();
    m_backColorValue = bag.read("BackColor", buttonFace()).toColor();
    m_foreColorValue = bag.read("ForeColor", 0).toColor();
    m_selectedColor = bag.read("SelectedColor", defaultSelectedColor()).toColor();
    setFont(bag.readFont("Font", font()));
    m_caption = bag.read("Caption", base::Text(typeName())).toText();
    m_storedStyle = bag.read("Style", 0).toInt();
    m_showFocus = bag.read("ShowFocus", false).toBool();
    m_icone = bag.read("Icone", 0).toInt16();
    m_picone = bag.read("Picone", 0).toInt16();
    m_ticone = bag.read("Ticone", 0).toInt16();
    m_talign = bag.read("Talign", 0).toInt16();
    m_bcouleur = bag.read("Bcouleur", 0).toColor();
    m_tforme = bag.read("Tforme", 0).toInt16();
    m_hColor = bag.read("Hcolor", 1).toInt16();
    refresh();
}

void FlatBtn::writeProperties(forms::PropertyBag& bag) const
{
    bag.write("Color", m_color, defaultColor());
    bag.write("Bordure", m_bordure, true);
    bag.write("Enabled", m_enabled, true);
    bag.write("Value", m_value, false);
    bag.write("CheckBox", m_checkBox, false);
    bag.write("MouseOnColor", m_mouseOnColor, defaultMouseOnColor());
    bag.write("BackColor", m_backColorValue, buttonFace());
    bag.write("ForeColor", m_foreColorValue);
    bag.write("SelectedColor", m_selectedColor);
    bag.writeFont("Font", font());
    bag.write("Caption", m_caption, base::Text(typeName()));
    bag.write("Style", m_storedStyle);
    bag.write("ShowFocus", m_showFocus, false);
    bag.write("Icone", m_icone, 0);
    bag.write("Picone", m_picone, 0);
    bag.write("Ticone", m_ticone, 0);
    bag.write("Talign", m_talign, 0);
    bag.write("Bcouleur", m_bcouleur, 0);
    bag.write("Tforme", m_tforme, 0);
    bag.write("Hcolor", m_hColor, 1);
}

void FlatBtn::changed(const char* name)
{
    refresh();
    notifyPropertyChanged(name);
}

void FlatBtn::setColor(gfx::Rgb c) { m_color = c; changed("Color"); }
void FlatBtn::setButtonForeColor(gfx::Rgb c) { m_foreColorValue = c; changed("ForeColor"); }
void FlatBtn::setButtonBackColor(gfx::Rgb c) { m_backColorValue = c; changed("BackColor"); }
void FlatBtn::setHColor(int width) { m_hColor = static_cast<std::int16_t>(width); changed("HColor"); }
void FlatBtn::setMouseOnColor(gfx::Rgb c) { m_mouseOnColor = c; changed("MouseOnColor"); }
void FlatBtn::setSelectedColor(gfx::Rgb c) { m_selectedColor = c; changed("SelectedColor"); }
void FlatBtn::setBordure(bool on) { m_bordure = on; changed("Bordure"); }
void FlatBtn::setButtonEnabled(bool on) { m_enabled = on; changed("Enabled"); }
void FlatBtn::setCaption(base::TextView caption) { m_caption = base::Text(caption); changed("Caption"); }
void FlatBtn::setIcone(int index) { m_icone = clampTo(index, 0, largeIconCount); changed("icone"); }
void FlatBtn::setPicone(int placement) { m_picone = clampTo(placement, 0, 2); changed("picone"); }
void FlatBtn::setTicone(int size) { m_ticone = clampTo(size, 0, 1); changed("ticone"); }
void FlatBtn::setTalign(int align) { m_talign = clampTo(align, 0, 2); changed("talign"); }
void FlatBtn::setTforme(int shape) { m_tforme = static_cast<std::int16_t>(shape); changed("tforme"); }
void FlatBtn::setBcouleur(gfx::Rgb rule) { m_bcouleur = rule; changed("bcouleur"); }
void FlatBtn::setCheckBox(bool on) { m_checkBox = on; changed("CheckBox"); }
void FlatBtn::setShowFocus(bool on) { m_showFocus = on; changed("ShowFocus"); }

bool FlatBtn::setValue(bool checked, base::Text* error)
{
    if (!m_checkBox) {
        if (error)
            *error = base::Text(notCheckBoxError);
        return false;
    }
    m_value = checked;
    changed("Value");
    return true;
}

void FlatBtn::setCaptionFont(const QFont& font)
{
    setFont(font);
    notifyPropertyChanged("Font");
}

void FlatBtn::changeEvent(QEvent* event)
{
    // A change made through the font object shows at once.
    if (event->type() == QEvent::FontChange)
        refresh();
    UserControl::changeEvent(event);
}

gfx::Rgb FlatBtn::faceColor() const
{
    gfx::Rgb face = m_color;
    if (m_value)
        face = m_selectedColor;
    if (m_state == 1 || m_state == 2)
        face = m_mouseOnColor;
    return face;
}

int FlatBtn::textHeight(base::TextView text, int width) const
{
    const gfx::Box measured = gfx::measureText(qttext::toQString(text), gfx::Box { 0, 0, width, 0 }, gfx::TextWordBreak, font());
    return text.empty() ? 0 : measured.height();
}

void FlatBtn::refresh()
{
    gfx::Canvas& pic = surface();
    const int W = pic.width();
    const int H = pic.height();
    pic.clear(m_surfaceBack);
    const gfx::Rgb face = faceColor();

    // Background.
    if (m_tforme >= 2) {
        m_surfaceBack = m_backColorValue;
        pic.clear(m_surfaceBack);
    } else if (m_backColorValue == m_color) {
        m_surfaceBack = face;
        pic.clear(m_surfaceBack);
    } else if (m_tforme == 0) {
        for (int y = 0; y <= H && H > 0; ++y)
            pic.line(0, y, W, y, blendColor(m_backColorValue, face, y * 100.0 / H));
    } else {
        const int M = H / 2;
        for (int y = 0; y <= M && M > 0; ++y)
            pic.line(0, y, W, y, blendColor(m_backColorValue, face, y * 100.0 / M));
        for (int y = M; y <= H && H > 0; ++y)
            pic.line(0, y, W, y, blendColor(m_backColorValue, face, 100.0 - (y - M) * 100.0 / H));
    }

    // Border, and the face of rounded shapes.
    if (m_bordure) {
        gfx::Rgb border = m_bcouleur;
        if (m_bcouleur == 0)
            border = blendColor(face, 0, 10);
        else if (m_bcouleur == 1)
            border = face != m_color ? blendColor(face, 0, 10) : face;
        if (m_tforme >= 2) {
            const int w = std::min(2 * m_tforme, W / 2);
            const int h = std::min(2 * m_tforme, H / 2);
            pic.roundRect(gfx::Box { 0, 0, W, H }, w, h, border, std::max(1, m_hColor), true, face);
        } else {
            // Corner diameters of 2 leave the four corner pixels out.
            pic.line(1, 0, W - 1, 0, border);
            pic.line(1, H - 1, W - 1, H - 1, border);
            pic.line(0, 1, 0, H - 1, border);
            pic.line(W - 1, 1, W - 1, H - 1, border);
        }
    }

    // Icon element.
    const bool hasIcon = m_icone != 0;
    m_iconVisible = hasIcon;
    if (hasIcon) {
        if (m_ticone == 0) {
            m_iconRect.setSize(QSize(16, 16));
            // An index beyond the small list shows no picture.
            m_iconPicture = smallIcon(m_icone);
        } else if (m_ticone == 1) {
            m_iconRect.setSize(QSize(32, 32));
            m_iconPicture = largeIcon(m_icone);
        }
        const int iw = m_iconRect.width();
        const int ih = m_iconRect.height();
        m_iconRect.moveTop((H - ih) / 2);
        if (m_picone == 0)
            m_iconRect.moveLeft(5);
        else if (m_picone == 1)
            m_iconRect.moveLeft((W - iw) / 2);
        else if (m_picone == 2)
            m_iconRect.moveLeft(W - iw - 5);
    }

    // Caption.
    const int d = m_state == 2 ? 1 : 0;
    const int t = textHeight(m_caption, W);
    gfx::Box box { d, roundToInt(d + H / 2.0 - t / 2.0), d + W, d + H };
    if (hasIcon) {
        if (m_picone == 0)
            box.left += m_iconRect.width() / 2;
        else if (m_picone == 2)
            box.right -= m_iconRect.width() / 2;
    }
    unsigned flags = gfx::TextWordBreak | gfx::TextNoPrefix;
    bool draw = true;
    if (m_talign == 0) {
        flags |= gfx::TextCenter;
    } else if (m_talign == 1) {
        box.left += 8;
    } else if (m_talign == 2) {
        box.right -= 8;
        flags |= gfx::TextRight;
    } else {
        draw = false;
    }
    if (draw)
        pic.drawText(qttext::toQString(m_caption), box, flags, font(), m_foreColorValue);

    if (m_iconVisible && !m_iconPicture.isNull())
        pic.drawImage(m_iconPicture, m_iconRect);
    update();
}

std::vector<Value> FlatBtn::mouseArgs(const QMouseEvent* event, bool pressedButtons) const
{
    const int button = pressedButtons ? forms::mouseButtonsOf(event->buttons()) : forms::mouseButtonOf(event->button());
    return { button, forms::shiftStateOf(event->modifiers()), event->position().x(), event->position().y() };
}

void FlatBtn::endHover()
{
    m_state = 0;
    m_tracking = false;
    refresh();
    raiseEvent("MouseOver");
}

void FlatBtn::mouseMoveEvent(QMouseEvent* event)
{
    if (!m_enabled)
        return;
    raiseEvent("MouseMove", mouseArgs(event, true));
    const QPointF p = event->position();
    const bool inside = p.x() >= 0 && p.x() <= width() - 1 && p.y() >= 0 && p.y() <= height() - 1;
    if (m_tracking) {
        if (!inside) {
            if (event->buttons() != Qt::NoButton)
                m_pressCancelled = true;
            endHover();
        }
    } else if (m_state == 0 && inside) {
        m_state = 1;
        m_tracking = true;
        refresh();
    }
}

void FlatBtn::leaveEvent(QEvent* event)
{
    // Qt reports the pointer leaving; outside a press that ends the hover.
    if (m_enabled && m_tracking && m_state != 2)
        endHover();
    UserControl::leaveEvent(event);
}

void FlatBtn::mousePressEvent(QMouseEvent* event)
{
    if (!m_enabled)
        return;
    m_pressCancelled = false;
    m_tracking = true;
    m_state = 2;
    refresh();
    raiseEvent("MouseDown", mouseArgs(event, false));
}

void FlatBtn::mouseReleaseEvent(QMouseEvent* event)
{
    if (!m_enabled)
        return;
    // A press whose pointer left the button ends without MouseUp or Click.
    if (m_pressCancelled || !rect().contains(event->position().toPoint())) {
        m_pressCancelled = false;
        return;
    }
    if (m_checkBox) {
        m_value = !m_value;
        notifyPropertyChanged("Value");
    }
    m_state = 0;
    refresh();
    raiseEvent("MouseUp", mouseArgs(event, false));
    if (event->button() == Qt::LeftButton && !m_clickInProgress) {
        m_clickInProgress = true;
        m_tracking = false;
        raiseEvent("Click");
        m_clickInProgress = false;
    }
}

void FlatBtn::mouseDoubleClickEvent(QMouseEvent* event)
{
    // The second press of a double click is a press like any other.
    mousePressEvent(event);
}

void FlatBtn::keyPressEvent(QKeyEvent* event)
{
    // The button has no keyboard handling.
    QWidget::keyPressEvent(event);
}

void FlatBtn::keyReleaseEvent(QKeyEvent* event)
{
    QWidget::keyReleaseEvent(event);
}

void FlatBtn::focusInEvent(QFocusEvent* event)
{
    m_hasFocus = true;
    refresh();
    QWidget::focusInEvent(event);
}

void FlatBtn::focusOutEvent(QFocusEvent* event)
{
    m_hasFocus = false;
    refresh();
    QWidget::focusOutEvent(event);
}

bool FlatBtn::getOwnProperty(std::string_view name, Value& out) const
{
    auto is = [&](const char* n) { return equalsIgnoringCase(name, n); };
    if (is("Color")) out = static_cast<double>(m_color);
    else if (is("ForeColor")) out = static_cast<double>(m_foreColorValue);
    else if (is("BackColor")) out = static_cast<double>(m_backColorValue);
    else if (is("HColor")) out = m_hColor;
    else if (is("MouseOnColor")) out = static_cast<double>(m_mouseOnColor);
    else if (is("SelectedColor")) out = static_cast<double>(m_selectedColor);
    else if (is("Bordure")) out = m_bordure;
    else if (is("Enabled")) out = m_enabled;
    else if (is("Caption")) out = m_caption;
    else if (is("icone")) out = m_icone;
    else if (is("picone")) out = m_picone;
    else if (is("ticone")) out = m_ticone;
    else if (is("talign")) out = m_talign;
    else if (is("tforme")) out = m_tforme;
    else if (is("bcouleur")) out = static_cast<double>(m_bcouleur);
    else if (is("CheckBox")) out = m_checkBox;
    else if (is("Value")) out = m_value;
    else if (is("ShowFocus")) out = m_showFocus;
    else if (is("hwnd")) out = static_cast<double>(internalWinId());
    else return false;
    return true;
}

bool FlatBtn::setOwnProperty(std::string_view name, const Value& v)
{
    auto is = [&](const char* n) { return equalsIgnoringCase(name, n); };
    if (is("Color")) setColor(v.toColor());
    else if (is("ForeColor")) setButtonForeColor(v.toColor());
    else if (is("BackColor")) setButtonBackColor(v.toColor());
    else if (is("HColor")) setHColor(v.toInt16());
    else if (is("MouseOnColor")) setMouseOnColor(v.toColor());
    else if (is("SelectedColor")) setSelectedColor(v.toColor());
    else if (is("Bordure")) setBordure(v.toBool());
    else if (is("Enabled")) setButtonEnabled(v.toBool());
    else if (is("Caption")) setCaption(v.toText());
    else if (is("icone")) setIcone(v.toInt16());
    else if (is("picone")) setPicone(v.toInt16());
    else if (is("ticone")) setTicone(v.toInt16());
    else if (is("talign")) setTalign(v.toInt16());
    else if (is("tforme")) setTforme(v.toInt16());
    else if (is("bcouleur")) setBcouleur(v.toColor());
    else if (is("CheckBox")) setCheckBox(v.toBool());
    else if (is("Value")) {
        base::Text error;
        if (!setValue(v.toBool(), &error))
            reportError(base::TextView(error));
    } else if (is("ShowFocus")) setShowFocus(v.toBool());
    else if (is("hwnd")) { } // read only
    else return false;
    return true;
}

}
