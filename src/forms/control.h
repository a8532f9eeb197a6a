#pragma once

// The base of every window and control: a QWidget whose settings are reached
// by the names the forms use ("Left", "Caption", "Tag" ...), late bound.
//
//   ctl->setProperty("Caption", "OK");        // false for an unknown name
//   ctl->property("Left").toNumber();         // in the window's scale
//   ctl->on("Click", [](forms::Event&) { ... });
//
// Names are matched without regard to case. A setter clamps values to the
// range of its property; an unknown name is ignored. Positions and sizes are
// in the scale of the window holding the control (twips, 15 a pixel, unless
// the window is set to pixels).

#include "forms/property_bag.h"
#include "forms/value.h"
#include "gfx/color.h"
#include "qttext/qt_text.h"

#include <QWidget>

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace forms {

class Form;

// An event raised to the window; handlers may change the arguments (by
// reference), and the control reads them back where its kind says so.
struct Event {
    std::string name;
    std::vector<Value> args;
};

enum class ScaleMode { Twips = 1, Pixels = 3 };
constexpr int twipsPerPixel = 15;
// Widths and heights set by name are held within 0..maxPixels.
constexpr int maxPixels = 32767;
// Positions set by name are held within ±maxCoordinate.
constexpr int maxCoordinate = 1'000'000;

// Shift-state bits and mouse buttons of the events.
enum ShiftBits { ShiftKey = 1, CtrlKey = 2, AltKey = 4 };
enum MouseButtons { LeftButton = 1, RightButton = 2, MiddleButton = 4 };

class Control : public QWidget {
    Q_OBJECT
public:
    explicit Control(QWidget* parent = nullptr);
    ~Control() override;

    // The type name the forms report ("Label", "FlatBtn").
    virtual std::string typeName() const = 0;
    // A new control of the same kind under parent, with default settings.
    virtual Control* createSibling(QWidget* parent) const = 0;

    const std::string& name() const { return m_name; }
    void setName(std::string name) { m_name = std::move(name); }
    // Element index within a control array; -1 outside an array.
    int index() const { return m_index; }
    void setIndex(int index) { m_index = index; }
    const base::Text& tag() const { return m_tag; }
    // Also the widget's "Tag" property, which the skins read.
    void setTag(base::TextView tag);
    const base::Text& toolTipText() const { return m_toolTipText; }
    void setToolTipText(base::TextView text);

    // Late-bound settings. property() of an unknown name is an empty Value
    // (number 0); hasProperty() tells whether the name exists.
    Value property(std::string_view name) const;
    bool setProperty(std::string_view name, const Value& value);
    bool hasProperty(std::string_view name) const;
    // The error a setter or method raised in the last late-bound call
    // (empty when none): the value was refused and nothing changed.
    const base::Text& lastError() const { return m_lastError; }
    // Indexed settings ("List", 3). Unknown names or indices: empty Value / false.
    virtual Value indexedProperty(std::string_view name, int index) const;
    virtual bool setIndexedProperty(std::string_view name, int index, const Value& value);
    // Late-bound methods ("Refresh", "ZOrder", "Move", "AddItem" ...); false when unknown.
    virtual bool call(std::string_view method, std::vector<Value>& args, Value& result);

    // Events: handlers run in registration order, then the window's sink.
    using Handler = std::function<void(Event&)>;
    void on(std::string_view eventName, Handler handler);
    void raiseEvent(Event& event);
    Event raiseEvent(std::string_view eventName, std::vector<Value> args = {});

    // The window holding the control; itself for a window; nullptr when free.
    Form* form() const;
    ScaleMode scaleMode() const;
    double toScale(double pixels) const;
    int toPixels(double scaleUnits) const;

    // The control's own visibility and enabled flags (not its parents').
    bool isShownFlag() const { return m_visible; }
    void setVisible(bool visible) override;
    bool isEnabledFlag() const { return !testAttribute(Qt::WA_ForceDisabled); }

    gfx::Rgb backColor() const { return m_backColor; }
    gfx::Rgb foreColor() const { return m_foreColor; }
    void setBackColor(gfx::Rgb color);
    void setForeColor(gfx::Rgb color);

    // The stored settings of the control, for control arrays and saving.
    // Own controls write and read their property sets; the others their named settings.
    virtual void writeState(PropertyBag& bag) const;
    virtual void readState(const PropertyBag& bag);
    // Resizes and lays out at once, shown or not.
    void resizeNow(QSize size);
    // Copies what the window keeps for every control: geometry, colours, font,
    // tag, tool tip, enabling, tab stop.
    void copyExtenderFrom(const Control& other);

    // The controls placed directly on this one (a container), rearmost first.
    std::vector<Control*> containedControls() const;

    // Called once the window has registered the control under its name.
    virtual void attached() { }

protected:
    // Own settings of a kind; true when the name is one of them.
    virtual bool getOwnProperty(std::string_view name, Value& out) const;
    virtual bool setOwnProperty(std::string_view name, const Value& value);
    void reportError(base::TextView text) { m_lastError = base::Text(text); }
    // Names of the own settings kept by writeState, in order.
    virtual std::vector<std::string_view> ownPropertyNames() const { return {}; }
    // Colours changed through BackColor / ForeColor.
    virtual void colorsChanged();

    // The Qt widget doing the work of the control; it fills the control and
    // its input is raised as the control's events.
    void setInner(QWidget* inner);
    QWidget* inner() const { return m_inner; }
    // The viewport of an inner scroll area, whose mouse input is then raised as the inner's is.
    void setInnerViewport(QWidget* viewport);
    // Whether a mouse release over the control raises Click.
    void setClickOnRelease(bool on) { m_clickOnRelease = on; }

    // Raises the input event as MouseDown/Move/Up, Click, DblClick, KeyDown,
    // KeyPress, KeyUp, GotFocus, LostFocus; true when a handler cancelled it.
    bool forwardInput(QEvent* event, QWidget* source);

    // Mouse and key input stops at the control that got it: its container
    // does not raise it again.
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    bool getCommonProperty(std::string_view name, Value& out) const;
    bool setCommonProperty(std::string_view name, const Value& value);

    std::string m_name;
    int m_index = -1;
    base::Text m_tag;
    base::Text m_toolTipText;
    base::Text m_lastError;
    bool m_visible = true;
    bool m_clickOnRelease = true;
    gfx::Rgb m_backColor = gfx::systemColorValue(gfx::ButtonFace);
    gfx::Rgb m_foreColor = gfx::systemColorValue(gfx::ButtonText);
    QWidget* m_inner = nullptr;
    QWidget* m_innerViewport = nullptr;
    std::vector<std::pair<std::string, Handler>> m_handlers;
};

// The one map from Qt keys to the classic virtual-key codes (0 when none); keypad keys are told
// apart by Qt::KeypadModifier.
int keyCodeOf(int qtKey, Qt::KeyboardModifiers modifiers = {});
int shiftStateOf(Qt::KeyboardModifiers modifiers);
int mouseButtonOf(Qt::MouseButton button);
int mouseButtonsOf(Qt::MouseButtons buttons);

}
