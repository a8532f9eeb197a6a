/*
 * Runs a top-level window: a menu bar made on demand above a client widget that carries the
 * controls and a drawing surface. The form filters the client's events to paint the surface there,
 * keep its size in step and pass on mouse and key input. Properties the form does not handle
 * itself go to the surface. m_controls holds QPointers and owns nothing, so an entry can turn null
 * and has to be tested before use.
 */
#include "forms/form.h"

#include <QCloseEvent>
#include <QMenuBar>
#include <QPainter>
#include <QVBoxLayout>
#include <QWindow>

#include <algorithm>
#include <utility>

namespace forms {

Form::Form(QWidget* parent)
    : Control(parent)
{
    setWindowFlag(Qt::Window);
    m_layout = new QVBoxLayout(this);
    m_layout->setContentsMargins(0, 0, 0, 0);
    m_layout->setSpacing(0);
    m_client = new QWidget(this);
    m_client->setAutoFillBackground(true);
    m_client->setMouseTracking(true);
    m_client->installEventFilter(this);
    m_layout->addWidget(m_client, 1);
    m_surface.setChangeListener([this] { m_client->update(); });
    setBackColor(gfx::systemColorValue(gfx::ButtonFace));
    setVisible(false);
}

Form::~Form() = default;

Control* Form::createSibling(QWidget* parent) const
{
    return new Form(parent);
}

QMenuBar* Form::menuBar()
{
    if (!m_menuBar) {
        m_menuBar = new QMenuBar(this);
        m_layout->insertWidget(0, m_menuBar);
    }
    return m_menuBar;
}

void Form::menusChanged()
{
    if (!m_menuBar)
        return;
    // A bar with no menus, or with all of them hidden, is hidden too; a bar nobody has asked for
    // is not created here.
    const QList<QAction*> menus = m_menuBar->actions();
    m_menuBar->setVisible(std::any_of(menus.begin(), menus.end(), [](const QAction* a) { return a->isVisible(); }));
}

// Takes the name as it comes: add() is what checks that it is free, and with a duplicate control()
// finds the one added first. Name and index are set before attached(), so that it can read them.
void Form::adopt(Control* control, std::string name, int index)
{
    control->setName(std::move(name));
    control->setIndex(index);
    m_controls.emplace_back(control);
    control->attached();
}

void Form::remove(Control* control)
{
    // Unlisted at once, so the name is free for add() again while the object lives on until
    // deleteLater() acts.
    std::erase_if(m_controls, [&](const QPointer<Control>& c) { return c == control || c.isNull(); });
    // Deleted once the event at hand is over: a control may be unloaded from its own handler.
    control->hide();
    control->setParent(nullptr);
    control->deleteLater();
}

Control* Form::control(std::string_view name) const
{
    return control(name, -1);
}

Control* Form::control(std::string_view name, int index) const
{
    for (const auto& c : m_controls)
        if (c && c->index() == index && equalsIgnoringCase(c->name(), name))
            return c;
    return nullptr;
}

std::vector<Control*> Form::controls() const
{
    std::vector<Control*> result;
    for (const auto& c : m_controls)
        if (c)
            result.push_back(c);
    return result;
}

void Form::setCaption(base::TextView caption)
{
    m_caption = base::Text(caption);
    setWindowTitle(qttext::toQString(m_caption));
}

void Form::deliver(Control& source, Event& event)
{
    if (m_sink)
        m_sink(source, event);
}

void Form::load()
{
    if (m_loaded)
        return;
    // Set before the event, so that a handler calling load() does not raise Load a second time.
    m_loaded = true;
    raiseEvent("Load");
}

bool Form::getOwnProperty(std::string_view name, Value& out) const
{
    // With the surface's scale mode at 0, ScaleWidth and ScaleHeight fall through to the surface's
    // own values; otherwise they are worked out from the client's present size.
    auto is = [&](const char* n) { return equalsIgnoringCase(name, n); };
    if (is("Caption"))
        out = m_caption;
    else if (is("KeyPreview"))
        out = m_keyPreview;
    else if (is("ScaleMode"))
        out = static_cast<int>(m_scaleMode);
    else if (is("ScaleWidth") && m_surface.scaleMode() != 0)
        out = toScale(m_client->width());
    else if (is("ScaleHeight") && m_surface.scaleMode() != 0)
        out = toScale(m_client->height());
    else
        return m_surface.getProperty(name, out);
    return true;
}

bool Form::setOwnProperty(std::string_view name, const Value& value)
{
    auto is = [&](const char* n) { return equalsIgnoringCase(name, n); };
    if (is("Caption"))
        setCaption(value.toText());
    else if (is("KeyPreview"))
        m_keyPreview = value.toBool();
    else if (is("ScaleMode")) {
        // Controls are placed in twips or pixels; other scales are ignored for them.
        m_scaleMode = value.toInt() == 3 ? ScaleMode::Pixels : value.toInt() == 1 ? ScaleMode::Twips : m_scaleMode;
        // ScaleMode = 6, for example, leaves m_scaleMode alone but still reaches the surface.
        base::Text error;
        m_surface.setProperty(name, value, error);
    } else if (is("ScaleWidth") || is("ScaleHeight")) {
        // A user scale for drawing: the surface takes it, the controls stay in their units.
        base::Text error;
        surface().setProperty(name, value, error);
        if (!error.empty())
            reportError(base::TextView(error));
    } else {
        base::Text error;
        if (!m_surface.setProperty(name, value, error))
            return false;
        if (!error.empty())
            reportError(base::TextView(error));
    }
    return true;
}

bool Form::call(std::string_view method, std::vector<Value>& args, Value& result)
{
    base::Text error;
    // The surface is asked first, so a method it knows does not reach Control::call().
    if (surface().call(method, args, result, error)) {
        if (!error.empty())
            reportError(base::TextView(error));
        return true;
    }
    return Control::call(method, args, result);
}

void Form::colorsChanged()
{
    QPalette p = m_client->palette();
    p.setColor(QPalette::Window, gfx::toQColor(backColor()));
    p.setColor(QPalette::WindowText, gfx::toQColor(foreColor()));
    m_client->setPalette(p);
    m_surface.setForeColor(foreColor());
    m_surface.setBackColor(backColor());
    m_client->update();
}

bool Form::keyGoesToControl() const
{
    // The window hands its keys to the child that last took the focus, itself when none.
    QWidget* focus = focusWidget();
    if (!focus || focus == m_client)
        return false;
    // The focus may sit in a Qt widget inside a control, so the nearest Control above it decides.
    // The form is a Control too, which ends the climb there with false.
    for (QWidget* w = focus; w; w = w->parentWidget())
        if (auto* c = qobject_cast<Control*>(w))
            return c != this;
    return false;
}

// windowHandle() is null until the native window exists, so the filter waits for a show. Showing
// again adds no second call, as Qt keeps one entry per filter object.
void Form::showEvent(QShowEvent* event)
{
    // The window's keys pass here before they reach the control that has the focus.
    if (QWindow* handle = windowHandle())
        handle->installEventFilter(this);
    Control::showEvent(event);
}

bool Form::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == windowHandle() && watched) {
        const bool key = event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease;
        // True stops the key before the control sees it. With the focus on no control, the key
        // goes on its way and is not raised here.
        return key && m_keyPreview && keyGoesToControl() && forwardInput(event, this);
    }
    if (watched != m_client)
        return Control::eventFilter(watched, event);
    if (forwardInput(event, m_client))
        return true;
    switch (event->type()) {
    case QEvent::Resize:
        // Called for its effect of fitting the surface to the client's new size.
        surface();
        return false;
    case QEvent::Paint: {
        m_surface.markShown();
        QPainter p(m_client);
        // Read through const: a change reported from here would reach the listener set in the
        // constructor and ask for another paint.
        p.drawImage(0, 0, std::as_const(m_surface).image());
        return false;
    }
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
        // Raised for the window: the client area has no use for it, and the
        // window must not raise it again.
        event->accept();
        return true;
    default:
        return false;
    }
}

void Form::resizeEvent(QResizeEvent* event)
{
    Control::resizeEvent(event);
    raiseEvent("Resize");
}

PictureSurface& Form::surface()
{
    // A hidden window lays out its client area only once shown.
    if (!isVisible())
        m_layout->setGeometry(rect());
    m_surface.resize(m_client->width(), m_client->height());
    return m_surface;
}

void Form::closeEvent(QCloseEvent* event)
{
    // Handlers may change the argument: left at 0 the window closes, while 1, say, leads to
    // ignore() and keeps it open.
    Event unload = raiseEvent("Unload", { 0 });
    if (unload.args[0].toInt() != 0)
        event->ignore();
    else
        event->accept();
}

}
