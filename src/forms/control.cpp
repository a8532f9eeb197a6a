#include "forms/control.h"

#include "forms/form.h"
#include "gfx/rounding.h"

#include <QCoreApplication>
#include <QFocusEvent>
#include <QResizeEvent>
#include <QKeyEvent>
#include <QMouseEvent>

#include <algorithm>

namespace forms {

int keyCodeOf(int key, Qt::KeyboardModifiers modifiers)
{
    if (modifiers & Qt::KeypadModifier) {
        if (key >= Qt::Key_0 && key <= Qt::Key_9)
            return 96 + (key - Qt::Key_0);
        switch (key) {
        case Qt::Key_Asterisk: return 106;
        case Qt::Key_Plus: return 107;
        case Qt::Key_Minus: return 109;
        case Qt::Key_Period: case Qt::Key_Comma: return 110;
        case Qt::Key_Slash: return 111;
        default: break;
        }
    }
    if (key >= Qt::Key_A && key <= Qt::Key_Z)
        return key;
    if (key >= Qt::Key_0 && key <= Qt::Key_9)
        return key;
    if (key >= Qt::Key_F1 && key <= Qt::Key_F24)
        return 112 + (key - Qt::Key_F1);
    switch (key) {
    case Qt::Key_Cancel: return 3;
    case Qt::Key_Backspace: return 8;
    case Qt::Key_Tab: case Qt::Key_Backtab: return 9;
    case Qt::Key_Clear: return 12;
    case Qt::Key_Return: case Qt::Key_Enter: return 13;
    case Qt::Key_Shift: return 16;
    case Qt::Key_Control: return 17;
    case Qt::Key_Alt: return 18;
    case Qt::Key_Pause: return 19;
    case Qt::Key_CapsLock: return 20;
    case Qt::Key_Escape: return 27;
    case Qt::Key_Space: return 32;
    case Qt::Key_PageUp: return 33;
    case Qt::Key_PageDown: return 34;
    case Qt::Key_End: return 35;
    case Qt::Key_Home: return 36;
    case Qt::Key_Left: return 37;
    case Qt::Key_Up: return 38;
    case Qt::Key_Right: return 39;
    case Qt::Key_Down: return 40;
    case Qt::Key_Select: return 41;
    case Qt::Key_Printer: return 42;
    case Qt::Key_Execute: return 43;
    case Qt::Key_Print: return 44;
    case Qt::Key_Insert: return 45;
    case Qt::Key_Delete: return 46;
    case Qt::Key_Help: return 47;
    case Qt::Key_NumLock: return 144;
    case Qt::Key_ScrollLock: return 145;
    default: return 0;
    }
}

int shiftStateOf(Qt::KeyboardModifiers modifiers)
{
    int shift = 0;
    if (modifiers & Qt::ShiftModifier)
        shift |= ShiftKey;
    if (modifiers & Qt::ControlModifier)
        shift |= CtrlKey;
    if (modifiers & Qt::AltModifier)
        shift |= AltKey;
    return shift;
}

int mouseButtonOf(Qt::MouseButton button)
{
    switch (button) {
    case Qt::LeftButton: return LeftButton;
    case Qt::RightButton: return RightButton;
    case Qt::MiddleButton: return MiddleButton;
    default: return 0;
    }
}

int mouseButtonsOf(Qt::MouseButtons buttons)
{
    int b = 0;
    if (buttons & Qt::LeftButton)
        b |= LeftButton;
    if (buttons & Qt::RightButton)
        b |= RightButton;
    if (buttons & Qt::MiddleButton)
        b |= MiddleButton;
    return b;
}

Control::Control(QWidget* parent)
    : QWidget(parent)
{
    setFocusPolicy(Qt::NoFocus);
    setMouseTracking(true);
}

Control::~Control() = default;

void Control::setTag(base::TextView tag)
{
    m_tag = base::Text(tag);
    QObject::setProperty("Tag", qttext::toQString(m_tag));
}

void Control::setToolTipText(base::TextView text)
{
    m_toolTipText = base::Text(text);
    setToolTip(qttext::toQString(m_toolTipText));
    if (m_inner)
        m_inner->setToolTip(toolTip());
}

Value Control::property(std::string_view name) const
{
    Value out;
    if (getOwnProperty(name, out) || getCommonProperty(name, out))
        return out;
    return {};
}

bool Control::setProperty(std::string_view name, const Value& value)
{
    m_lastError.clear();
    return setOwnProperty(name, value) || setCommonProperty(name, value);
}

bool Control::hasProperty(std::string_view name) const
{
    Value out;
    return getOwnProperty(name, out) || getCommonProperty(name, out);
}

Value Control::indexedProperty(std::string_view, int) const
{
    return {};
}

bool Control::setIndexedProperty(std::string_view, int, const Value&)
{
    return false;
}

bool Control::call(std::string_view method, std::vector<Value>& args, Value&)
{
    auto is = [&](const char* n) { return equalsIgnoringCase(method, n); };
    if (is("Refresh")) {
        update();
        return true;
    }
    if (is("SetFocus")) {
        (m_inner ? m_inner : static_cast<QWidget*>(this))->setFocus(Qt::OtherFocusReason);
        return true;
    }
    if (is("ZOrder")) {
        if (!args.empty() && args[0].toInt() == 1)
            lower();
        else
            raise();
        return true;
    }
    if (is("Move")) {
        const char* names[] = { "Left", "Top", "Width", "Height" };
        for (std::size_t i = 0; i < args.size() && i < 4; ++i)
            setProperty(names[i], args[i]);
        return true;
    }
    return false;
}

void Control::on(std::string_view eventName, Handler handler)
{
    m_handlers.emplace_back(std::string(eventName), std::move(handler));
}

void Control::raiseEvent(Event& event)
{
    // Copy: a handler may register further handlers.
    const auto handlers = m_handlers;
    for (const auto& [name, handler] : handlers)
        if (equalsIgnoringCase(name, event.name))
            handler(event);
    if (Form* f = form())
        f->deliver(*this, event);
}

Event Control::raiseEvent(std::string_view eventName, std::vector<Value> args)
{
    Event event { std::string(eventName), std::move(args) };
    raiseEvent(event);
    return event;
}

Form* Control::form() const
{
    for (const QObject* o = this; o; o = o->parent())
        if (auto* f = qobject_cast<Form*>(const_cast<QObject*>(o)))
            return f;
    return nullptr;
}

ScaleMode Control::scaleMode() const
{
    const Form* f = form();
    return f ? f->formScaleMode() : ScaleMode::Twips;
}

double Control::toScale(double pixels) const
{
    return scaleMode() == ScaleMode::Twips ? pixels * twipsPerPixel : pixels;
}

int Control::toPixels(double units) const
{
    const double px = scaleMode() == ScaleMode::Twips ? units / twipsPerPixel : units;
    return static_cast<int>(gfx::roundHalfEven(std::clamp(px, -double(maxCoordinate), double(maxCoordinate))));
}

void Control::setVisible(bool visible)
{
    m_visible = visible;
    QWidget::setVisible(visible);
}

void Control::setBackColor(gfx::Rgb color)
{
    m_backColor = color;
    colorsChanged();
    update();
}

void Control::setForeColor(gfx::Rgb color)
{
    m_foreColor = color;
    colorsChanged();
    update();
}

void Control::colorsChanged()
{
    if (!m_inner)
        return;
    QPalette p = m_inner->palette();
    p.setColor(QPalette::Base, gfx::toQColor(m_backColor));
    p.setColor(QPalette::Window, gfx::toQColor(m_backColor));
    p.setColor(QPalette::Button, gfx::toQColor(m_backColor));
    p.setColor(QPalette::Text, gfx::toQColor(m_foreColor));
    p.setColor(QPalette::WindowText, gfx::toQColor(m_foreColor));
    p.setColor(QPalette::ButtonText, gfx::toQColor(m_foreColor));
    m_inner->setPalette(p);
}

void Control::writeState(PropertyBag& bag) const
{
    for (const auto name : ownPropertyNames()) {
        Value v;
        if (getOwnProperty(name, v))
            bag.write(name, v);
    }
}

void Control::readState(const PropertyBag& bag)
{
    for (const auto name : ownPropertyNames())
        if (bag.contains(name))
            setOwnProperty(name, bag.read(name, {}));
}

void Control::copyExtenderFrom(const Control& other)
{
    move(other.pos());
    resizeNow(other.size());
    setFont(other.font());
    m_backColor = other.m_backColor;
    m_foreColor = other.m_foreColor;
    colorsChanged();
    setTag(other.m_tag);
    setToolTipText(other.m_toolTipText);
    setEnabled(other.isEnabledFlag());
    setFocusPolicy(other.focusPolicy());
}

std::vector<Control*> Control::containedControls() const
{
    std::vector<Control*> result;
    const QWidget* holder = this;
    if (const auto* f = qobject_cast<const Form*>(this))
        holder = f->client();
    for (QObject* child : holder->children())
        if (auto* c = qobject_cast<Control*>(child))
            result.push_back(c);
    return result;
}

bool Control::getOwnProperty(std::string_view, Value&) const
{
    return false;
}

bool Control::setOwnProperty(std::string_view, const Value&)
{
    return false;
}

bool Control::getCommonProperty(std::string_view name, Value& out) const
{
    auto is = [&](const char* n) { return equalsIgnoringCase(name, n); };
    if (is("Name"))
        out = base::Text(m_name);
    else if (is("Index"))
        out = m_index;
    else if (is("Tag"))
        out = m_tag;
    else if (is("ToolTipText"))
        out = m_toolTipText;
    else if (is("Left"))
        out = toScale(x());
    else if (is("Top"))
        out = toScale(y());
    else if (is("Width"))
        out = toScale(width());
    else if (is("Height"))
        out = toScale(height());
    else if (is("Visible"))
        out = isShownFlag();
    else if (is("Enabled"))
        out = isEnabledFlag();
    else if (is("TabStop"))
        out = (focusPolicy() & Qt::TabFocus) != 0;
    else if (is("BackColor"))
        out = static_cast<double>(m_backColor);
    else if (is("ForeColor"))
        out = static_cast<double>(m_foreColor);
    else if (is("FontName"))
        out = qttext::fromQString(font().family());
    else if (is("FontSize"))
        out = font().pointSizeF();
    else if (is("FontBold"))
        out = font().bold();
    else if (is("FontItalic"))
        out = font().italic();
    else if (is("FontUnderline"))
        out = font().underline();
    else if (is("FontStrikethru"))
        out = font().strikeOut();
    else
        return false;
    return true;
}

bool Control::setCommonProperty(std::string_view name, const Value& value)
{
    auto is = [&](const char* n) { return equalsIgnoringCase(name, n); };
    auto withFont = [this](auto change) {
        QFont f = font();
        change(f);
        setFont(f);
    };
    if (is("Tag"))
        setTag(value.toText());
    else if (is("ToolTipText"))
        setToolTipText(value.toText());
    else if (is("Left"))
        move(toPixels(value.toNumber()), y());
    else if (is("Top"))
        move(x(), toPixels(value.toNumber()));
    else if (is("Width"))
        resizeNow(QSize(std::clamp(toPixels(value.toNumber()), 0, maxPixels), height()));
    else if (is("Height"))
        resizeNow(QSize(width(), std::clamp(toPixels(value.toNumber()), 0, maxPixels)));
    else if (is("Visible"))
        setVisible(value.toBool());
    else if (is("Enabled"))
        setEnabled(value.toBool());
    else if (is("TabStop"))
        setFocusPolicy(value.toBool() ? Qt::StrongFocus : Qt::ClickFocus);
    else if (is("BackColor"))
        setBackColor(value.toColor());
    else if (is("ForeColor"))
        setForeColor(value.toColor());
    else if (is("FontName"))
        withFont([&](QFont& f) { f.setFamily(qttext::toQString(value.toText())); });
    else if (is("FontSize")) {
        const double size = std::clamp(value.toNumber(), 1.0, 2048.0);
        withFont([&](QFont& f) { f.setPointSizeF(size); });
    } else if (is("FontBold"))
        withFont([&](QFont& f) { f.setBold(value.toBool()); });
    else if (is("FontItalic"))
        withFont([&](QFont& f) { f.setItalic(value.toBool()); });
    else if (is("FontUnderline"))
        withFont([&](QFont& f) { f.setUnderline(value.toBool()); });
    else if (is("FontStrikethru"))
        withFont([&](QFont& f) { f.setStrikeOut(value.toBool()); });
    else
        return false;
    return true;
}

void Control::resizeNow(QSize size)
{
    const QSize old = this->size();
    resize(size);
    // A hidden widget gets its resize event only when shown; settings read
    // back before that must already see the new layout.
    if (testAttribute(Qt::WA_PendingResizeEvent)) {
        setAttribute(Qt::WA_PendingResizeEvent, false);
        QResizeEvent event(this->size(), old);
        QCoreApplication::sendEvent(this, &event);
    }
}

void Control::setInner(QWidget* inner)
{
    m_inner = inner;
    inner->setParent(this);
    inner->setGeometry(rect());
    inner->installEventFilter(this);
    inner->setMouseTracking(true);
    inner->setToolTip(toolTip());
    inner->show();
    setFocusProxy(inner);
    setFocusPolicy(Qt::StrongFocus);
    colorsChanged();
}

bool Control::forwardInput(QEvent* event, QWidget* source)
{
    auto position = [&](const QMouseEvent* m) {
        const QPoint p = source->mapTo(this, m->position().toPoint());
        return std::pair<Value, Value>(toScale(p.x()), toScale(p.y()));
    };
    switch (event->type()) {
    case QEvent::MouseButtonPress: {
        const auto* m = static_cast<QMouseEvent*>(event);
        const auto [x, y] = position(m);
        raiseEvent("MouseDown", { mouseButtonOf(m->button()), shiftStateOf(m->modifiers()), x, y });
        return false;
    }
    case QEvent::MouseMove: {
        const auto* m = static_cast<QMouseEvent*>(event);
        const auto [x, y] = position(m);
        raiseEvent("MouseMove", { mouseButtonsOf(m->buttons()), shiftStateOf(m->modifiers()), x, y });
        return false;
    }
    case QEvent::MouseButtonRelease: {
        const auto* m = static_cast<QMouseEvent*>(event);
        const auto [x, y] = position(m);
        raiseEvent("MouseUp", { mouseButtonOf(m->button()), shiftStateOf(m->modifiers()), x, y });
        if (m_clickOnRelease && m->button() == Qt::LeftButton && rect().contains(source->mapTo(this, m->position().toPoint())))
            raiseEvent("Click");
        return false;
    }
    case QEvent::MouseButtonDblClick:
        raiseEvent("DblClick");
        return false;
    case QEvent::KeyPress: {
        auto* k = static_cast<QKeyEvent*>(event);
        Event down = raiseEvent("KeyDown", { keyCodeOf(k->key(), k->modifiers()), shiftStateOf(k->modifiers()) });
        if (down.args[0].toInt() == 0 && keyCodeOf(k->key(), k->modifiers()) != 0)
            return true;
        const QString text = k->text();
        if (text.size() == 1) {
            const base::Text byte = qttext::fromQString(text);
            Event press = raiseEvent("KeyPress", { static_cast<int>(static_cast<unsigned char>(byte[0])) });
            if (press.args[0].toInt() == 0)
                return true;
        }
        return false;
    }
    case QEvent::KeyRelease: {
        const auto* k = static_cast<QKeyEvent*>(event);
        raiseEvent("KeyUp", { keyCodeOf(k->key(), k->modifiers()), shiftStateOf(k->modifiers()) });
        return false;
    }
    case QEvent::FocusIn:
        raiseEvent("GotFocus");
        return false;
    case QEvent::FocusOut:
        raiseEvent("LostFocus");
        return false;
    default:
        return false;
    }
}

bool Control::event(QEvent* event)
{
    // A deferred delete ends this control: nothing of it is read after.
    if (event->type() == QEvent::DeferredDelete)
        return QWidget::event(event);
    const bool handled = QWidget::event(event);
    // A disabled control lets its input go on to the container, as Qt does.
    if (!isEnabled())
        return handled;
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
        event->accept();
        return true;
    default:
        return handled;
    }
}

void Control::setInnerViewport(QWidget* viewport)
{
    m_innerViewport = viewport;
    viewport->installEventFilter(this);
}

bool Control::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_inner && forwardInput(event, m_inner))
        return true;
    if (watched == m_innerViewport && m_innerViewport && forwardInput(event, m_innerViewport))
        return true;
    return QWidget::eventFilter(watched, event);
}

void Control::resizeEvent(QResizeEvent* event)
{
    if (m_inner)
        m_inner->setGeometry(rect());
    QWidget::resizeEvent(event);
}

void Control::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::FontChange && m_inner)
        m_inner->setFont(font());
    QWidget::changeEvent(event);
}

// With an inner widget, input reaching the control itself came up from the
// inner one, and was raised there.

void Control::mousePressEvent(QMouseEvent* event)
{
    if (!m_inner)
        forwardInput(event, this);
}

void Control::mouseReleaseEvent(QMouseEvent* event)
{
    if (!m_inner)
        forwardInput(event, this);
}

void Control::mouseMoveEvent(QMouseEvent* event)
{
    if (!m_inner)
        forwardInput(event, this);
}

void Control::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (!m_inner)
        forwardInput(event, this);
}

void Control::keyPressEvent(QKeyEvent* event)
{
    if (!m_inner)
        forwardInput(event, this);
}

void Control::keyReleaseEvent(QKeyEvent* event)
{
    if (!m_inner)
        forwardInput(event, this);
}

void Control::focusInEvent(QFocusEvent* event)
{
    forwardInput(event, this);
    QWidget::focusInEvent(event);
}

void Control::focusOutEvent(QFocusEvent* event)
{
    forwardInput(event, this);
    QWidget::focusOutEvent(event);
}

}
